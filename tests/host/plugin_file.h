// Where the tests find the built plugin and the files beside it, and a file's bytes.
#pragma once

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "harness/host_objects.h"

namespace plugin_file {

// A file in the folder of the running test executable.
inline std::string BesideTheTests(const std::string& name) {
    char exe[MAX_PATH] = {0};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string dir(exe);
    return dir.substr(0, dir.find_last_of("\\/") + 1) + name;
}

// The plugin every host of the suite loads (CLASSIC_PLUGIN_PATH, else beside the tests).
inline std::string PluginPath() { return harness::PluginLibraryPath(); }

inline std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace plugin_file
