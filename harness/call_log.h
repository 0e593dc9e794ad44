// A log of the system calls a module made, with their arguments by value: what the call
// recorder writes and a call replay plays back.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace harness {

enum class ArgumentKind : uint8_t {
    Value,   // a number, passed as it was
    Handle,  // a GDI, window or theme handle: replayed as the handle the replay has in its place
    Bytes,   // a buffer (a structure, points, text), copied as it was when the call was made
    Null,    // a null pointer
};

struct RecordedArgument {
    ArgumentKind kind;
    uint32_t word;               // the value or handle; the address for a buffer
    std::vector<uint8_t> bytes;  // Bytes: the buffer's content at the call
};

struct RecordedCall {
    std::string function;
    void* address;  // the function the module's call reached
    std::vector<RecordedArgument> arguments;
    uint32_t result;
    bool resultIsHandle;
};

struct CallLog {
    std::vector<RecordedCall> calls;
    // System functions the module called that the recorder cannot take down with their
    // arguments: a replay of this log lacks them.
    std::vector<std::string> unrecorded;

    std::vector<std::string> Functions() const {
        std::vector<std::string> names;
        for (const RecordedCall& call : calls) names.push_back(call.function);
        return names;
    }
};

}  // namespace harness
