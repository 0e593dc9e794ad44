// What the built DLL exports and imports, read from its PE headers.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "classic_version.h"
#include "tests/host/plugin_file.h"

namespace {

using plugin_file::BesideTheTests;
using plugin_file::FileBytes;
using plugin_file::PluginPath;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "library function" per import, the library in lower case.
typedef std::set<std::string> ImportSet;

// The checked list kept in the repository (tests/host/plugin_imports.txt): library,
// function and one column per system; every entry must say how it stands on both.
ImportSet CheckedImports(std::vector<std::string>& problems) {
    std::ifstream file(BesideTheTests("plugin_imports.txt"));
    if (!file) problems.push_back("plugin_imports.txt not found beside the tests");
    ImportSet list;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string library, function, windows98, windowsNt;
        fields >> library >> function >> windows98 >> windowsNt;
        if (windowsNt.empty()) problems.push_back("entry without both systems checked: " + line);
        if (!list.insert(Lower(library) + " " + function).second) problems.push_back("listed twice: " + line);
    }
    return list;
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

// Each imported function by library, read from the import table.
ImportSet ImportedFunctions(BYTE* base, IMAGE_NT_HEADERS* nt) {
    ImportSet imports;
    const auto& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name; ++d) {
        const std::string library = Lower(reinterpret_cast<const char*>(base + d->Name));
        auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA32*>(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
        for (; thunk->u1.AddressOfData; ++thunk) {
            if (IMAGE_SNAP_BY_ORDINAL32(thunk->u1.Ordinal)) {
                imports.insert(library + " #" + std::to_string(IMAGE_ORDINAL32(thunk->u1.Ordinal)));
                continue;
            }
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + thunk->u1.AddressOfData);
            imports.insert(library + " " + reinterpret_cast<const char*>(byName->Name));
        }
    }
    return imports;
}

// The loaders of Windows 98 and NT 4.0 refuse a DLL with one import they do not export: the
// import table must be exactly the checked list.
TEST_F(PluginImage, ImportsExactlyTheCheckedFunctions) {
    if (!CLASSIC_SHIPPED_BUILD) GTEST_SKIP() << "the list is the shipped build's; a Debug build imports more";
    std::vector<std::string> problems;
    const ImportSet checked = CheckedImports(problems);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    ASSERT_FALSE(checked.empty());
    const ImportSet imported = ImportedFunctions(base_, nt_);
    for (const std::string& f : imported)
        EXPECT_TRUE(checked.count(f)) << "imported but not checked for Windows 98 and NT 4.0: " << f;
    for (const std::string& f : checked) EXPECT_TRUE(imported.count(f)) << "listed but no longer imported: " << f;
}

// Nothing in the plugin may end the host's process or need the C++ runtime or threads, and
// nothing may put a routine on msvcrt's exit list: that list is the process's, and would
// call into the plugin after FreeLibrary has unmapped it.
TEST_F(PluginImage, ImportsNothingThatEndsTheProcessOrNeedsTheCxxRuntime) {
    const ImportSet imported = ImportedFunctions(base_, nt_);
    for (const char* f : {"msvcrt.dll abort", "msvcrt.dll exit", "msvcrt.dll _exit", "msvcrt.dll _cexit",
                          "msvcrt.dll _amsg_exit", "msvcrt.dll atexit", "msvcrt.dll _onexit", "msvcrt.dll __dllonexit",
                          "kernel32.dll ExitProcess", "kernel32.dll GetTickCount64", "kernel32.dll RaiseException",
                          "kernel32.dll AddVectoredExceptionHandler", "msvcrt.dll _beginthreadex",
                          "kernel32.dll TlsAlloc", "kernel32.dll TlsGetValue"})
        EXPECT_FALSE(imported.count(f)) << f;
    for (const std::string& f : imported) {
        EXPECT_EQ(std::string::npos, f.find("libstdc++")) << f;
        EXPECT_EQ(std::string::npos, f.find("pthread")) << f;
    }
}

// No function that writes as far as its input goes rather than as far as its buffer is long:
// the unbounded formatters (the wsprintf family writes up to 1,024 characters whatever the
// buffer, sprintf without limit), string copies and concatenations, and the readers that
// store a %s of any length.
TEST_F(PluginImage, ImportsNoUnboundedFormatOrCopy) {
    const ImportSet imported = ImportedFunctions(base_, nt_);
    for (const char* f :
         {"user32.dll wsprintfA", "user32.dll wsprintfW", "user32.dll wvsprintfA", "user32.dll wvsprintfW",
          "kernel32.dll lstrcpyA", "kernel32.dll lstrcpyW", "kernel32.dll lstrcatA", "kernel32.dll lstrcatW",
          "msvcrt.dll sprintf", "msvcrt.dll vsprintf", "msvcrt.dll swprintf", "msvcrt.dll vswprintf",
          "msvcrt.dll strcpy", "msvcrt.dll strcat", "msvcrt.dll wcscpy", "msvcrt.dll wcscat", "msvcrt.dll _mbscpy",
          "msvcrt.dll _mbscat", "msvcrt.dll gets", "msvcrt.dll _getws", "msvcrt.dll sscanf", "msvcrt.dll scanf",
          "msvcrt.dll fscanf", "msvcrt.dll swscanf"})
        EXPECT_FALSE(imported.count(f)) << f;
}

