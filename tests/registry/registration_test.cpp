// Registration through the loaded plugin, the resolver requests it makes, and the method
// rows handed to old hosts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "harness/emulated_host.h"
#include "host/host_binding.h"
#include "registry/definition_builder.h"
#include "registry/registration.h"

namespace {

// The classes' order and every word of their definitions: definition_rows_test.cpp.

// The busy wheels share one behaviour table. The two arrow classes have event tables of
// their own (the host writes each class's identifiers into its table), so their callbacks
// that fire events are each class's own; every other slot is shared.
TEST(Registration, PairsShareTheirBehaviour) {
    harness::EmulatedHost host;
    EXPECT_EQ(host.Definition("ChasingArrows")->behaviour, host.Definition("ProgressWheel")->behaviour);
    const ControlDefinition* little = host.Definition("LittleArrows");
    const ControlDefinition* upDown = host.Definition("UpDownArrows");
    EXPECT_NE(little->events, upDown->events);
    EXPECT_EQ(little->behaviour->construct, upDown->behaviour->construct);
    EXPECT_EQ(little->behaviour->redraw, upDown->behaviour->redraw);
    EXPECT_NE(little->behaviour->mouseDown, upDown->behaviour->mouseDown);
}

TEST(Registration, ResolverThatKnowsNothingRegistersNothing) {
    harness::HostOptions options;
    options.knowsNoNames = true;
    harness::EmulatedHost host(options);
    EXPECT_TRUE(host.Registered().empty());
    EXPECT_TRUE(host.PluginVersions().empty());
    // The entry asked for the version entry once and looked for the registration entry.
    const auto& asked = host.ResolverRequests();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ("RegisterPluginVersion", asked.front());
    EXPECT_EQ(1, std::count(asked.begin(), asked.end(), std::string("RegisterPluginVersion")));
}

// The names the entry asks the resolver for, in order: the version entry once, then per
// definition the registration entry before the host version, each asked again while the
// host does not know it.
TEST(Registration, ResolverIsAskedInTheEntrysOrder) {
    const std::vector<std::string> bound = {"RegisterPluginVersion", "PluginRegisterControl", "QORAGetQXVersion"};
    {
        harness::EmulatedHost host;
        EXPECT_EQ(bound, host.ResolverRequests());
    }
    harness::HostOptions options;
    options.knowsNoNames = true;
    harness::EmulatedHost unknowing(options);
    std::vector<std::string> asked = {"RegisterPluginVersion"};
    for (int i = 0; i < 10; ++i) asked.insert(asked.end(), bound.begin() + 1, bound.end());
    EXPECT_EQ(asked, unknowing.ResolverRequests());
}

TEST(Registration, MissingVersionEntryStillRegisters) {
    harness::HostOptions options;
    options.withheld.insert("RegisterPluginVersion");
    harness::EmulatedHost host(options);
    EXPECT_TRUE(host.PluginVersions().empty());
    EXPECT_EQ(10u, host.Registered().size());
}

// ---- The method-table rewrite through the loaded plugin ----------------------------------

struct RowSeen {
    std::string className;
    std::string declaration;
    uintptr_t function;  // offsets into the module, comparable across loads
    uintptr_t assignFunction;
    bool operator==(const RowSeen& o) const {
        return className == o.className && declaration == o.declaration && function == o.function &&
               assignFunction == o.assignFunction;
    }
};

uintptr_t Offset(const void* address, HMODULE module) {
    return address ? reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(module) : 0;
}

// Every method row as the host reads it: three words for an old host, four for a new one.
std::vector<RowSeen> RowsAsTheHostReadsThem(const harness::EmulatedHost& host) {
    std::vector<RowSeen> rows;
    for (const ControlDefinition* d : host.Registered())
        for (uint32_t i = 0; i < d->methodCount; ++i) {
            const void* function;
            const void* assign;
            const char* declaration;
            if (host.LegacyMethodRows()) {
                const LegacyMethodEntry& row = reinterpret_cast<const LegacyMethodEntry*>(d->methods)[i];
                function = row.function, assign = row.assignFunction, declaration = row.declaration;
            } else {
                const MethodEntry& row = d->methods[i];
                function = row.function, assign = row.assignFunction, declaration = row.declaration;
            }
            rows.push_back({d->name, declaration ? declaration : "(null)", Offset(function, host.Plugin()),
                            Offset(assign, host.Plugin())});
        }
    return rows;
}

// An old host reads the same declarations and functions a new one does, row for row, even
// when the plugin can get no memory at all while it registers.
TEST(Registration, OldHostReadsEveryRowRightWhateverTheHeapSays) {
    std::vector<RowSeen> expected;
    {
        harness::EmulatedHost current;
        ASSERT_FALSE(current.LegacyMethodRows());
        expected = RowsAsTheHostReadsThem(current);
    }
    ASSERT_EQ(8u, expected.size()) << "the bevel button's rows";
    for (bool heapRefuses : {false, true})
        for (bool offersVersion : {true, false}) {
            SCOPED_TRACE(std::string(heapRefuses ? "no memory" : "memory") + (offersVersion ? ", 5.5" : ", no version"));
            harness::HostOptions options;
            options.version = 5.5;
            if (!offersVersion) options.withheld = {"QORAGetQXVersion"};
            int refused = 0;
            if (heapRefuses)
                options.beforeEntry = [&refused] {
                    harness::Platform().failAllocation = [&refused](const char*, size_t) { return ++refused, true; };
                };
            harness::EmulatedHost old(options);
            harness::Platform().failAllocation = nullptr;
            ASSERT_TRUE(old.LegacyMethodRows());
            EXPECT_EQ(expected, RowsAsTheHostReadsThem(old));
            EXPECT_EQ(0, refused) << "registration asks for no memory";
        }
}

// ---- The method-table rewrite, on a definition of the test's own ------------------------

int32_t g_version_calls = 0;
double g_reported_version = 0;
std::vector<ControlDefinition*> g_registered;
std::vector<const MethodEntry*> g_methods_seen;

double QORA_CALL FakeVersion() {
    ++g_version_calls;
    return g_reported_version;
}
void QORA_CALL FakeRegister(ControlDefinition* d) {
    g_registered.push_back(d);
    g_methods_seen.push_back(d->methods);
}
bool g_offer_version = true;
void* QORA_CALL FakeResolver(const char* name) {
    if (std::string(name) == "QORAGetQXVersion") return g_offer_version ? reinterpret_cast<void*>(FakeVersion) : nullptr;
    if (std::string(name) == "PluginRegisterControl") return reinterpret_cast<void*>(FakeRegister);
    return nullptr;
}

void QORA_CALL MethodA(ControlInstance) {}
HostString QORA_CALL MethodB(ControlInstance, int32_t) { return nullptr; }
void QORA_CALL AssignB(ControlInstance, int32_t, HostString) {}

// Built as a class builds its rows, at compile time.
constexpr MethodEntry kRows[] = {
    registry::Method("A()", MethodA),
    registry::Method("B(i As Integer) As String", MethodB, AssignB),
};
constexpr auto kMethodRows = registry::MakeMethodRows(kRows);

class MethodRewrite : public ::testing::TestWithParam<std::tuple<double, bool, bool>> {
protected:
    void SetUp() override {
        host::ForgetBindings();
        host::SetResolver(FakeResolver);
        g_registered.clear();
        g_methods_seen.clear();
        g_version_calls = 0;
    }
    void TearDown() override {
        host::SetResolver(nullptr);
        host::ForgetBindings();
    }
};

TEST_P(MethodRewrite, RowsBelow59BecomeThreeWords) {
    g_reported_version = std::get<0>(GetParam());
    g_offer_version = std::get<1>(GetParam());
    const bool rewritten = std::get<2>(GetParam());
    BehaviourTable behaviour = {};
    ControlDefinition d = {};
    d.version = 9;
    d.methods = kMethodRows.rows;
    d.methodCount = 2;
    d.behaviour = &behaviour;
    const registry::RegisteredClass entry = {&d, kMethodRows.oldHostRows};
    RegisterDefinition(entry);
    ASSERT_EQ(1u, g_registered.size());
    EXPECT_EQ(2u, d.methodCount);
    if (!rewritten) {
        EXPECT_EQ(kMethodRows.rows, d.methods);
        return;
    }
    ASSERT_EQ(reinterpret_cast<const MethodEntry*>(kMethodRows.oldHostRows), d.methods)
        << "the class's three-word rows are handed over";
    const auto* legacy = reinterpret_cast<const LegacyMethodEntry*>(d.methods);
    EXPECT_EQ(RowProc(MethodA), legacy[0].function);
    EXPECT_EQ(nullptr, legacy[0].assignFunction);
    EXPECT_STREQ("A()", legacy[0].declaration);
    EXPECT_EQ(RowProc(MethodB), legacy[1].function);
    EXPECT_EQ(RowProc(AssignB), legacy[1].assignFunction);
    EXPECT_STREQ("B(i As Integer) As String", legacy[1].declaration);
    // The entry run again finds the table in its old form and leaves it so.
    RegisterDefinition(entry);
    EXPECT_EQ(reinterpret_cast<const MethodEntry*>(kMethodRows.oldHostRows), d.methods);
    EXPECT_EQ(RowProc(MethodB), legacy[1].function);
    EXPECT_STREQ("B(i As Integer) As String", legacy[1].declaration);
}

// A class without methods hands an old host its (absent) table as it stands.
TEST_P(MethodRewrite, ClassWithoutMethodsKeepsItsEmptyTable) {
    g_reported_version = std::get<0>(GetParam());
    g_offer_version = std::get<1>(GetParam());
    BehaviourTable behaviour = {};
    ControlDefinition d = {};
    d.behaviour = &behaviour;
    RegisterDefinition({&d, nullptr});
    ASSERT_EQ(1u, g_registered.size());
    EXPECT_EQ(nullptr, d.methods);
    EXPECT_EQ(0u, d.methodCount);
}

INSTANTIATE_TEST_SUITE_P(Versions, MethodRewrite,
                         ::testing::Values(std::make_tuple(5.5, true, true), std::make_tuple(5.8999, true, true),
                                           std::make_tuple(5.9, true, false), std::make_tuple(2019.0, true, false),
                                           std::make_tuple(0.0, false, true)));

TEST_F(MethodRewrite, VersionIsReadForEveryDefinition) {
    g_reported_version = 2019.0;
    g_offer_version = true;
    RegisterAllDefinitions();
    EXPECT_EQ(10, g_version_calls);
    ASSERT_EQ(10u, g_registered.size());
}

}  // namespace
