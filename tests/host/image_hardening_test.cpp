// The shipped DLL's defences, read from its file and from its image once loaded: it says it
// registers no exception handler (NO_SEH) and no instruction of it writes the head of the
// thread's handler list; its load configuration directory leads the loader to the stack
// protector's guard, which is no longer the value of the file once the library is loaded;
// and an overrun of a protected frame ends the process with the system's stack-overrun
// status.
#include <gtest/gtest.h>

#include <windows.h>

#include <imagehlp.h>
#include <stdint.h>
#include <string.h>

#include <set>
#include <string>
#include <vector>

#include "host/stack_guard.h"
#include "tests/host/plugin_file.h"

namespace {

using plugin_file::BesideTheTests;
using plugin_file::FileBytes;
using plugin_file::PluginPath;

// ---- Writes to fs:[0] ---------------------------------------------------------------
//
// fs:[0] is the head of the thread's exception-handler list: code registers a handler by
// writing there (mov fs:[0], esp), and takes it off again by writing (mov fs:[0], ecx or
// pop fs:[0]). The scan looks at every offset of the code for an instruction whose
// destination is the absolute address 0 in the FS segment:
// - legacy prefixes in any order (26 2E 36 3E 64 65 66 67 F0 F2 F3), the last segment
//   override among them 64 (FS); 67 switches to 16-bit addressing;
// - A2, A3 (mov moffs, al/eax) with an offset of zero (4 bytes, 2 with 67);
// - an opcode that writes its ModRM memory operand, with that operand the absolute address
//   0: mod 00 and r/m 101 with disp32 0 (ModRM 05 0D 15 1D 25 2D 35 3D for the eight
//   registers), mod 00 r/m 100 with a SIB byte of no index and no base (SIB x5 with index
//   100: 25 65 A5 E5) and disp32 0, or with 67 mod 00 r/m 110 and disp16 0. Those opcodes:
//   mov 88 89 8C, C6 /0 C7 /0, pop 8F /0, xchg 86 87, add/or/adc/sbb/and/sub/xor to memory
//   (00 01 08 09 10 11 18 19 20 21 28 29 30 31), group 1 80 81 83 /0-/6 (not /7, cmp), the
//   shifts C0 C1 D0-D3, not/neg F6 F7 /2 /3, inc/dec FE FF /0 /1, and after 0F: setcc 90-9F,
//   cmpxchg B0 B1, xadd C0 C1, bts/btr/btc AB B3 BB and BA /5-/7, shld/shrd A4 A5 AC AD.
// Reads (mov eax, fs:[0] is 64 A1; push fs:[0] is 64 FF 35; cmp, test) are not writes, and
// an operand through a register (64 89 03, mov fs:[ebx], eax; 64 89 45 00, fs:[ebp+0]) or
// with a displacement other than 0 is not the absolute address 0. A byte scan cannot tell
// instructions from the middle of others, so it errs towards finding: a match in bytes that
// are not an instruction start would fail the test and be looked at by hand.

bool IsPrefix(uint8_t b) {
    switch (b) {
    case 0x26: case 0x2E: case 0x36: case 0x3E: case 0x64: case 0x65:
    case 0x66: case 0x67: case 0xF0: case 0xF2: case 0xF3: return true;
    default: return false;
    }
}

bool IsSegmentOverride(uint8_t b) {
    return b == 0x26 || b == 0x2E || b == 0x36 || b == 0x3E || b == 0x64 || b == 0x65;
}

bool ZeroBytes(const uint8_t* p, const uint8_t* end, size_t count) {
    if (static_cast<size_t>(end - p) < count) return false;
    for (size_t i = 0; i < count; ++i)
        if (p[i]) return false;
    return true;
}

// The ModRM byte at p addresses the absolute address 0 (and its reg field is *reg).
bool AbsoluteZero(const uint8_t* p, const uint8_t* end, bool address16, int* reg) {
    if (p >= end) return false;
    const uint8_t modrm = *p;
    *reg = (modrm >> 3) & 7;
    if (modrm >> 6 != 0) return false;
    const int rm = modrm & 7;
    if (address16) return rm == 6 && ZeroBytes(p + 1, end, 2);
    if (rm == 5) return ZeroBytes(p + 1, end, 4);
    if (rm == 4 && p + 1 < end) {
        const uint8_t sib = p[1];
        return (sib & 7) == 5 && ((sib >> 3) & 7) == 4 && ZeroBytes(p + 2, end, 4);
    }
    return false;
}

// The ModRM reg values (a bit each) for which the opcode writes its memory operand; 0 when
// it never does.
uint8_t WritingRegs(bool escaped, uint8_t opcode) {
    if (escaped) {
        if (opcode >= 0x90 && opcode <= 0x9F) return 0xFF;  // setcc
        switch (opcode) {
        case 0xB0: case 0xB1: case 0xC0: case 0xC1: case 0xAB: case 0xB3: case 0xBB:
        case 0xA4: case 0xA5: case 0xAC: case 0xAD: return 0xFF;
        case 0xBA: return 0xE0;  // bts, btr, btc with an immediate (/5 /6 /7)
        default: return 0;
        }
    }
    switch (opcode) {
    case 0x00: case 0x01: case 0x08: case 0x09: case 0x10: case 0x11: case 0x18: case 0x19:
    case 0x20: case 0x21: case 0x28: case 0x29: case 0x30: case 0x31:
    case 0x86: case 0x87: case 0x88: case 0x89: case 0x8C:
    case 0xC0: case 0xC1: case 0xD0: case 0xD1: case 0xD2: case 0xD3: return 0xFF;
    case 0x80: case 0x81: case 0x83: return 0x7F;  // all but cmp
    case 0xC6: case 0xC7: case 0x8F: return 0x01;  // mov imm, pop
    case 0xF6: case 0xF7: return 0x0C;              // not, neg
    case 0xFE: case 0xFF: return 0x03;              // inc, dec
    default: return 0;
    }
}

// The offsets (of the opcode byte) of every write to fs:[0] found in the bytes.
std::set<size_t> FsZeroWrites(const uint8_t* code, size_t size) {
    std::set<size_t> found;
    const uint8_t* end = code + size;
    for (const uint8_t* start = code; start < end; ++start) {
        if (!IsPrefix(*start)) continue;
        uint8_t segment = 0;
        bool address16 = false;
        const uint8_t* p = start;
        for (; p < end && IsPrefix(*p); ++p) {
            if (IsSegmentOverride(*p)) segment = *p;
            if (*p == 0x67) address16 = true;
        }
        if (segment != 0x64 || p >= end) continue;
        const uint8_t* opcode = p;
        bool write = false;
        if (*p == 0xA2 || *p == 0xA3) {
            write = ZeroBytes(p + 1, end, address16 ? 2 : 4);
        } else {
            const bool escaped = *p == 0x0F;
            if (escaped && ++p >= end) continue;
            const uint8_t regs = WritingRegs(escaped, *p);
            int reg = 0;
            write = regs && AbsoluteZero(p + 1, end, address16, &reg) && (regs >> reg & 1);
        }
        if (write) found.insert(static_cast<size_t>(opcode - code));
    }
    return found;
}

}  // namespace

