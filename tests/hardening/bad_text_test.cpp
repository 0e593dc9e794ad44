// Captions and menu rows of random bytes, tagged with every encoding the host may use:
// drawing and menu building must neither crash nor read past the end of a host string
// (the buffers end right before an inaccessible page).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "control_exerciser.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/common/clean_host.h"

namespace {

std::vector<uint32_t> Encodings() {
    // Every base of the code-page table, the Unicode and Japanese forms, the direct form,
    // and values nobody defined.
    std::vector<uint32_t> e = {0x000, 0x001, 0x002, 0x003, 0x004, 0x005, 0x006, 0x007, 0x015, 0x019, 0x01D,
                               0x023, 0x024, 0x025, 0x026, 0x201, 0x202, 0x203, 0x204, 0x205, 0x206, 0x207,
                               0x208, 0x209, 0x20F, 0x400, 0x405, 0x406, 0x410, 0x411, 0x412, 0x413, 0x414,
                               0x415, 0x416, 0x417, 0x418, 0x419, 0x41A, 0x41B, 0x41C, 0x41D, 0x420, 0x421,
                               0x422, 0x423, 0x500, 0x501, 0x502, 0x503, 0x504, 0x505, 0x506, 0x507, 0x508,
                               0x510, 0x631, 0xA01, 0xC01, 0xC02};
    const uint32_t more[] = {0x100,      0x101,      0x103,      0x08000100, 0x600,      0x820,
                             0x920,      0xFFFF,     0xFFFFFFFF, 0xFFFF03A4, 0xFFFF51C4, 0xFFFFFDE9,
                             0x7777,     0x12345678, 0x1FF,      0x0000FFFE, 0x04000100, 0x00010600};
    e.insert(e.end(), std::begin(more), std::end(more));
    return e;
}

// Byte strings that break decoders: random bytes, malformed UTF-8, cut multibyte
// sequences, lone escapes, odd lengths for UTF-16.
std::string Nasty(std::mt19937& random, int kind) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);
    std::string s;
    switch (kind % 9) {
    case 0:
        for (int i = length(random); i > 0; --i) s += static_cast<char>(byte(random));
        break;
    case 1:
        s = "ok\xC3";  // UTF-8 lead byte without its trail
        break;
    case 2:
        s = "\xF8\x88\x80\x80\x80\xBF\xC0\xAF\xED\xA0\x80";  // over-long, surrogate, stray trail
        break;
    case 3:
        s = "\x82\xA0\x82";  // Shift-JIS cut after a lead byte
        break;
    case 4:
        s = "\xA4\xA2\xA4";  // EUC-JP cut after a lead byte
        break;
    case 5:
        s = "\x1B$B";  // kanji mode and nothing after
        break;
    case 6:
        s = "\x1B$B\x30\x1B(";  // lone kanji byte, cut escape
        break;
    case 7:
        s = "&&&&&&&";
        break;
    default:
        for (int i = 0; i < 65536; ++i) s += static_cast<char>(byte(random));
        break;
    }
    return s;
}

TEST(BadText, RandomCaptionsAndRowsInEveryEncoding) {
    const unsigned seed = 20261222;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    harness::HostOptions options;
    options.guardStrings = true;
    harness::EmulatedHost host(options);
    hardening::QuietPlatform();
    const std::vector<uint32_t> encodings = Encodings();
    std::uniform_int_distribution<size_t> pick(0, encodings.size() - 1);
    for (const std::string& name : hardening::ClassNames(host)) {
        harness::PlacedControl& c = host.Place(name, {10, 20, 40, 120});
        c.GainedFocus();
        ControlDefinition& d = c.Definition();
        for (int round = 0; round < 40; ++round) {
            const uint32_t encoding = encodings[pick(random)];
            SCOPED_TRACE(name + " round " + std::to_string(round) + " encoding " + std::to_string(encoding));
            for (uint32_t i = 0; i < d.propertyCount; ++i) {
                const std::string type = d.properties[i].type ? d.properties[i].type : "";
                if (type != "String" && type != "string") continue;
                HostString s = host.NewString(Nasty(random, round), encoding);
                c.SetString(d.properties[i].name, s);
                host.Release(s);
            }
            for (uint32_t i = 0; i < d.methodCount; ++i) {
                const hardening::ParsedDeclaration p = hardening::ParseDeclaration(d.methods[i].declaration);
                if (p.parameterTypes.empty() || p.parameterTypes.back() != "String") continue;
                HostString s = host.NewString(Nasty(random, round + 3), encodings[pick(random)]);
                typedef void(QORA_CALL * WithText)(ControlInstance, int32_t, int32_t);
                auto f = reinterpret_cast<WithText>(d.methods[i].function);
                // A leading index argument (if any) is 0; the text comes last.
                if (p.parameterTypes.size() == 1)
                    reinterpret_cast<void(QORA_CALL*)(ControlInstance, HostString)>(f)(c.Instance(), s);
                else if (p.parameterTypes.size() == 2)
                    reinterpret_cast<void(QORA_CALL*)(ControlInstance, int32_t, HostString)>(f)(c.Instance(), 0, s);
                host.Release(s);
            }
            c.Redraw();
            harness::GraphicsObject* g = host.NewOffscreenGraphics(160, 80, 0, 0);
            c.OffscreenRedraw(g);
            host.ReleaseObject(g);
            // Opens a bevel button's menu (dismissed by the hook at once).
            c.MouseDown(30, 20, 0);
            c.MouseUp(30, 20);
        }
        host.Remove(c);
    }
    test_common::ExpectCleanHost(host);
}

}  // namespace
