// BevelButton's two lists at length: menu rows and action receivers against plain models
// of what they hold, the cost of each operation counted in the steps the lists record
// (rows, entries and slots visited or moved), receivers that change the list while they
// are told, and the heap refusing the room a list needs.
#include <gtest/gtest.h>

#include <math.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_receivers.h"
#include "controls/bevel_button/bevel_button_rows.h"
#include "harness/bevel_methods.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/common/clean_host.h"

namespace {

using bevel_button::BevelButtonData;
using harness::Texts;

using namespace bevel_methods;

// Public: the cost cases drive the fixture from tables of functions.
class BevelLists : public ::testing::Test {
public:
    void TearDown() override {
        harness::Platform().failAllocation = nullptr;
        host_.onPerformAction = nullptr;
        RemoveButton();
        for (HostString s : strings_) host_.Release(s);
        for (HostObject o : objects_) host_.ReleaseObject(o);
        test_common::ExpectCleanHost(host_);
    }

    harness::PlacedControl& Button() {
        if (!button_) button_ = &host_.Place("BevelButton", {10, 20, 32, 80});
        return *button_;
    }
    void RemoveButton() {
        if (button_) host_.Remove(*button_);
        button_ = nullptr;
    }
    BevelButtonData& Data() { return Button().Field<BevelButtonData>(0); }
    uint32_t RowSteps() { return Data().rows ? Data().rows->steps : 0; }
    uint32_t ReceiverSteps() { return Data().receivers ? Data().receivers->steps : 0; }

    HostString Text(const std::string& bytes) {
        strings_.push_back(host_.NewString(bytes));
        return strings_.back();
    }
    HostObject Receiver() {
        objects_.push_back(host_.NewReceiver());
        names_[objects_.back()] = "r" + std::to_string(objects_.size());
        return objects_.back();
    }

    // The rows as the instance holds them: a separator reads "-".
    Texts Rows() {
        Texts rows;
        for (uint32_t i = 0; i < bevel_button::RowCount(&Data()); ++i) {
            const bevel_button::MenuRow& row = bevel_button::Row(Data().rows, i);
            rows.push_back(row.isSeparator ? "-" : host_.Bytes(row.text));
        }
        return rows;
    }
    std::string List(int32_t row) {
        HostString text = Button().Call<HostString>(kList, row);
        if (!text) return "<none>";
        std::string bytes = host_.Bytes(text);
        host_.Release(text);
        return bytes;
    }

    // The receivers told by one action, by the names Receiver() gave them.
    Texts Told() {
        host_.ClearLog();
        Button().Action(0);
        Texts told;
        const std::string prefix = harness::kLogPerformAction;
        for (const std::string& t : host_.LogTexts()) {
            if (t.compare(0, prefix.size(), prefix) != 0) continue;
            for (const auto& named : names_) {
                std::ostringstream address;
                address << prefix << named.first;
                if (address.str() == t) told.push_back(named.second);
            }
        }
        return told;
    }
    Texts Names(const std::list<HostObject>& receivers) {
        Texts names;
        for (HostObject r : receivers) names.push_back(names_[r]);
        return names;
    }