// The scan's cases as the assembler encodes them (never run: they lie in a data section).
// Each: whether it writes fs:[0], its length, its bytes; a 0xFF ends the list.
__asm__(
    ".section .rdata$fs_zero_cases,\"dr\"\n"
    ".macro fs_case writes:req, instruction:vararg\n"
    "  .byte \\writes, 2f - 1f\n"
    "1: \\instruction\n"
    "2:\n"
    ".endm\n"
    ".globl _g_fsZeroCases\n"
    "_g_fsZeroCases:\n"
    "  fs_case 1, movl %esp, %fs:0\n"
    "  fs_case 1, movl %ecx, %fs:0\n"
    "  fs_case 1, movl %eax, %fs:0\n"
    "  fs_case 1, movb %al, %fs:0\n"
    "  fs_case 1, movw %ax, %fs:0\n"
    "  fs_case 1, .byte 0x64, 0x89, 0x0C, 0x25, 0, 0, 0, 0\n"  // mov fs:[0] (SIB, no base), ecx: by hand
    "  fs_case 1, movl $0, %fs:0\n"
    "  fs_case 1, popl %fs:0\n"
    "  fs_case 1, xchgl %eax, %fs:0\n"
    "  fs_case 1, addl $4, %fs:0\n"
    "  fs_case 1, orl %eax, %fs:0\n"
    "  fs_case 1, incl %fs:0\n"
    "  fs_case 1, lock cmpxchgl %ecx, %fs:0\n"
    "  fs_case 1, addr16 movl %eax, %fs:0\n"
    "  fs_case 1, addr16 movl %ecx, %fs:0\n"
    "  fs_case 1, movw %ds, %fs:0\n"
    "  fs_case 1, sete %fs:0\n"
    "  fs_case 1, btsl $1, %fs:0\n"
    "  fs_case 0, movl %fs:0, %eax\n"
    "  fs_case 0, movl %fs:0, %ecx\n"
    "  fs_case 0, pushl %fs:0\n"
    "  fs_case 0, cmpl $0, %fs:0\n"
    "  fs_case 0, testl %eax, %fs:0\n"
    "  fs_case 0, btl $1, %fs:0\n"
    "  fs_case 0, movl %eax, %fs:4\n"
    "  fs_case 0, movl %ecx, %fs:4\n"
    "  fs_case 0, movl %eax, %fs:(%ebx)\n"
    "  fs_case 0, movl %eax, %fs:0(%ebp)\n"
    "  fs_case 0, movl %eax, %gs:0\n"
    "  fs_case 0, movl %eax, 0\n"
    "  .byte 0xFF\n"
    ".purgem fs_case\n"
    ".text\n");
