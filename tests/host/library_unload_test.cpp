// A host that loads the plugin, uses it and unloads it again and again (a form designer
// does) keeps a flat heap and GDI count: what the plugin keeps for the life of the library
// (the string pool's chunks and kept block, the conversion cache) goes back at FreeLibrary.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace {

// What one load left behind once the library was unloaded: heap blocks the plugin took and
// did not give back, and GDI objects it made and did not delete (the harness counts both
// through the plugin's imports, up to and through FreeLibrary).
struct Leftover {
    long heapBlocks;
    long long heapBytes;
    size_t gdiObjects;
};

// One load: captions that take every kind of record (pooled, general heap, the kept large
// block) through the conversions, drawn, then the host goes and unloads the library.
Leftover LoadUseAndFree(const std::string& longCaption, const std::string& hugeCaption) {
    {
        harness::EmulatedHost host;
        harness::PlacedControl& c = host.Place("BevelButton", {4, 6, 40, 106});
        for (const std::string* text : {&longCaption, &hugeCaption}) {
            HostString s = host.NewString(*text, 0x920);
            c.SetString("Caption", s);
            host.Release(s);
            c.Redraw();
        }
        HostString s = host.NewString("Caf\xE9", 0x500);
        c.SetString("Caption", s);
        host.Release(s);
        c.Redraw();
        EXPECT_GT(harness::Platform().HeapBlocksHeld(), 0) << "the plugin holds its pool while loaded";
    }
    return {harness::Platform().HeapBlocksHeld(), harness::Platform().heapBytesHeld,
            harness::Platform().liveObjects.size()};
}

}  // namespace

TEST(LibraryUnload, AThousandLoadsGiveBackEveryHeapBlockAndGdiObject) {
    std::string longCaption;
    while (longCaption.size() < 400) longCaption += "Caption \xB4\xC1\xBB\xFA ";
    std::string hugeCaption;
    while (hugeCaption.size() < 100000) hugeCaption += "\xC6\xFC\xCB\xDC\xB8\xEC ";
    const DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 1000; ++i) {
        const Leftover left = LoadUseAndFree(longCaption, hugeCaption);
        // Exactly balanced: the plugin has none of the C runtime's start-up, so nothing is
        // taken at load before the harness counts (no exit list) and freed at unloading.
        ASSERT_EQ(0, left.heapBlocks) << "heap blocks the plugin kept (or freed beyond those taken) after load " << i;
        ASSERT_EQ(0, left.heapBytes) << "heap bytes the plugin kept after load " << i;
        ASSERT_EQ(0u, left.gdiObjects) << "GDI objects the plugin kept after load " << i;
    }
    EXPECT_EQ(gdiBefore, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) << "GDI objects of the process";
}

// A caption of several megabytes drawn and replaced: the plugin holds no more than before
// it, beside the one block of up to 1 MiB its pool keeps for the next long conversion; a
// 70,000-byte caption after it does not take that block; the long caption drawn again
// converts as the first time.
TEST(LibraryUnload, ALongCaptionLeavesNoMoreThanTheKeptBlockBehind) {
    std::string longCaption;
    while (longCaption.size() < 3000000) longCaption += "Caption \xB4\xC1\xBB\xFA\xC6\xFC\xCB\xDC ";
    harness::EmulatedHost host;
    harness::PlacedControl& c = host.Place("BevelButton", {4, 6, 40, 106});
    auto show = [&](const std::string& text) {
        HostString s = host.NewString(text, 0x920);
        c.SetString("Caption", s);
        host.Release(s);
        c.Redraw();
    };
    const long long kept = 1 << 20;
    show("Caf\xB4\xC1");
    const long long before = harness::Platform().heapBytesHeld;
    show(longCaption);
    const long long drawn = harness::Platform().heapBytesHeld;
    // The caption's copy and its UTF-16 form in the conversion cache, each about its size.
    const long long units = 2 * 13 * static_cast<long long>(longCaption.size()) / 17;
    EXPECT_GT(drawn - before, units);
    EXPECT_LT(drawn - before, static_cast<long long>(longCaption.size()) + units + units / 8 + kept);
    show("Caf\xB4\xC1");
    EXPECT_LE(harness::Platform().heapBytesHeld - before, kept + 64 * 1024) << "held once the caption went";
    show(std::string(70000, 'x') + "\xB4\xC1");
    EXPECT_LE(harness::Platform().heapBytesHeld - before, kept + 4 * 70000 + 64 * 1024);
    show(longCaption);
    const long long again = harness::Platform().heapBytesHeld;
    EXPECT_LE(drawn - kept, again) << "the same caption converted again";
    EXPECT_LE(again, drawn + kept);
}
