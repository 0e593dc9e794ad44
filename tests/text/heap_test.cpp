// Which string records reach the C runtime's heap, seen through the test executable's own
// imports of malloc and free.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "reference_converters.h"
#include "scoped_import.h"
#include "text/japanese_converters.h"
#include "text/string_pool.h"
#include "text/string_ref.h"

using namespace text;

namespace {

struct HeapLog {
    size_t lastSize = 0;
    int mallocs = 0;
    int frees = 0;
    void* lastFreed = nullptr;
    bool fail = false;
    int failures = 0;  // requests to refuse before the heap serves again
    size_t refuseAbove = SIZE_MAX;  // requests of more bytes are refused
    long long bytesHeld = 0;  // the bytes of the blocks taken and not given back
};
HeapLog g_heap;
void* (__cdecl* g_malloc)(size_t);
void(__cdecl* g_free)(void*);

// The bytes of a block, as the C runtime counts them.
size_t BlockBytes(void* block) {
    static auto size = reinterpret_cast<size_t(__cdecl*)(void*)>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), "_msize"));
    return block ? size(block) : 0;
}

void* __cdecl LoggedMalloc(size_t size) {
    ++g_heap.mallocs;
    g_heap.lastSize = size;
    if (g_heap.failures > 0) {
        --g_heap.failures;
        return nullptr;
    }
    if (g_heap.fail || size > g_heap.refuseAbove) return nullptr;
    void* block = g_malloc(size);
    g_heap.bytesHeld += static_cast<long long>(BlockBytes(block));
    return block;
}

void __cdecl LoggedFree(void* p) {
    ++g_heap.frees;
    g_heap.lastFreed = p;
    g_heap.bytesHeld -= static_cast<long long>(BlockBytes(p));
    g_free(p);
}

class StringHeap : public ::testing::Test {
protected:
    StringHeap()
        : mallocPatch_("msvcrt.dll", "malloc", &LoggedMalloc), freePatch_("msvcrt.dll", "free", &LoggedFree) {
        g_malloc = mallocPatch_.Original();
        g_free = freePatch_.Original();
        g_heap = HeapLog();
    }
    void SetUp() override {
        ASSERT_TRUE(mallocPatch_.Patched());
        ASSERT_TRUE(freePatch_.Patched());
    }

    texttest::ScopedImport<void*(__cdecl*)(size_t)> mallocPatch_;
    texttest::ScopedImport<void(__cdecl*)(void*)> freePatch_;
};

}  // namespace

TEST_F(StringHeap, RecordsUpTo230CharactersArePooled) {
    const std::string bytes(300, 'x');
    StringRef pooled;
    g_heap = HeapLog();
    pooled.AssignBytes(bytes.data(), 230);  // 252 bytes: class 63
    EXPECT_TRUE(g_heap.mallocs == 0 || g_heap.lastSize == 8192) << "at most a new chunk, got " << g_heap.lastSize;
    g_heap = HeapLog();
    pooled = StringRef();
    EXPECT_EQ(0, g_heap.frees);

    StringRef large;
    g_heap = HeapLog();
    large.AssignBytes(bytes.data(), 231);
    EXPECT_EQ(1, g_heap.mallocs);
    EXPECT_EQ(253u, g_heap.lastSize);
    StringRecord* record = large.Record();
    g_heap = HeapLog();
    large = StringRef();
    EXPECT_EQ(1, g_heap.frees);
    EXPECT_EQ(record, g_heap.lastFreed);
}

TEST_F(StringHeap, AnExhaustedHeapGivesTheEmptyString) {
    const std::string bytes(400, 'x');
    StringRef s = StringRef::FromCString("keep");
    g_heap.fail = true;
    s.AssignBytes(bytes.data(), 300);
    g_heap.fail = false;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ("", s.CString());
    EXPECT_EQ(0u, s.Length());
}

// The heap maps and unmaps large blocks every time: the pool keeps one freed block of up to
// 1 MiB for the next conversion's room, never for a room under half its size nor for a
// record of a given size, and gives it up as soon as the heap cannot serve a request.
TEST_F(StringHeap, OneLargeBlockIsKeptForTheNextRoomOfAtLeastHalfItsSize) {
    // A block of 1 MiB is kept whatever an earlier test left.
    const uint32_t large = StringPool::kKeepAtMost - kRecordHeaderSize - 2;
    StringRef first;
    first.Allocate(large);
    StringRecord* block = first.Record();
    g_heap = HeapLog();
    first = StringRef();
    EXPECT_EQ(0, g_heap.frees) << "kept";

    StringRef exact;
    exact.Allocate(large);  // a record of a given size: from the heap
    EXPECT_EQ(1, g_heap.mallocs);
    EXPECT_NE(block, exact.Record());
    exact = StringRef();  // one of the two goes back
    EXPECT_EQ(1, g_heap.frees);
    StringRef again;
    again.AllocateRoom(large);
    block = again.Record();
    again = StringRef();

    g_heap = HeapLog();
    StringRef half;
    half.AllocateRoom(large / 2 - 100);  // under half its size: from the heap
    EXPECT_EQ(1, g_heap.mallocs);
    EXPECT_NE(block, half.Record());
    half = StringRef();  // smaller than the kept block: back to the heap
    EXPECT_EQ(1, g_heap.frees);

    g_heap = HeapLog();
    StringRef room;
    room.AllocateRoom(large / 2 + 100);  // the kept block, whole
    EXPECT_EQ(0, g_heap.mallocs);
    EXPECT_EQ(block, room.Record());
    EXPECT_EQ(large, room.Length());
    EXPECT_EQ(large + 2, room.Record()->capacity);
    room = StringRef();  // kept again, at its whole size
    EXPECT_EQ(0, g_heap.frees);

    g_heap = HeapLog();
    StringRef huge;
    huge.Allocate(large + 1);  // a block over 1 MiB
    ASSERT_FALSE(huge.IsEmpty());
    StringRecord* hugeBlock = huge.Record();
    huge = StringRef();
    EXPECT_EQ(1, g_heap.frees) << "too large to keep";
    EXPECT_EQ(hugeBlock, g_heap.lastFreed);

    // The heap refuses once: the kept block goes back and the request is asked again.
    g_heap = HeapLog();
    g_heap.failures = 1;
    StringRef retried;
    retried.Allocate(large * 2);
    EXPECT_FALSE(retried.IsEmpty());
    EXPECT_EQ(2, g_heap.mallocs);
    EXPECT_EQ(1, g_heap.frees);
    EXPECT_EQ(block, g_heap.lastFreed);
}

