// Long runs: a hundred thousand redraws of every class in a rich state, and as many
// caption changes with a redraw each. GDI objects, host references, the plugin's heap and
// the emulated host's own heap must stay where warm-up left them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_exerciser.h"
#include "host_heap.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/common/clean_host.h"

namespace {

const int kRedraws = 100000;
// Long enough for the host's bounded records (its log, the dead strings and graphics it
// still knows) to fill.
const int kWarmUp = static_cast<int>(harness::EmulatedHost::kLogKept) + 1000;

// The calls the platform hooks recorded for the test to read (theme calls, sleeps, key
// queries, menus) are the test's to drop; the host's own records must stay flat without it.
void DropRecordings() {
    harness::PlatformState& p = harness::Platform();
    p.themeCalls.clear();
    p.sleeps.clear();
    p.keyStateQueries.clear();
    p.menus.clear();
    p.messageBoxes.clear();
}

// Every boolean on, every integer 1, every string and picture set, rows added where the
// class has them, focus and hover given.
void MakeRich(harness::EmulatedHost& host, harness::PlacedControl& c) {
    ControlDefinition& d = c.Definition();
    for (uint32_t i = 0; i < d.propertyCount; ++i) {
        const PropertyEntry& row = d.properties[i];
        const std::string type = row.type ? row.type : "";
        if (type == "Boolean" || type == "boolean") c.SetBoolean(row.name, true);
        else if (type == "Integer" || type == "integer") c.SetInteger(row.name, 1);
        else if (type == "String" || type == "string") {
            HostString s = host.NewString("&Soak \xE6\x97\xA5\xE6\x9C\xAC");
            c.SetString(row.name, s);
            host.Release(s);
        } else if (type == "Picture") {
            HostObject p = host.NewPicture(16, 16, RGB(30, 90, 200));
            c.SetObject(row.name, p);
            host.ReleaseObject(p);
        }
    }
    for (uint32_t i = 0; i < d.methodCount; ++i) {
        const hardening::ParsedDeclaration p = hardening::ParseDeclaration(d.methods[i].declaration);
        if (p.parameterTypes.size() == 1 && p.parameterTypes[0] == "String" && p.resultType.empty()) {
            for (const char* text : {"One", "-", "Two"}) {
                HostString s = host.NewString(text);
                reinterpret_cast<void(QORA_CALL*)(ControlInstance, HostString)>(d.methods[i].function)(c.Instance(), s);
                host.Release(s);
            }
        }
    }
    c.GainedFocus();
    c.MouseEnter();
}

struct Snapshot {
    int held;
    long heapBlocks;
    long chunks;
    size_t gdi;
    long hostBlocks;
};

Snapshot Take(harness::EmulatedHost& host, const hardening::HostHeap& hostHeap) {
    return {host.TotalHeldByPlugin(), harness::Platform().HeapBlocksHeld(), harness::Platform().chunkSizedAllocations,
            harness::Platform().liveObjects.size(), hostHeap.BlocksHeld()};
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
    EXPECT_EQ(a.held, b.held) << "host references";
    EXPECT_EQ(a.heapBlocks, b.heapBlocks) << "heap blocks";
    EXPECT_EQ(a.chunks, b.chunks) << "string pool chunks";
    EXPECT_EQ(0u, b.gdi) << "GDI objects";
    EXPECT_EQ(a.hostBlocks, b.hostBlocks) << "the emulated host's own heap blocks";
}

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, HundredThousandRedraws) {
    hardening::HostHeap hostHeap;
    harness::EmulatedHost host;
    hardening::QuietPlatform();
    harness::PlacedControl& c = host.Place(GetParam(), {4, 6, 40, 106});
    MakeRich(host, c);
    harness::GraphicsObject* g = host.NewOffscreenGraphics(120, 50, 0, 0);
    for (int i = 0; i < kWarmUp; ++i) {
        c.OffscreenRedraw(g);
        host.ticks += 101;
        c.Idle();
    }
    DropRecordings();
    const Snapshot warm = Take(host, hostHeap);
    for (int i = 0; i < kRedraws; ++i) {
        c.OffscreenRedraw(g);
        if (i % 1000 == 0) {
            host.ticks += 101;
            c.Idle();
        }
    }
    DropRecordings();
    ExpectSame(warm, Take(host, hostHeap));
    EXPECT_TRUE(g->SelectionProblems().empty());
    host.ReleaseObject(g);
    host.Remove(c);
    test_common::ExpectCleanHost(host, test_common::kNoHostErrors | test_common::kReferencesGivenBack);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, Soak,
                         ::testing::Values("BevelButton", "ChasingArrows", "ProgressWheel", "LittleArrows",
                                           "UpDownArrows", "Placard", "Separator", "PopupArrow",
                                           "DisclosureTriangle", "ImageWell"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(SoakCaptions, HundredThousandConvertAndDrawCycles) {
    hardening::HostHeap hostHeap;
    harness::EmulatedHost host;
    hardening::QuietPlatform();
    harness::PlacedControl& c = host.Place("BevelButton", {4, 6, 28, 106});
    const PropertyEntry* caption = nullptr;
    for (uint32_t i = 0; i < c.Definition().propertyCount; ++i)
        if (std::string(c.Definition().properties[i].name) == "Caption") caption = &c.Definition().properties[i];
    if (!caption) GTEST_SKIP() << "the bevel button has no Caption yet";
    struct Text {
        const char* bytes;
        uint32_t encoding;
    };
    const Text texts[] = {
        {"Plain &caption", 0x600},
        {"Caf\xC3\xA9 &au lait", 0x08000100},
        {"Caf\x8E &Mac", 0x000},
        {"\x93\xFA\x96\x7B\x8C\xEA", 0xA01},        // Shift-JIS
        {"\xC6\xFC\xCB\xDC\xB8\xEC", 0x920},        // EUC-JP
        {"\x1B$BF|K\\8l\x1B(B", 0x820},            // ISO-2022-JP
        {"Windows &1252 \x80", 0x500},
    };
    harness::GraphicsObject* g = host.NewOffscreenGraphics(120, 40, 0, 0);
    Snapshot warm = {};
    for (int i = 0; i < kRedraws; ++i) {
        const Text& t = texts[i % 7];
        HostString s = host.NewString(std::string(t.bytes) + std::to_string(i % 97), t.encoding);
        c.SetString("Caption", s);
        host.Release(s);
        c.OffscreenRedraw(g);
        if (i == kWarmUp) {
            DropRecordings();
            warm = Take(host, hostHeap);
        }
    }
    DropRecordings();
    ExpectSame(warm, Take(host, hostHeap));
    host.ReleaseObject(g);
    host.Remove(c);
    EXPECT_EQ(0, host.TotalHeldByPlugin());
}

}  // namespace
