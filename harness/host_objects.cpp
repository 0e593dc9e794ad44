#include "harness/host_objects.h"

#include <stdlib.h>
#include <string.h>

namespace harness {

void FillStringRecord(HostStringRecord& record, uint8_t* buffer, const std::string& bytes, uint32_t encoding) {
    record.refCount = 1;
    record.capacity = static_cast<uint32_t>(StringBufferSize(bytes.size()));
    record.length = static_cast<uint32_t>(bytes.size());
    record.encoding = encoding;
    record.buffer = buffer;
    buffer[0] = static_cast<uint8_t>(bytes.size() > 255 ? 255 : bytes.size());
    memcpy(buffer + 1, bytes.data(), bytes.size());
    buffer[bytes.size() + 1] = 0;
}

HostStringRecord* NewStringRecord(const std::string& bytes, uint32_t encoding) {
    auto* record = new HostStringRecord();
    FillStringRecord(*record, new uint8_t[StringBufferSize(bytes.size())], bytes, encoding);
    return record;
}

void FreeStringRecord(HostStringRecord* record) {
    delete[] record->buffer;
    delete record;
}

std::string PluginLibraryPath() {
    if (const char* path = getenv("CLASSIC_PLUGIN_PATH")) return path;
    char exe[MAX_PATH] = {0};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    const std::string program(exe);
    const size_t slash = program.find_last_of("\\/");
    return (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + "ClassicControls.dll";
}

}  // namespace harness
