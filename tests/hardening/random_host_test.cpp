// The seeded random host (random_world.h) over a few hundred worlds. A failing world is
// reported with its seed and a shortest list of its actions that still fails the same way.
//   CLASSIC_RANDOM_SEED     the first world's seed (1)
//   CLASSIC_RANDOM_WORLDS   how many worlds (300)
//   CLASSIC_RANDOM_ACTIONS  actions per world (60)
//   CLASSIC_RANDOM_STRENGTH suite (the default: every judgment, worlds sharing a process), full
//                           (everything, each world in a process of its own), or a list of
//                           judgments to switch on: clip,popup-dc,bevel-no-graphics
//   CLASSIC_RANDOM_REPLAY   seed:i,j,k - RandomHost.Replay runs those actions of that world
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "random_world.h"

namespace {

uint32_t Setting(const char* name, uint32_t fallback) {
    const char* text = getenv(name);
    return text && *text ? static_cast<uint32_t>(strtoul(text, nullptr, 10)) : fallback;
}

size_t ActionsPerWorld() { return Setting("CLASSIC_RANDOM_ACTIONS", 60); }

hardening::Verdict RunAsConfigured(const hardening::World& world, const std::vector<size_t>& chosen,
                       const hardening::WorldStrength& strength) {
    return strength.isolate ? hardening::RunWorldIsolated(world, chosen)
                            : hardening::RunWorld(world, chosen, strength);
}

std::string Report(const hardening::World& world, const hardening::Verdict& verdict, const std::vector<size_t>& chosen) {
    std::string text = "world " + hardening::Describe(world) + "\n  " + verdict.findings.front() + "\n";
    text += "  shortest action list that reproduces it (" + std::to_string(chosen.size()) + " of " +
            std::to_string(world.actions.size()) + "):\n";
    if (chosen.empty()) text += "    none: found at registration or in the warm-up before the first action\n";
    for (size_t i : chosen) text += "    [" + std::to_string(i) + "] " + hardening::Describe(world.actions[i]) + "\n";
    text += "  replay: CLASSIC_RANDOM_REPLAY=" + hardening::ReplayText(world.seed, chosen) +
            " CLASSIC_RANDOM_ACTIONS=" + std::to_string(world.actions.size()) + " --gtest_filter=RandomHost.Replay\n";
    return text;
}

TEST(RandomHost, Worlds) {
    if (getenv("CLASSIC_RANDOM_REPLAY")) GTEST_SKIP() << "replaying one world";
    const hardening::WorldStrength strength = hardening::StrengthFromEnvironment();
    const uint32_t first = Setting("CLASSIC_RANDOM_SEED", 1);
    const uint32_t count = Setting("CLASSIC_RANDOM_WORLDS", 300);
    std::map<std::string, std::vector<uint32_t>> seedsByKind;
    for (uint32_t seed = first; seed < first + count; ++seed) {
        const hardening::World world = hardening::MakeWorld(seed, strength, ActionsPerWorld());
        std::vector<size_t> all;
        for (size_t i = 0; i < world.actions.size(); ++i) all.push_back(i);
        const hardening::Verdict verdict = RunAsConfigured(world, all, strength);
        if (verdict.Passed()) continue;
        const std::string kind = verdict.Kind();
        seedsByKind[kind].push_back(seed);
        // The actions after the failing one play no part in it.
        std::vector<size_t> failing(all.begin(), all.begin() + std::min(all.size(), verdict.action + 1));
        const std::vector<size_t> shortest = hardening::Minimise(
            failing, [&](const std::vector<size_t>& candidate) { return RunAsConfigured(world, candidate, strength).Kind() == kind; },
            strength.isolate ? 120 : 400);
        hardening::Verdict again = RunAsConfigured(world, shortest, strength);
        if (again.Passed()) again = verdict;
        ADD_FAILURE() << Report(world, again, shortest);
    }
    const char* named = getenv("CLASSIC_RANDOM_STRENGTH");
    printf("random host: %u worlds from seed %u, %zu actions each, strength %s\n", count, first, ActionsPerWorld(),
           named && *named ? named : "suite");
    for (const auto& k : seedsByKind) {
        std::string seeds;
        for (uint32_t s : k.second) seeds += " " + std::to_string(s);
        printf("random host: %s in %zu of %u worlds, seeds%s\n", k.first.c_str(), k.second.size(), count, seeds.c_str());
    }
}

TEST(RandomHost, Replay) {
    const char* replay = getenv("CLASSIC_RANDOM_REPLAY");
    if (!replay) GTEST_SKIP() << "set CLASSIC_RANDOM_REPLAY=seed:i,j,k";
    uint32_t seed = 0;
    std::vector<size_t> chosen;
    ASSERT_TRUE(hardening::ParseReplay(replay, &seed, &chosen)) << replay;
    hardening::WorldStrength strength = hardening::StrengthFromEnvironment();
    strength.isolate = false;
    const hardening::World world = hardening::MakeWorld(seed, strength, ActionsPerWorld());
    for (size_t i : chosen) ASSERT_LT(i, world.actions.size()) << "no such action";
    const hardening::Verdict verdict = hardening::RunWorld(world, chosen, strength);
    if (verdict.Passed()) return;
    if (const char* path = getenv("CLASSIC_RANDOM_VERDICT")) {
        if (FILE* f = fopen(path, "w")) {
            fprintf(f, "%u\n%s\n", static_cast<unsigned>(verdict.action), verdict.findings.front().c_str());
            fclose(f);
        }
    }
    for (const std::string& finding : verdict.findings) ADD_FAILURE() << finding;
}

}  // namespace