// The headers say the plugin registers no exception handler (NO_SEH; the image test scans
// the code for writes to the handler list): nor does it import the runtime's handlers or
// the unwinder they call.
TEST_F(PluginImage, ImportsNoExceptionHandlerMachinery) {
    const ImportSet imported = ImportedFunctions(base_, nt_);
    for (const char* f : {"kernel32.dll RtlUnwind", "ntdll.dll RtlUnwind", "kernel32.dll SetUnhandledExceptionFilter",
                          "msvcrt.dll _except_handler2", "msvcrt.dll _except_handler3", "msvcrt.dll _except_handler4_common",
                          "msvcrt.dll __CxxFrameHandler", "msvcrt.dll __CxxFrameHandler3", "msvcrt.dll _XcptFilter",
                          "msvcrt.dll _global_unwind2", "msvcrt.dll _local_unwind2"})
        EXPECT_FALSE(imported.count(f)) << f;
}

// The plugin is built with its own entry point and none of the C runtime's start-up. A TLS
// directory in a library loaded with LoadLibrary is not set up by Windows XP and earlier, 98
// and NT 4.0 have few TLS slots per process, and Wine keeps one for each load; the .CRT
// section holds the runtime's initialiser and TLS-callback tables. The entry point must be
// the plugin's own code.
TEST_F(PluginImage, HasNoTlsDirectoryNorRuntimeStartupSections) {
    const auto& tls = nt_->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
    EXPECT_EQ(0u, tls.VirtualAddress) << "TLS directory";
    EXPECT_EQ(0u, tls.Size) << "TLS directory";
    const DWORD entry = nt_->OptionalHeader.AddressOfEntryPoint;
    bool entryInCode = false;
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt_);
    ASSERT_GT(nt_->FileHeader.NumberOfSections, 0);
    for (WORD i = 0; i < nt_->FileHeader.NumberOfSections; ++i, ++section) {
        const std::string name(reinterpret_cast<const char*>(section->Name),
                               strnlen(reinterpret_cast<const char*>(section->Name), IMAGE_SIZEOF_SHORT_NAME));
        for (const char* forbidden : {".tls", ".CRT"})
            EXPECT_NE(0, name.compare(0, strlen(forbidden), forbidden)) << "section " << name;
        if (entry >= section->VirtualAddress && entry < section->VirtualAddress + section->Misc.VirtualSize)
            entryInCode = (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0;
    }
    EXPECT_NE(0u, entry) << "the plugin needs its entry point: it gives its text memory back at FreeLibrary";
    EXPECT_TRUE(entryInCode) << "entry point outside the code";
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

// The CRC-32 that .gnu_debuglink records (the one of zlib and gdb).
uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The shipped file: small, no symbols or DWARF in it, and a link to its symbols file beside
// it that matches that file's checksum, so a debugger finds the right one.
TEST(PluginFile, IsStrippedAndLinksItsSymbolsFile) {
    const std::string dll = FileBytes(PluginPath());
    ASSERT_FALSE(dll.empty());
    if (CLASSIC_SHIPPED_BUILD) {
        EXPECT_LE(dll.size(), 128u * 1024u) << "the size goal is 128 KiB";
    }
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(dll.data());
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(dll.data() + dos->e_lfanew);
    EXPECT_EQ(0u, nt->FileHeader.NumberOfSymbols);
    EXPECT_EQ(std::string::npos, dll.find(".debug_info")) << "DWARF left in the DLL";

    const std::string name = "ClassicControls.dll.debug";
    const size_t link = dll.find(name + '\0');
    ASSERT_NE(std::string::npos, link) << "no .gnu_debuglink naming " << name;
    const size_t crcAt = (link + name.size() + 1 + 3) / 4 * 4;
    uint32_t recorded = 0;
    memcpy(&recorded, dll.data() + crcAt, 4);
    const std::string symbols = FileBytes(BesideTheTests(name));
    ASSERT_FALSE(symbols.empty()) << name << " is missing";
    EXPECT_EQ(Crc32(symbols), recorded);
    EXPECT_NE(std::string::npos, symbols.find(".debug_info")) << "the symbols file holds no DWARF";
}

std::string VersionString(const std::vector<char>& info, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    const std::string key = std::string("\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return "";
    return std::string(value);
}

// What Explorer's properties and an installer read, through the system's own version API.
TEST(PluginFile, CarriesItsVersion) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(PluginPath().c_str(), &handle);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(PluginPath().c_str(), 0, size, info.data()));
    EXPECT_EQ(CLASSIC_VERSION_TEXT, VersionString(info, "FileVersion"));
    EXPECT_EQ(CLASSIC_VERSION_TEXT, VersionString(info, "ProductVersion"));
    EXPECT_EQ("ClassicControls", VersionString(info, "ProductName"));
    EXPECT_EQ("ClassicControls.dll", VersionString(info, "OriginalFilename"));
    EXPECT_NE("", VersionString(info, "FileDescription"));
    EXPECT_NE(std::string::npos, VersionString(info, "LegalCopyright").find("Copyright"));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(static_cast<DWORD>(VS_FFI_SIGNATURE), fixed->dwSignature);
    EXPECT_EQ(static_cast<DWORD>(MAKELONG(CLASSIC_VERSION_MINOR, CLASSIC_VERSION_MAJOR)), fixed->dwFileVersionMS);
    EXPECT_EQ(static_cast<DWORD>(MAKELONG(0, CLASSIC_VERSION_PATCH)), fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
    EXPECT_EQ(static_cast<DWORD>(VFT_DLL), fixed->dwFileType);
}

}  // namespace