extern "C" const uint8_t g_fsZeroCases[];

namespace {

TEST(FsZeroScan, FindsEveryWriteTheAssemblerEncodesAndNoRead) {
    int cases = 0;
    for (const uint8_t* c = g_fsZeroCases; *c != 0xFF; c += 2 + c[1], ++cases) {
        const bool writes = c[0] == 1;
        std::string hex;
        char byte[4];
        for (int i = 0; i < c[1]; ++i) snprintf(byte, sizeof(byte), "%02X ", c[2 + i]), hex += byte;
        EXPECT_EQ(writes, !FsZeroWrites(c + 2, c[1]).empty()) << hex;
    }
    EXPECT_GT(cases, 20);
}

// ---- The image's headers and sections -------------------------------------------------

struct Image {
    std::string bytes;
    const IMAGE_NT_HEADERS32* nt = nullptr;
    std::vector<IMAGE_SECTION_HEADER> sections;

    explicit Image(const std::string& path) : bytes(FileBytes(path)) {
        if (bytes.size() < sizeof(IMAGE_DOS_HEADER)) return;
        auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
        nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(bytes.data() + dos->e_lfanew);
        const IMAGE_SECTION_HEADER* s = IMAGE_FIRST_SECTION(nt);
        sections.assign(s, s + nt->FileHeader.NumberOfSections);
    }
    const IMAGE_SECTION_HEADER* SectionOf(DWORD rva, DWORD length) const {
        for (const IMAGE_SECTION_HEADER& s : sections)
            if (rva >= s.VirtualAddress && rva + length <= s.VirtualAddress + s.Misc.VirtualSize) return &s;
        return nullptr;
    }
    // The file's bytes at an address of the image; null where the file has none.
    const uint8_t* At(DWORD rva, DWORD length) const {
        const IMAGE_SECTION_HEADER* s = SectionOf(rva, length);
        if (!s || rva + length > s->VirtualAddress + s->SizeOfRawData) return nullptr;
        return reinterpret_cast<const uint8_t*>(bytes.data()) + s->PointerToRawData + (rva - s->VirtualAddress);
    }
};

// 64 bytes of the system's record, up to and with SecurityCookie: what the plugin writes.
constexpr DWORD kLoadConfigurationSize = offsetof(IMAGE_LOAD_CONFIG_DIRECTORY32, SecurityCookie) + 4;

TEST(PluginHardening, SaysItHasNoExceptionHandlerAndNoCodeWritesTheHandlerList) {
    const Image image(PluginPath());
    ASSERT_NE(nullptr, image.nt);
    EXPECT_TRUE(image.nt->OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NO_SEH);
    EXPECT_TRUE(image.nt->OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
    EXPECT_TRUE(image.nt->OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
    EXPECT_EQ(0u, image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXCEPTION].Size);
    size_t scanned = 0;
    for (const IMAGE_SECTION_HEADER& s : image.sections) {
        if (!(s.Characteristics & (IMAGE_SCN_MEM_EXECUTE | IMAGE_SCN_CNT_CODE))) continue;
        const uint8_t* code = image.At(s.VirtualAddress, std::min(s.Misc.VirtualSize, s.SizeOfRawData));
        ASSERT_NE(nullptr, code);
        const size_t size = std::min(s.Misc.VirtualSize, s.SizeOfRawData);
        for (size_t at : FsZeroWrites(code, size))
            ADD_FAILURE() << "a write to fs:[0] at RVA 0x" << std::hex << s.VirtualAddress + at;
        scanned += size;
    }
    EXPECT_GT(scanned, 16384u) << "no code found to scan";
}

// Loadable anywhere (relocations, DYNAMIC_BASE), data never executable (NX_COMPAT) and
// code never writable: no section is both.
TEST(PluginHardening, RelocatesAndNoSectionIsBothWritableAndExecutable) {
    const Image image(PluginPath());
    ASSERT_NE(nullptr, image.nt);
    EXPECT_FALSE(image.nt->FileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED);
    EXPECT_GT(image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0u);
    for (const IMAGE_SECTION_HEADER& s : image.sections) {
        const bool writable = s.Characteristics & IMAGE_SCN_MEM_WRITE;
        const bool executable = s.Characteristics & (IMAGE_SCN_MEM_EXECUTE | IMAGE_SCN_CNT_CODE);
        EXPECT_FALSE(writable && executable) << std::string(reinterpret_cast<const char*>(s.Name), 8).c_str();
    }
}

// The guard's address in the image, read through the load configuration directory as the
// loader reads it (the record's SecurityCookie is an address of the image as loaded).
uintptr_t* GuardThroughLoadConfiguration(HMODULE module) {
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS32*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG];
    if (!dir.VirtualAddress || dir.Size < kLoadConfigurationSize) return nullptr;
    auto* record = reinterpret_cast<IMAGE_LOAD_CONFIG_DIRECTORY32*>(base + dir.VirtualAddress);
    return reinterpret_cast<uintptr_t*>(static_cast<uintptr_t>(record->SecurityCookie));
}

TEST(PluginHardening, LoadConfigurationLeadsToTheUnchosenGuardInAWritableSection) {
    const Image image(PluginPath());
    ASSERT_NE(nullptr, image.nt);
    const IMAGE_DATA_DIRECTORY& dir = image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG];
    ASSERT_NE(0u, dir.VirtualAddress) << "no load configuration directory";
    EXPECT_EQ(kLoadConfigurationSize, dir.Size) << "64: the size older loaders insist on for a 32-bit image";
    const uint8_t* bytes = image.At(dir.VirtualAddress, dir.Size);
    ASSERT_NE(nullptr, bytes);
    IMAGE_LOAD_CONFIG_DIRECTORY32 record = {};
    memcpy(&record, bytes, dir.Size);
    EXPECT_EQ(dir.Size, record.Size);
    EXPECT_EQ(0u, record.GlobalFlagsSet);
    EXPECT_EQ(0u, record.ProcessHeapFlags);
    const DWORD guard = record.SecurityCookie - image.nt->OptionalHeader.ImageBase;
    const IMAGE_SECTION_HEADER* section = image.SectionOf(guard, 4);
    ASSERT_NE(nullptr, section) << "the guard's address lies outside the image";
    EXPECT_TRUE(section->Characteristics & IMAGE_SCN_MEM_WRITE) << "the loader must be able to write the guard";
    EXPECT_FALSE(section->Characteristics & IMAGE_SCN_MEM_EXECUTE);
    const uint8_t* value = image.At(guard, 4);
    ASSERT_NE(nullptr, value);
    uint32_t initial = 0;
    memcpy(&initial, value, 4);
    EXPECT_EQ(host::kUnchosenStackGuard, initial) << "loaders choose a guard only while it holds this value";
}

