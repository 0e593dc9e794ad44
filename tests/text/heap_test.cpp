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
};
HeapLog g_heap;
void* (__cdecl* g_malloc)(size_t);
void(__cdecl* g_free)(void*);

void* __cdecl LoggedMalloc(size_t size) {
    ++g_heap.mallocs;
    g_heap.lastSize = size;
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

// The heap maps and unmaps large blocks every time: the pool keeps the last one freed above
// its threshold for the next large request, and gives it back when a larger one comes.
TEST_F(StringHeap, TheLastLargeBlockFreedServesTheNextLargeRequest) {
    const uint32_t large = StringPool::kKeepAbove + 1000;
    StringRef first;
    first.Allocate(2 * large);
    StringRecord* block = first.Record();
    g_heap = HeapLog();
    first = StringRef();
    EXPECT_NE(block, g_heap.lastFreed) << "kept, not freed (at most the block kept before goes back)";
    g_heap = HeapLog();
    StringRef second;
    second.Allocate(large);  // smaller: the kept block serves it
    EXPECT_EQ(block, second.Record());
    EXPECT_EQ(0, g_heap.mallocs);
    second = StringRef();  // back, counted at the size its holder asked for
    StringRef third;
    third.Allocate(large);
    EXPECT_EQ(block, third.Record());
    EXPECT_EQ(0, g_heap.mallocs);
    StringRef fourth;
    fourth.Allocate(large);  // the kept block is taken: a block of the heap
    EXPECT_EQ(1, g_heap.mallocs);
    StringRef small;
    small.Allocate(300);  // not large enough to keep
    g_heap = HeapLog();
    small = StringRef();
    EXPECT_EQ(1, g_heap.frees);
    third = StringRef();
    fourth = StringRef();  // replaces the kept block, which goes back to the heap
    EXPECT_EQ(2, g_heap.frees);
    EXPECT_EQ(block, g_heap.lastFreed);
}
