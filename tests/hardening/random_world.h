// A seeded random host: each world is a fresh emulated host (a fresh load of the plugin)
// with a random host version, withheld entries, host entries, GDI creations, clip regions
// and allocations failing at random, extreme bounds and values and re-entrant event
// handlers, driven by a list of random actions over every slot, property and method of
// every class. Each action is judged as it ends, the world as a whole at its end.
#pragma once

#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

namespace hardening {

// What worlds may do to the plugin and which findings count.
struct WorldStrength {
    // The highest rate at which a world's heap refuses an allocation; 0: it never does.
    double allocationFailureRate = 0.05;
    // Drawing outside a control's bounds counts also in an action in which GDI refused a
    // clip region, in which QORAGraphicsDC failed (a popup arrow then), and in an offscreen
    // redraw of a bevel button given no graphics (which must also show what a redraw shows).
    bool judgeOutsideWhenClipRefused = true;
    bool judgePopupArrowOutsideWhenDcRefused = true;
    bool judgeBevelButtonOutsideWithoutGraphics = true;
    // Once the host has unloaded the plugin, every heap block it took is given back.
    bool judgeHeapAfterUnload = true;
    // Each world, and each candidate while minimising, runs in a process of its own, so
    // that a crash is a finding like any other.
    bool isolate = false;
};

// Everything found and judged.
WorldStrength FullStrength();
// What the suite runs: every judgment, worlds sharing their process (a fault known but not
// yet fixed would be left out here, named in the definition).
WorldStrength SuiteStrength();
// CLASSIC_RANDOM_STRENGTH: unset or "suite" the suite's strength; "full"; or a list of
// judgments to switch on over the suite's: clip, popup-dc, bevel-no-graphics (and
// "isolate": each world in a process of its own).
WorldStrength StrengthFromEnvironment();

struct Action {
    uint32_t kind;
    uint32_t a, b, c;  // choices: control, row, point kind, value kind, ...
    int32_t x, y;
    uint32_t seed;     // the faults and nested actions during this action
};

struct World {
    uint32_t seed = 0;
    double version = 2019.0;
    bool offersVersion = true;
    std::vector<std::string> withheld;
    bool guardStrings = false;
    int themeActive = -1;
    double entryFailureRate = 0;
    double gdiFailureRate = 0;
    double clipFailureRate = 0;
    double allocationFailureRate = 0;
    double reentryRate = 0;
    std::vector<Action> actions;
};

World MakeWorld(uint32_t seed, const WorldStrength& strength, size_t actionCount);
std::string Describe(const World& world);
std::string Describe(const Action& action);

struct Verdict {
    std::vector<std::string> findings;  // "kind: text"; empty when the world passed
    size_t action = 0;                  // index into the chosen list of the first finding; past it for the end
    bool Passed() const { return findings.empty(); }
    // The kind of the first finding ("outside BevelButton", "leak", "crash", ...).
    std::string Kind() const;
};

// Runs the world's chosen actions (indices into world.actions) in a fresh emulated host.
// Stops at the first action with a finding.
Verdict RunWorld(const World& world, const std::vector<size_t>& chosen, const WorldStrength& strength);

// The same in a child process of this executable (see RandomHost.Replay). The child reads
// its strength from the environment it inherits, as this process did.
Verdict RunWorldIsolated(const World& world, const std::vector<size_t>& chosen);

// Delta minimisation: a shortest sublist of `failing` for which `fails` still holds (no
// single action can be left out of the result), within `budget` runs.
std::vector<size_t> Minimise(std::vector<size_t> failing, const std::function<bool(const std::vector<size_t>&)>& fails,
                             int budget);

// "seed:i,j,k" as the replay variable holds it, and back.
std::string ReplayText(uint32_t seed, const std::vector<size_t>& chosen);
bool ParseReplay(const std::string& text, uint32_t* seed, std::vector<size_t>* chosen);

}  // namespace hardening
