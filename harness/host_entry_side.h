// What the host's entries (host_entries.cpp) do to the emulated host beyond what a test
// does: take the plugin's registrations, look events up by the id the host wrote into
// their rows, count the plugin's references, and let strings and graphics die when their
// count reaches zero. The emulated host implements it privately; only the entries reach it.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "harness/declarations.h"
#include "harness/host_objects.h"

struct ControlDefinition;

namespace harness {

class EmulatedHost;
struct GraphicsObject;

class EntrySide {
public:
    // An event row as the host parsed its declaration at registration.
    using EventInfo = Declaration;

    virtual void OnPluginVersion(int32_t version) = 0;
    // Writes the instance-data offset and the event ids into the definition.
    virtual void OnRegister(ControlDefinition* definition) = 0;
    virtual const EventInfo* EventById(uint32_t id) const = 0;
    virtual ReferenceCount& Counts(const void* handle) = 0;
    // A graphics object's count has reached zero: its drawing goes back onto the window.
    virtual void DestroyGraphics(GraphicsObject* graphics) = 0;
    // A string's count has reached zero: its buffer goes, its header stays known as dead.
    virtual void StringDied(HostStringRecord* record) = 0;

protected:
    ~EntrySide() = default;
};

// The entries' side of that host.
EntrySide& EntrySideOf(EmulatedHost& host);

}  // namespace harness
