// The C runtime refuses the plugin's allocations: the Nth request fails, or every request
// from the Nth on, over a scenario that places every class, gives it long captions and
// rows, draws it, clicks and types into it and removes it. The plugin must neither crash
// nor end the process (it is built without exceptions and imports no abort), must draw
// less rather than misuse the host, and must leave references and GDI objects balanced.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "control_exerciser.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace {

// Long enough to leave the string pool (252 bytes) and the caption's room on the stack.
std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct Caption {
    std::string bytes;
    uint32_t encoding;
};

const std::vector<Caption>& LongCaptions() {
    static const std::vector<Caption> captions = {
        {Repeated("&Long caption \xE6\x97\xA5\xE6\x9C\xAC ", 30), 0x08000100},  // UTF-8
        {Repeated("\x93\xFA\x96\x7B &Shift-JIS ", 30), 0xA01},                   // Shift-JIS
        {Repeated("\x1B$BF|K\\\x1B(B &ISO-2022-JP ", 30), 0x820},               // ISO-2022-JP
        {Repeated("Caf\x8E &Mac ", 40), 0x000},                                  // Mac Roman
    };
    return captions;
}

void SetEveryString(harness::EmulatedHost& host, harness::PlacedControl& c, const Caption& caption) {
    ControlDefinition& d = c.Definition();
    for (uint32_t i = 0; i < d.propertyCount; ++i) {
        const std::string type = d.properties[i].type ? d.properties[i].type : "";
        if (type != "String" && type != "string") continue;
        HostString s = host.NewString(caption.bytes, caption.encoding);
        c.SetString(d.properties[i].name, s);
        host.Release(s);
    }
}

// Every method taking one string and returning nothing (AddRow and the like) gets long rows
// and a separator.
void AddRows(harness::EmulatedHost& host, harness::PlacedControl& c) {
    ControlDefinition& d = c.Definition();
    for (uint32_t i = 0; i < d.methodCount; ++i) {
        const hardening::ParsedDeclaration p = hardening::ParseDeclaration(d.methods[i].declaration);
        if (p.parameterTypes.size() != 1 || p.parameterTypes[0] != "String" || !p.resultType.empty()) continue;
        for (const Caption& row : {LongCaptions()[0], Caption{"-", 0x08000100}, LongCaptions()[1]}) {
            HostString s = host.NewString(row.bytes, row.encoding);
            reinterpret_cast<void(QORA_CALL*)(ControlInstance, HostString)>(d.methods[i].function)(c.Instance(), s);
            host.Release(s);
        }
    }
}

void Scenario(harness::EmulatedHost& host) {
    hardening::QuietPlatform();
    harness::Platform().menuChoice = 1;  // the bevel button's menu answers its first row
    for (const std::string& name : hardening::ClassNames(host)) {
        harness::PlacedControl& c = host.Place(name, {10, 20, 40, 150});
        AddRows(host, c);
        harness::GraphicsObject* offscreen = host.NewOffscreenGraphics(160, 40, 10, 20);
        for (const Caption& caption : LongCaptions()) {
            SetEveryString(host, c, caption);
            c.Redraw();
            c.OffscreenRedraw(offscreen);
        }
        host.ReleaseObject(offscreen);
        c.GainedFocus();
        c.MouseEnter();
        c.MouseDown(80, 30);
        c.MouseDrag(200, 30);
        c.MouseDrag(80, 30);
        c.MouseUp(80, 30);
        c.KeyDown(32, 32);
        c.KeyDown(13, 13);
        host.ticks += 101;
        c.Idle();
        c.Redraw();
        host.Remove(c);
    }
}

// How each world refuses memory: only the Nth request, or every request from the Nth on.
enum class Refusal { Once, FromThenOn };

struct World {
    long requests = 0;    // allocation requests the plugin made
    long refused = 0;     // of which refused
    std::vector<std::string> problems;
};

// A fresh load of the plugin for each world, so that first-use caches and the string
// pool's first chunk are refused too. Registration with a current host allocates nothing;
// the refusals start once the host has loaded the plugin.
World RunWorld(long nth, Refusal refusal) {
    World world;
    {
        harness::EmulatedHost host;
        harness::Platform().failAllocation = [&world, nth, refusal](const char*, size_t) {
            const long n = ++world.requests;
            const bool refuse = refusal == Refusal::Once ? n == nth : n >= nth;
            if (refuse) ++world.refused;
            return refuse;
        };
        if (host.Registered().size() != 10u) world.problems.push_back("registered " + std::to_string(host.Registered().size()));
        Scenario(host);
        for (const std::string& e : host.Errors()) world.problems.push_back("host: " + e);
        if (host.TotalHeldByPlugin() != 0)
            world.problems.push_back(std::to_string(host.TotalHeldByPlugin()) + " host references still held");
    }
    const harness::PlatformState& p = harness::Platform();
    for (const std::string& f : p.nullDcCalls) world.problems.push_back("drew through a null DC: " + f);
    for (const std::string& e : p.gdiErrors) world.problems.push_back("gdi: " + e);
    for (const std::string& t : harness::ThemeHandleProblems()) world.problems.push_back("theme: " + t);
    if (!p.liveObjects.empty()) world.problems.push_back(std::to_string(p.liveObjects.size()) + " GDI objects not deleted");
    harness::Platform().failAllocation = nullptr;
    return world;
}

// Every N from the first request to the last the scenario makes. CTest runs this on the
// NT family and again with the narrow text path of Windows 9x.
TEST(AllocationFailure, EveryRequestRefusedOnceAndFromThenOn) {
    const World full = RunWorld(0, Refusal::Once);
    ASSERT_TRUE(full.problems.empty()) << full.problems.front();
    ASSERT_GT(full.requests, 20) << "the scenario should allocate";
    for (Refusal refusal : {Refusal::Once, Refusal::FromThenOn}) {
        for (long nth = 1; nth <= full.requests; ++nth) {
            const World world = RunWorld(nth, refusal);
            EXPECT_GE(world.refused, 1) << "request " << nth << " was never made";
            for (const std::string& problem : world.problems)
                ADD_FAILURE() << (refusal == Refusal::Once ? "only request " : "every request from ") << nth
                              << " refused: " << problem;
        }
    }
}

}  // namespace
