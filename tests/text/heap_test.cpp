// Which string records reach the C runtime's heap, seen through the test executable's own
// imports of malloc and free.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "scoped_import.h"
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
};
HeapLog g_heap;
void* (__cdecl* g_malloc)(size_t);
void(__cdecl* g_free)(void*);

void* __cdecl LoggedMalloc(size_t size) {
    ++g_heap.mallocs;
    g_heap.lastSize = size;
    if (g_heap.failures > 0) {
        --g_heap.failures;
        return nullptr;
    }
    return g_heap.fail ? nullptr : g_malloc(size);
}

void __cdecl LoggedFree(void* p) {
    ++g_heap.frees;
    g_heap.lastFreed = p;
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
