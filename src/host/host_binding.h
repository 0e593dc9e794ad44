// Wrappers around the host's named entries. Each is bound on first use through the
// resolver given to QORAPluginMain, cached, and returns a fixed fallback while the
// host offers no entry of that name.
#pragma once

#include <windows.h>

#include "host/host_entry_list.h"
#include "host/host_types.h"
#include "host/picture_description.h"

namespace host {

// Every entry the plugin binds, named as the host names it (host_entry_list.h).
enum class Entry {
#define HOST_ENTRY_ENUM(name, result, params, args, fallback) name,
    HOST_BOUND_ENTRIES(HOST_ENTRY_ENUM)
#undef HOST_ENTRY_ENUM
    kCount
};

// The host answers a boolean in one byte; its wrapper reads it as a bool.
template <typename Result>
struct WrapperResultOf {
    typedef Result type;
};
template <>
struct WrapperResultOf<HostBoolean> {
    typedef bool type;
};

// The type of an entry as the host defines it, and its name, for the entries the library's
// entry asks the resolver for itself (RegisterPluginVersionEntry, kRegisterPluginVersion).
#define HOST_DIRECT_ENTRY_TYPE(name, result, params, args, fallback) \
    typedef result(QORA_CALL* name##Entry) params;                     \
    const char* const k##name = #name;
HOST_DIRECT_ENTRIES(HOST_DIRECT_ENTRY_TYPE)
#undef HOST_DIRECT_ENTRY_TYPE

// Stores the resolver; called once by the entry.
void SetResolver(HostResolver resolver);

// Whether the host offers the entry, bound as a wrapper's first call would bind it. A
// caller that takes a reference only where the host can give one asks this before it
// gives the reference back.
bool Offers(Entry entry);

// Empties every cache. The plugin itself never unbinds; a test starts from scratch with it.
void ForgetBindings();

// One wrapper per bound entry, with the entry's name and arguments: it calls the entry,
// or gives the entry's fallback while the host offers none (host_entry_list.h).
#define HOST_ENTRY_WRAPPER(name, result, params, args, fallback) WrapperResultOf<result>::type name params;
HOST_BOUND_ENTRIES(HOST_ENTRY_WRAPPER)
#undef HOST_ENTRY_WRAPPER

// Gives back what PluginInterpretConstantValue returned: the host's own result, or the
// argument with the lock its fallback took; nothing when that fallback could take none.
void ReleaseInterpretedValue(HostString s);

// Characters of a host string read in place: "" for null, else buffer + 1.
const char* StringText(HostString s);

// Bytes of a host string's text that starts at `text`, which is either the string's own
// characters (StringText) or its StringGetCString. UTF-16 characters hold zero bytes, so
// for a string whose encoding is UTF-16 text (text::IsUtf16Text, the encodings the text
// code reads as units), read in place, the length word of the shared string record (its
// fourth word) counts; any other text ends at its first NUL.
uint32_t TextByteLength(HostString s, const char* text);

// Bounds of a control, empty when the host cannot tell.
HostRect ControlBounds(ControlInstance instance);

}  // namespace host
