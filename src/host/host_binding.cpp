#include "host/host_binding.h"

#include <string.h>

#include "text/host_encoding.h"

namespace host {
namespace {

HostResolver g_resolver = nullptr;

// kCount is the last enumerator, so its value is the number of entries before it.
const size_t kEntries = static_cast<size_t>(Entry::kCount);

// In the order of host::Entry.
const char* const kEntryNames[] = {
#define HOST_ENTRY_NAME(name, result, params, args, fallback) #name,
    HOST_BOUND_ENTRIES(HOST_ENTRY_NAME)
#undef HOST_ENTRY_NAME
};
// This catches a missing or surplus name, but not two names in swapped order, which would bind a
// wrapper to the wrong host function under the wrong signature.
static_assert(sizeof(kEntryNames) / sizeof(kEntryNames[0]) == kEntries, "one name per host entry");

// Null, or what the resolver last returned for the entry's name. A null answer is asked
// again at the next call: a host may offer an entry later.
void* g_addresses[kEntries] = {};

// Returns the entry's address as a function pointer, or null. The cast is unchecked: Fn must match
// the host's parameters and QORA_CALL convention exactly, or the call corrupts the stack.
template <typename Fn>
Fn Bind(Entry entry) {
    // A reference into the cache, so the assignment below fills the slot for later calls.
    void*& address = g_addresses[static_cast<size_t>(entry)];
    if (!address && g_resolver) address = g_resolver(kEntryNames[static_cast<size_t>(entry)]);
    return reinterpret_cast<Fn>(address);
}

}  // namespace

// Addresses already cached stay in use after a change of resolver; ForgetBindings clears them.
void SetResolver(HostResolver resolver) { g_resolver = resolver; }

// Asking also fills the cache, so a wrapper called afterwards uses the very address that was found
// here.
bool Offers(Entry entry) { return Bind<void*>(entry) != nullptr; }

void ForgetBindings() {
    for (void*& address : g_addresses) address = nullptr;
}

// Each wrapper: bind, then call the entry or give its fallback. The fallback is an
// expression of the wrapper's own arguments (PluginInterpretConstantValue's locks its
// argument); `void()` for an entry without a result.
#define HOST_ENTRY_DEFINITION(name, result, params, args, fallback)            \
    WrapperResultOf<result>::type name params {                                 \
        const auto entry = Bind<result(QORA_CALL*) params>(Entry::name);        \
        return entry ? static_cast<WrapperResultOf<result>::type>(entry args) : fallback; \
    }
HOST_BOUND_ENTRIES(HOST_ENTRY_DEFINITION)
#undef HOST_ENTRY_DEFINITION

void ReleaseInterpretedValue(HostString s) {
    // Three cases: with the interpreter, the host's result is released; with only QORALockString,
    // the extra lock is undone; with neither, no lock was taken, and unlocking would drop a
    // reference that belongs to someone else.
    if (Offers(Entry::PluginInterpretConstantValue) || Offers(Entry::QORALockString)) QORAUnlockString(s);
}

namespace {

// The buffer address in a host string's second word; null for a null string.
const unsigned char* StringBuffer(HostString s) {
    return s ? *reinterpret_cast<unsigned char* const*>(static_cast<char*>(s) + 4) : nullptr;
}

}  // namespace

// The characters start one byte into the buffer. The result points into the string itself, so it
// must not be freed and is good only while the string is.
const char* StringText(HostString s) {
    const unsigned char* buffer = StringBuffer(s);
    return buffer ? reinterpret_cast<const char*>(buffer + 1) : "";
}

// Comparing text with StringText tells whether it is the string's own buffer; only then does the
// record's length word describe it.
uint32_t TextByteLength(HostString s, const char* text) {
    if (!text) return 0;
    // A null string has no encoding to ask for, so the host is not called and 0 stands in.
    const uint32_t encoding = s ? QORAGetStringEncoding(s) : 0;
    // Why strlen will not do for UTF-16: "Hi" is stored as the bytes 48 00 69 00, and strlen would
    // stop after 1.
    const bool utf16 = text::IsUtf16Text(encoding);
    // The length word counts the characters of a buffer; a string without one reads as the
    // empty text, whatever its length word says.
    if (utf16 && text == StringText(s) && StringBuffer(s)) return *reinterpret_cast<const uint32_t*>(static_cast<char*>(s) + 12);
    // Counts bytes, not characters, and leaves out the closing NUL.
    return static_cast<uint32_t>(strlen(text));
}

HostRect ControlBounds(ControlInstance instance) {
    // Zeroed first because GetControlBounds writes nothing when the host lacks the entry; the
    // result is then an empty rectangle rather than stray values.
    HostRect bounds = {0, 0, 0, 0};
    GetControlBounds(instance, &bounds);
    return bounds;
}

}  // namespace host