    harness::EmulatedHost host_;
    harness::PlacedControl* button_ = nullptr;
    std::vector<HostString> strings_;
    std::vector<HostObject> objects_;
    std::map<HostObject, std::string> names_;
};

// ---- Against models ---------------------------------------------------------------------

// Random edits, the indices often out of range, over lengths that make the list grow and
// shrink several times; the list read back whole and row by row after each burst.
TEST_F(BevelLists, RowsFollowAModelOfTheListThroughGrowingAndShrinking) {
    harness::PlacedControl& c = Button();
    std::mt19937 random(23);
    Texts model;
    int serial = 0;
    for (int burst = 0; burst < 60; ++burst) {
        // Long bursts of one leaning, so the length swings between empty and a few hundred.
        const bool growing = (burst / 6) % 2 == 0;
        for (int op = 0; op < 40; ++op) {
            const int32_t size = static_cast<int32_t>(model.size());
            const int32_t index = static_cast<int32_t>(random() % (size + 4)) - 2;
            const std::string text = "row " + std::to_string(++serial);
            switch (random() % 8) {
                case 0:
                case 1:
                    if (!growing) break;
                    c.Call<void>(kAddRow, Text(text));
                    model.push_back(text);
                    break;
                case 2:
                    if (!growing) break;
                    c.Call<void>(kAddSeparator);
                    model.push_back("-");
                    break;
                case 3:
                case 4: {
                    c.Call<void>(kInsertRow, index, Text(text));
                    const int32_t at = std::max(0, std::min(index, size));
                    model.insert(model.begin() + at, text);
                    break;
                }
                case 5:
                    if (index >= 0 && index < size && model[index] != "-") {
                        c.Assign(kList, index, Text(text));
                        model[index] = text;
                    }
                    break;
                default:
                    c.Call<void>(kRemoveRow, growing ? index : size - 1 - index / 2);
                    if (growing && index >= 0 && index < size) model.erase(model.begin() + index);
                    if (!growing && size - 1 - index / 2 >= 0 && size - 1 - index / 2 < size)
                        model.erase(model.begin() + (size - 1 - index / 2));
            }
        }
        ASSERT_EQ(model, Rows()) << "burst " << burst;
        for (int32_t i = 0; i < static_cast<int32_t>(model.size()); i += 7)
            EXPECT_EQ(model[i] == "-" ? "<none>" : model[i], List(i)) << i;
        if (Data().rows) {
            EXPECT_LE(Data().rows->count, Data().rows->capacity);
        }
    }
    // Every text the list held and lost is given back: the button holds its caption, its
    // font and one lock per text row.
    const int textRows = static_cast<int>(std::count_if(model.begin(), model.end(), [](const std::string& r) { return r != "-"; }));
    EXPECT_EQ(2 + textRows, host_.TotalHeldByPlugin());
    c.Call<void>(kDeleteAllRows);
    EXPECT_EQ(nullptr, Data().rows);
    EXPECT_EQ(2, host_.TotalHeldByPlugin());
}

// Adds and removes over a few objects, each often registered more than once; every action
// tells the registrations newest first, and a removal takes an object's newest one.
TEST_F(BevelLists, ReceiversFollowAModelOfTheList) {
    harness::PlacedControl& c = Button();
    std::vector<HostObject> pool;
    for (int i = 0; i < 6; ++i) pool.push_back(Receiver());
    std::mt19937 random(5);
    std::list<HostObject> model;  // front: told first
    for (int op = 0; op < 3000; ++op) {
        HostObject r = pool[random() % pool.size()];
        // Additions lead for a while, then removals, so the list swings between empty and
        // a few hundred entries.
        const bool adding = random() % 100 < ((op / 500) % 2 == 0 ? 70u : 30u);
        if (adding) {
            c.Call<void>(kAddReceiver, r);
            model.push_front(r);
        } else {
            c.Call<void>(kRemoveReceiver, r);
            auto it = std::find(model.begin(), model.end(), r);
            if (it != model.end()) model.erase(it);
        }
        if (op % 97 == 0) {
            ASSERT_EQ(Names(model), Told()) << "after " << op;
        }
    }
    EXPECT_EQ(Names(model), Told());
    EXPECT_EQ(model.size(), bevel_button::ReceiverCount(&Data()));
    for (HostObject r : pool)
        EXPECT_EQ(1 + std::count(model.begin(), model.end(), r), host_.ObjectRefCount(r)) << names_[r];
}

TEST_F(BevelLists, RemovalTakesTheNewestRegistrationOfTheObject) {
    harness::PlacedControl& c = Button();
    HostObject r1 = Receiver(), r2 = Receiver();
    for (HostObject r : {r1, r2, r1}) c.Call<void>(kAddReceiver, r);
    c.Call<void>(kRemoveReceiver, r1);
    EXPECT_EQ((Texts{"r2", "r1"}), Told());
    c.Call<void>(kRemoveReceiver, r1);
    c.Call<void>(kRemoveReceiver, r2);
    EXPECT_EQ(nullptr, Data().receivers) << "an empty list is freed";
    EXPECT_EQ(Texts{}, Told());
}

// ---- Cost per operation -----------------------------------------------------------------

struct GrowthCase {
    const char* what;
    // The steps the lists record over the operation done n times, on a fresh button.
    std::function<uint32_t(BevelLists&, int n)> steps;
};

// The growth exponent k of steps ~ n^k between 200 and 10,000 items, for each operation
// repeated n times over a list of n items: each must cost the same at any length (k near 1).
TEST_F(BevelLists, EveryListOperationCostsTheSameAtAnyLength) {
    auto addRows = [](BevelLists& t, int n) {
        for (int i = 0; i < n; ++i) t.Button().Call<void>(kAddRow, t.Text("x"));
    };
    auto addReceivers = [](BevelLists& t, int n, std::vector<HostObject>& added) {
        for (int i = 0; i < n; ++i) {
            added.push_back(t.Receiver());
            t.Button().Call<void>(kAddReceiver, added.back());
        }
    };
    const GrowthCase cases[] = {
        {"appending rows one by one",
         [&](BevelLists& t, int n) {
             addRows(t, n);
             return t.RowSteps();
         }},
        {"reading every row",
         [&](BevelLists& t, int n) {
             addRows(t, n);
             const uint32_t before = t.RowSteps();
             for (int i = 0; i < n; ++i) t.host_.Release(t.Button().Call<HostString>(kList, i));
             return t.RowSteps() - before;
         }},
        {"assigning every row",
         [&](BevelLists& t, int n) {
             addRows(t, n);
             const uint32_t before = t.RowSteps();
             HostString text = t.Text("y");
             for (int i = 0; i < n; ++i) t.Button().Assign(kList, i, text);
             return t.RowSteps() - before;
         }},
        {"removing rows from the end",
         [&](BevelLists& t, int n) {
             addRows(t, n);
             const uint32_t before = t.RowSteps();
             for (int i = n - 1; i >= 0; --i) t.Button().Call<void>(kRemoveRow, i);
             return t.RowSteps() - before;
         }},
        {"inserting rows at the end",
         [&](BevelLists& t, int n) {
             for (int i = 0; i < n; ++i) t.Button().Call<void>(kInsertRow, i, t.Text("x"));
             return t.RowSteps();
         }},
        // What the singly linked list did in one step each, the ring does too.
        {"inserting rows at the front",
         [&](BevelLists& t, int n) {
             for (int i = 0; i < n; ++i) t.Button().Call<void>(kInsertRow, 0, t.Text("x"));
             return t.RowSteps();
         }},
        {"removing rows from the front",
         [&](BevelLists& t, int n) {
             addRows(t, n);
             const uint32_t before = t.RowSteps();
             for (int i = 0; i < n; ++i) t.Button().Call<void>(kRemoveRow, 0);
             return t.RowSteps() - before;
         }},
        {"adding receivers",
         [&](BevelLists& t, int n) {
             std::vector<HostObject> added;
             addReceivers(t, n, added);
             return t.ReceiverSteps();
         }},
        // The last removal frees the list and its count with it: n - 1 removals.
        {"removing receivers in the order added",
         [&](BevelLists& t, int n) {
             std::vector<HostObject> added;
             addReceivers(t, n, added);
             const uint32_t before = t.ReceiverSteps();
             for (int i = 0; i < n - 1; ++i) t.Button().Call<void>(kRemoveReceiver, added[i]);
             return t.ReceiverSteps() - before;
         }},
        {"removing receivers newest first",
         [&](BevelLists& t, int n) {
             std::vector<HostObject> added;
             addReceivers(t, n, added);
             const uint32_t before = t.ReceiverSteps();
             for (int i = n - 1; i > 0; --i) t.Button().Call<void>(kRemoveReceiver, added[i]);
             return t.ReceiverSteps() - before;
         }},
        {"removing one object registered n times",
         [&](BevelLists& t, int n) {
             HostObject r = t.Receiver();
             for (int i = 0; i < n; ++i) t.Button().Call<void>(kAddReceiver, r);
             const uint32_t before = t.ReceiverSteps();
             for (int i = 0; i < n - 1; ++i) t.Button().Call<void>(kRemoveReceiver, r);
             return t.ReceiverSteps() - before;
         }},
    };
    for (const GrowthCase& k : cases) {
        uint32_t steps[2];
        const int sizes[2] = {200, 10000};
        for (int i = 0; i < 2; ++i) {
            steps[i] = k.steps(*this, sizes[i]);
            RemoveButton();
        }
        const double exponent = log(static_cast<double>(steps[1]) / steps[0]) / log(10000.0 / 200.0);
        EXPECT_LE(exponent, 1.1) << k.what << ": " << steps[0] << " steps for 200, " << steps[1] << " for 10,000";
        EXPECT_LE(steps[1], 10000u * 20) << k.what << ": at most 20 steps an item";
    }
}

// ---- Changing the list while it is told -------------------------------------------------

// A telling tells the receivers there when it began, newest first, each once: one added
// meanwhile waits for the next action, one removed meanwhile is still told, and its
// reference lasts until the telling is over.
TEST_F(BevelLists, ReceiversChangingTheListWhileToldSeeItAsItWasWhenTheTellingBegan) {
    harness::PlacedControl& c = Button();
    HostObject r1 = Receiver(), r2 = Receiver(), r3 = Receiver();
    for (HostObject r : {r1, r2, r3}) c.Call<void>(kAddReceiver, r);
    std::vector<HostObject> added;
    int refsDuringTelling = 0;
    host_.onPerformAction = [&](HostObject receiver) {
        if (receiver == r3) {
            // Enough new receivers for the list to move to larger blocks twice.
            for (int i = 0; i < 20; ++i) {
                added.push_back(Receiver());
                c.Call<void>(kAddReceiver, added.back());
            }
            c.Call<void>(kRemoveReceiver, r1);
            c.Call<void>(kRemoveReceiver, r3);
            refsDuringTelling = host_.ObjectRefCount(r1);
        }
    };
    EXPECT_EQ((Texts{"r3", "r2", "r1"}), Told());
    EXPECT_EQ(2, refsDuringTelling) << "r1 is kept while it is still to be told";
    EXPECT_EQ(1, host_.ObjectRefCount(r1));
    EXPECT_EQ(1, host_.ObjectRefCount(r3));
    host_.onPerformAction = nullptr;
    Texts expected;
    for (auto it = added.rbegin(); it != added.rend(); ++it) expected.push_back(names_[*it]);
    expected.push_back("r2");
    EXPECT_EQ(expected, Told());
}

// A receiver that presses the button again is told by both tellings; a removal during the
// inner one is told by both (it was there when each began), a removal before it by the
// outer one alone.
TEST_F(BevelLists, ATellingInsideATellingSeesTheListAsItWasWhenItBegan) {
    harness::PlacedControl& c = Button();
    HostObject r1 = Receiver(), r2 = Receiver(), r3 = Receiver();
    for (HostObject r : {r1, r2, r3}) c.Call<void>(kAddReceiver, r);
    bool pressedAgain = false;
    host_.onPerformAction = [&](HostObject receiver) {
        if (receiver == r3 && !pressedAgain) {
            pressedAgain = true;
            c.Call<void>(kRemoveReceiver, r2);  // before the inner telling
            c.Action(0);
        } else if (receiver == r3) {
            c.Call<void>(kRemoveReceiver, r1);  // during it
        }
    };
    EXPECT_EQ((Texts{"r3", "r3", "r1", "r2", "r1"}), Told());
    for (HostObject r : {r1, r2}) EXPECT_EQ(1, host_.ObjectRefCount(r));
    host_.onPerformAction = nullptr;
    EXPECT_EQ((Texts{"r3"}), Told());
}

// The Action handler that follows the receivers edits both lists; the next press sees it.
TEST_F(BevelLists, TheActionHandlerMayEditBothLists) {
    harness::PlacedControl& c = Button();
    HostObject r1 = Receiver();
    c.Call<void>(kAddReceiver, r1);
    c.Call<void>(kAddRow, Text("a"));
    host_.onEvent = [&](harness::PlacedControl&, const std::string& event) {
        if (event != "Action") return;
        c.Call<void>(kRemoveReceiver, r1);
        c.Call<void>(kDeleteAllRows);
        c.Call<void>(kAddRow, Text("b"));
    };
    EXPECT_EQ(Texts{"r1"}, Told());
    host_.onEvent = nullptr;
    EXPECT_EQ(Texts{}, Told());
    EXPECT_EQ(Texts{"b"}, Rows());
    EXPECT_EQ(1, host_.ObjectRefCount(r1));
}

// ---- Out of memory ----------------------------------------------------------------------

// A list whose block is full, with the heap refusing every request: an addition leaves the
// list as it was and takes no lock; a removal that would move the list to a smaller block
// keeps the one it has; telling the receivers asks the heap for nothing.
TEST_F(BevelLists, OutOfMemoryLeavesTheListsAsTheyWere) {
    harness::PlacedControl& c = Button();
    harness::Platform().failAllocation = [](const char*, size_t) { return true; };
    HostString text = Text("refused");
    c.Call<void>(kAddRow, text);
    HostObject refused = Receiver();
    c.Call<void>(kAddReceiver, refused);
    EXPECT_EQ(nullptr, Data().rows);
    EXPECT_EQ(nullptr, Data().receivers);
    harness::Platform().failAllocation = nullptr;

    // Fill the rows' and the receivers' first blocks.
    Texts rows;
    std::vector<HostObject> receivers;
    while (Data().rows == nullptr || Data().rows->count < Data().rows->capacity) {
        rows.push_back("row " + std::to_string(rows.size()));
        c.Call<void>(kAddRow, Text(rows.back()));
    }
    while (Data().receivers == nullptr || Data().receivers->used < Data().receivers->capacity) {
        receivers.push_back(Receiver());
        c.Call<void>(kAddReceiver, receivers.back());
    }
    int asked = 0;
    harness::Platform().failAllocation = [&asked](const char*, size_t) { return ++asked, true; };
    c.Call<void>(kAddRow, text);
    c.Call<void>(kAddSeparator);
    c.Call<void>(kInsertRow, 0, text);
    c.Call<void>(kAddReceiver, refused);
    EXPECT_EQ(4, asked);
    EXPECT_EQ(rows, Rows());
    EXPECT_EQ(1, host_.RefCount(text));
    EXPECT_EQ(1, host_.ObjectRefCount(refused));
    EXPECT_EQ(receivers.size(), bevel_button::ReceiverCount(&Data()));

    asked = 0;
    Texts told;
    for (auto it = receivers.rbegin(); it != receivers.rend(); ++it) told.push_back(names_[*it]);
    EXPECT_EQ(told, Told());
    EXPECT_EQ(0, asked) << "telling the receivers needs no memory";

    harness::Platform().failAllocation = nullptr;
    for (int i = 0; i < 60; ++i) {
        rows.push_back("more " + std::to_string(i));
        c.Call<void>(kAddRow, Text(rows.back()));
    }
    harness::Platform().failAllocation = [](const char*, size_t) { return true; };
    while (rows.size() > 1) {
        c.Call<void>(kRemoveRow, 0);
        rows.erase(rows.begin());
    }
    EXPECT_EQ(rows, Rows());
    EXPECT_EQ(rows.back(), List(0));
}

// Whatever the lists held goes back to the heap with the button.
TEST_F(BevelLists, TheListsGiveTheirBlocksBack) {
    const long held = harness::Platform().HeapBlocksHeld();
    harness::PlacedControl& c = Button();
    for (int i = 0; i < 300; ++i) {
        c.Call<void>(kAddRow, Text("row"));
        c.Call<void>(kAddReceiver, Receiver());
    }
    for (int i = 0; i < 250; ++i) c.Call<void>(kRemoveRow, 0);
    RemoveButton();
    EXPECT_EQ(held, harness::Platform().HeapBlocksHeld());
}

}  // namespace