namespace {

// Shift-JIS text that starts and ends in Roman: ASCII, kanji of both levels, hiragana and
// half-width katakana. Repeated, it converts to the repeated conversion of one unit.
const char kUnit[] = "Caption \x8A\xBF\x8E\x9A\x82\xCC\x98\x9F\xE0\x40 12.5% \xB6\xC0\xB6\xC5, "
                     "\x93\xFA\x96\x7B\x8C\xEA\r\n";
const size_t kUnitLength = sizeof kUnit - 1;

// A string of units up to length bytes (whole units only), made without a heap block other
// than its own record.
StringRef Units(uint32_t length) {
    StringRef s;
    s.Allocate(length / kUnitLength * kUnitLength);
    for (uint32_t i = 0; i < s.Length(); i += kUnitLength) memcpy(s.MutableBytes() + i, kUnit, kUnitLength);
    return s;
}

// Whether text is the conversion of `units` units, unit by unit.
bool IsRepeated(const StringRef& text, const std::string& converted, uint32_t units) {
    if (text.Length() != converted.size() * units) return false;
    for (uint32_t i = 0; i < units; ++i)
        if (memcmp(text.CString() + i * converted.size(), converted.data(), converted.size()) != 0) return false;
    return true;
}

}  // namespace

// 63 MB of Shift-JIS into ISO-2022-JP and released: the plugin holds at most the one block
// of up to 1 MiB it keeps; a 70,000-byte string after it gets a block of its own size; and
// a 64 MiB conversion after that gives the right text in a record the size of its text.
TEST_F(StringHeap, ALongConversionHoldsNoMoreThanItsResult) {
    const std::string unitOut = textref::ShiftJisToIso2022Jp(kUnit);
    const long long before = g_heap.bytesHeld;
    {
        StringRef input = Units(63000000);
        StringRef output = ShiftJisToIso2022Jp(input);
        ASSERT_TRUE(IsRepeated(output, unitOut, input.Length() / kUnitLength));
        EXPECT_LE(output.Record()->capacity, output.Length() + output.Length() / 8 + 64 + 2);
    }
    EXPECT_LE(g_heap.bytesHeld - before, StringPool::kKeepAtMost + 64 * 1024) << "held after the text went";
    StringRef caption;
    caption.AssignBytes(nullptr, 70000);
    EXPECT_LE(BlockBytes(caption.Record()), 70000u + 64 * 1024) << "a block of its own size";
    EXPECT_LE(g_heap.bytesHeld - before, StringPool::kKeepAtMost + 70000 + 2 * 64 * 1024);

    StringRef input = Units(64u << 20);
    StringRef output = ShiftJisToIso2022Jp(input);
    ASSERT_TRUE(IsRepeated(output, unitOut, input.Length() / kUnitLength)) << output.Length() << " bytes";
    EXPECT_LE(output.Record()->capacity, output.Length() + output.Length() / 8 + 64 + 2);
}

// Where the heap has no room beyond the result itself (and the few bytes a converter may
// store past its end), every converter still gives its whole result: the output is counted
// first and written into a record of its size.
TEST_F(StringHeap, AConversionSucceedsWhereOnlyItsResultFits) {
    StringRef shiftJis = Units(300000);
    const std::string bytes(shiftJis.CString(), shiftJis.Length());
    const std::string isoBytes = textref::ShiftJisToIso2022Jp(bytes);
    StringRef iso;
    iso.AssignBytes(isoBytes.data(), static_cast<uint32_t>(isoBytes.size()));
    struct Case {
        const char* name;
        StringRef (*convert)(const StringRef&);
        const StringRef* input;
        std::string expected;
    } cases[] = {
        {"ShiftJisToIso2022Jp", &ShiftJisToIso2022Jp, &shiftJis, isoBytes},
        {"ShiftJisToEucJp", &ShiftJisToEucJp, &shiftJis, textref::ShiftJisToEucJp(bytes)},
        {"EucJpToShiftJis", &EucJpToShiftJis, &shiftJis, textref::EucJpToShiftJis(bytes)},
        {"Iso2022JpToShiftJis", &Iso2022JpToShiftJis, &iso, bytes},
    };
    for (const Case& c : cases) {
        for (size_t slack : {0, 1000, 40000}) {
            g_heap.refuseAbove = c.expected.size() + kRecordHeaderSize + 2 + 4 + slack;
            StringRef output = c.convert(*c.input);
            g_heap.refuseAbove = SIZE_MAX;
            EXPECT_EQ(c.expected, std::string(output.CString(), output.Length())) << c.name << " " << slack;
        }
    }
}