// The post-link step that writes the directory also writes the checksum again; the system's
// own computation must agree with the header.
TEST(PluginHardening, ChecksumIsTheOneTheSystemComputes) {
    std::string bytes = FileBytes(PluginPath());
    ASSERT_FALSE(bytes.empty());
    DWORD inHeader = 0, computed = 0;
    ASSERT_NE(nullptr, CheckSumMappedFile(&bytes[0], static_cast<DWORD>(bytes.size()), &inHeader, &computed));
    EXPECT_NE(0u, inHeader);
    EXPECT_EQ(computed, inHeader);
}

// Loaded, the plugin's guard is no longer the file's value. Mapped without its entry point
// (DONT_RESOLVE_DLL_REFERENCES), only the loader can have chosen it: Wine's loader does,
// for every image whose load configuration leads to a guard inside the image that holds the
// unchosen value, as recent Windows does; that is the test of the directory. With the entry
// point run, the guard is chosen either way (by the entry point where a loader did not).
// Two loads choose two values.
TEST(PluginHardening, GuardIsChosenOnceLoaded) {
    for (DWORD flags : {static_cast<DWORD>(DONT_RESOLVE_DLL_REFERENCES), 0ul}) {
        std::set<uintptr_t> values;
        for (int load = 0; load < 2; ++load) {
            HMODULE module = LoadLibraryExA(PluginPath().c_str(), nullptr, flags);
            ASSERT_NE(nullptr, module);
            uintptr_t* guard = GuardThroughLoadConfiguration(module);
            ASSERT_NE(nullptr, guard);
            EXPECT_NE(host::kUnchosenStackGuard, *guard) << (flags ? "by the loader" : "by the loader or the entry point");
            values.insert(*guard);
            FreeLibrary(module);
        }
        EXPECT_EQ(2u, values.size()) << "the same guard chosen twice";
    }
}

