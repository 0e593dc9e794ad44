// What the built DLL exports and imports, read from its PE headers.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

std::string PluginPath() {
    char exe[MAX_PATH] = {0};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string dir(exe);
    return dir.substr(0, dir.find_last_of("\\/") + 1) + "ClassicControls.dll";
}

class PluginImage : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExA(PluginPath().c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
        ASSERT_NE(nullptr, module_);
        base_ = reinterpret_cast<BYTE*>(module_);
        auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base_);
        nt_ = reinterpret_cast<IMAGE_NT_HEADERS*>(base_ + dos->e_lfanew);
    }
    void TearDown() override {
        if (module_) FreeLibrary(module_);
    }
    HMODULE module_ = nullptr;
    BYTE* base_ = nullptr;
    IMAGE_NT_HEADERS* nt_ = nullptr;
};

TEST_F(PluginImage, IsA32BitDll) {
    EXPECT_EQ(IMAGE_FILE_MACHINE_I386, nt_->FileHeader.Machine);
    EXPECT_TRUE(nt_->FileHeader.Characteristics & IMAGE_FILE_DLL);
    EXPECT_EQ(IMAGE_NT_OPTIONAL_HDR32_MAGIC, nt_->OptionalHeader.Magic);
}

TEST_F(PluginImage, ExportsExactlyThePluginEntry) {
    const auto& dir = nt_->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    ASSERT_NE(0u, dir.VirtualAddress);
    auto* exports = reinterpret_cast<IMAGE_EXPORT_DIRECTORY*>(base_ + dir.VirtualAddress);
    ASSERT_EQ(1u, exports->NumberOfNames);
    EXPECT_EQ(1u, exports->NumberOfFunctions);
    auto* names = reinterpret_cast<DWORD*>(base_ + exports->AddressOfNames);
    EXPECT_STREQ("QORAPluginMain", reinterpret_cast<const char*>(base_ + names[0]));
}

TEST_F(PluginImage, ImportsOnlySystemLibrariesAndNotTheThemeLibrary) {
    const auto& dir = nt_->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    ASSERT_NE(0u, dir.VirtualAddress);
    const std::set<std::string> system = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll"};
    std::vector<std::string> imported;
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base_ + dir.VirtualAddress); d->Name; ++d) {
        std::string name(reinterpret_cast<const char*>(base_ + d->Name));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        imported.push_back(name);
    }
    for (const std::string& name : imported) EXPECT_TRUE(system.count(name)) << name;
    EXPECT_EQ(imported.end(), std::find(imported.begin(), imported.end(), "uxtheme.dll"));
}

}  // namespace
