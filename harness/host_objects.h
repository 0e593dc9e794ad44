// The emulated host's reference-counted strings and objects.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "host/host_types.h"

namespace harness {

// A host string, laid out as the string record the host shares with the plugin:
// count, buffer (length byte, characters, NUL), capacity, length, encoding.
struct HostStringRecord {
    int32_t refCount;
    uint8_t* buffer;
    uint32_t capacity;
    uint32_t length;
    uint32_t encoding;
};
static_assert(sizeof(HostStringRecord) == 20, "host string header is five words");

// Bytes a string buffer of `length` characters takes: the length byte, the characters, a NUL.
inline size_t StringBufferSize(size_t length) { return length + 2; }

// Makes `record` the string `bytes` with count 1 in `buffer` (StringBufferSize bytes, the
// caller's to free); the length byte says 255 for a longer text.
void FillStringRecord(HostStringRecord& record, uint8_t* buffer, const std::string& bytes, uint32_t encoding);

// A string record with its buffer on the heap, count 1; FreeStringRecord gives both back.
HostStringRecord* NewStringRecord(const std::string& bytes, uint32_t encoding);
void FreeStringRecord(HostStringRecord* record);

enum class ObjectKind { Plain, Picture, Window, Receiver, Exception, Graphics };

// Header of every host object; the plugin only ever passes the address around.
struct HostObjectRecord {
    uint32_t magic;
    int32_t refCount;
    ObjectKind kind;
    std::string className;  // exceptions and plain objects
    // Pictures.
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
    uint8_t drawFlag = 0;
    int descriptionLocks = 0;
    // Windows.
    HWND hwnd = nullptr;
    // Receivers: whether GetInterfaceRoutine finds "PerformAction".
    bool performsAction = true;
    // Graphics.
    void* graphics = nullptr;
};

const uint32_t kObjectMagic = 0x4F424A31;  // "OBJ1"

// Where a host loads ClassicControls.dll from: CLASSIC_PLUGIN_PATH, or beside the executable.
std::string PluginLibraryPath();

// Bookkeeping of the plugin's references on one handle.
struct ReferenceCount {
    int locks = 0;           // QORALock* calls by the plugin
    int unlocks = 0;         // QORAUnlock* calls by the plugin
    int handedOver = 0;      // owned results the host gave the plugin
    int returned = 0;        // references the plugin's getters and methods gave the host
    int HeldByPlugin() const { return locks + handedOver - unlocks - returned; }
};

}  // namespace harness