// The choice the entry point makes where the loader made none: a value of its own, never
// the file's; a guard the loader already chose stays as it is.
TEST(PluginHardening, EntryPointChoosesAGuardOnlyWhereTheLoaderDidNot) {
    const uintptr_t saved = __stack_chk_guard;
    __stack_chk_guard = host::kUnchosenStackGuard;
    host::ChooseStackGuard();
    const uintptr_t chosen = __stack_chk_guard;
    EXPECT_NE(host::kUnchosenStackGuard, chosen);
    host::ChooseStackGuard();
    EXPECT_EQ(chosen, __stack_chk_guard) << "a chosen guard is kept";
    __stack_chk_guard = 0x1234ABCDu;
    host::ChooseStackGuard();
    EXPECT_EQ(0x1234ABCDu, __stack_chk_guard) << "the loader's choice is kept";
    __stack_chk_guard = saved;
}

// ---- An overrun ------------------------------------------------------------------------

// Runs stack_overrun_child.exe, which copies `length` bytes into a local array of 16 in a
// library built as the plugin is; its exit status.
DWORD CopyIntoSixteenInAChild(int length) {
    std::string line = "\"" + BesideTheTests("stack_overrun_child.exe") + "\" " + std::to_string(length);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "could not start " << line;
        return 0xFFFFFFFFu;
    }
    DWORD status = 0xFFFFFFFFu;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &status);
    else TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

TEST(PluginHardening, AnOverrunEndsTheProcessWithTheStackOverrunStatus) {
    struct Case {
        int length;
        DWORD status;
    };
    const Case cases[] = {
        {16, 0},                            // fits: the copy returns
        {20, STATUS_STACK_BUFFER_OVERRUN},  // reaches the guard
        {64, STATUS_STACK_BUFFER_OVERRUN},  // over the guard and the return address
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.status, CopyIntoSixteenInAChild(c.length)) << std::hex << "copying " << std::dec << c.length;
}

}  // namespace
