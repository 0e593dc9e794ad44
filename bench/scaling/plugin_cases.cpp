// The plugin's work on the bare host, at growing sizes: a bevel button's menu rows and
// action receivers, N placed controls of every class, and captions of growing length.
// Times come from one copy of the plugin; the heap from a second, watched copy doing the
// same work once at each size.
#include "scaling/scaling_cases.h"

#include <string.h>

#include <string>
#include <vector>

#include "controls/bevel_button/bevel_button_receivers.h"
#include "controls/bevel_button/bevel_button_rows.h"
#include "harness/bare_host.h"
#include "harness/bevel_methods.h"
#include "scaling/plugin_heap.h"
#include "text/bench_clock.h"

namespace scaling {
namespace {

using namespace bevel_methods;

// Finds a method of the control's class by comparing the declaration text exactly; the first match
// wins. When no entry matches, the result is a static zeroed entry, so a caller reads null
// pointers from it and still holds a valid reference.
const MethodEntry& MethodOf(harness::BareControl& c, const char* declaration) {
    const ControlDefinition& d = c.Definition();
    for (uint32_t i = 0; i < d.methodCount; ++i)
        if (strcmp(d.methods[i].declaration, declaration) == 0) return d.methods[i];
    static const MethodEntry none = {};
    return none;
}

// The definition's table keeps methods as untyped pointers, and the cast gives them their
// signature back. F has to agree with the method in parameters, result and calling convention,
// since the compiler cannot check it here. A declaration that is not found comes back as a null
// function pointer.
template <typename F>
F Function(harness::BareControl& c, const char* declaration) {
    return reinterpret_cast<F>(const_cast<void*>(MethodOf(c, declaration).function));
}

typedef void(QORA_CALL* TextMethod)(ControlInstance, HostString);
typedef void(QORA_CALL* IndexMethod)(ControlInstance, int32_t);
typedef void(QORA_CALL* IndexTextMethod)(ControlInstance, int32_t, HostString);
typedef HostString(QORA_CALL* ListRead)(ControlInstance, int32_t);
typedef void(QORA_CALL* PlainMethod)(ControlInstance);
typedef void(QORA_CALL* ObjectMethod)(ControlInstance, HostObject);

// One bevel button with texts and receiver objects of the host's, made before the work.
struct ListWork {
    explicit ListWork(harness::BareHost& h) : host(h) {}

    // With a keeper, one receiver of its own is registered first and stays, so that the
    // receivers' list (and the steps it counts) outlives the removal of the others.
    void Place(int n, bool keeper = false) {
        // Makes all that the work will need during the untimed setup. One ListWork is placed again
        // in every timed round, so this relies on both vectors being empty, as Remove leaves them.
        button = &host.Place("BevelButton", {0, 0, 22, 60});
        for (int i = 0; i < n; ++i) {
            texts.push_back(host.NewString("Row " + std::to_string(i)));
            receivers.push_back(new harness::HostObjectRecord{harness::kObjectMagic, 1, harness::ObjectKind::Receiver,
                                                              "Receiver"});
        }
        ControlInstance instance = button->Instance();
        const ControlDefinition& d = button->Definition();
        self = instance;
        // Looking the methods up once here keeps the string comparisons of MethodOf out of the
        // timed calls.
        addRow = Function<TextMethod>(*button, kAddRow);
        removeRow = Function<IndexMethod>(*button, kRemoveRow);
        insertRow = Function<IndexTextMethod>(*button, kInsertRow);
        deleteAll = Function<PlainMethod>(*button, kDeleteAllRows);
        read = Function<ListRead>(*button, kList);
        assign = reinterpret_cast<IndexTextMethod>(const_cast<void*>(MethodOf(*button, kList).assignFunction));
        addReceiver = Function<ObjectMethod>(*button, kAddReceiver);
        removeReceiver = Function<ObjectMethod>(*button, kRemoveReceiver);
        action = d.behaviour->action;
        // The keeper sits at index n of the vector, behind the n ordinary receivers, though it is
        // the first one registered with the button. The cases use only indexes 0 to n - 1, so none
        // of them removes it.
        if (keeper) {
            receivers.push_back(new harness::HostObjectRecord{harness::kObjectMagic, 1, harness::ObjectKind::Receiver,
                                                              "Receiver"});
            addReceiver(self, receivers.back());
        }
    }
    // The steps both lists have counted so far; -1 when the button has neither.
    double Steps() {
        // The plugin's own data for a control start at an offset inside the instance that the
        // class definition gives; the counters are read straight from there.
        const auto* data = reinterpret_cast<const bevel_button::BevelButtonData*>(
            static_cast<const uint8_t*>(self) + button->Definition().instanceDataOffset);
        if (!data->rows && !data->receivers) return -1;
        // A list that is absent adds 0, so 500 steps in the rows and no receivers' list give 500.
        return (data->rows ? data->rows->steps : 0) + (data->receivers ? data->receivers->steps : 0);
    }
    void Remove() {
        // The button goes first, so that the strings and receiver records it was given outlive it.
        // Both vectors are then emptied, because the next Place appends to them and the cases
        // index from 0; old entries left in front would be used after their release.
        host.Remove(*button);
        for (HostString s : texts) host.Release(s);
        for (harness::HostObjectRecord* r : receivers) delete r;
        texts.clear();
        receivers.clear();
    }

    harness::BareHost& host;
    harness::BareControl* button = nullptr;
    ControlInstance self = nullptr;
    std::vector<HostString> texts;
    std::vector<harness::HostObjectRecord*> receivers;
    TextMethod addRow = nullptr;
    IndexMethod removeRow = nullptr;
    IndexTextMethod insertRow = nullptr;
    PlainMethod deleteAll = nullptr;
    ListRead read = nullptr;
    IndexTextMethod assign = nullptr;
    ObjectMethod addReceiver = nullptr;
    ObjectMethod removeReceiver = nullptr;
    void(QORA_CALL* action)(ControlInstance, int32_t) = nullptr;
};

struct ListCase {
    const char* what;
    const char* unit;
    // Null when the work starts on a freshly placed button; otherwise it brings the button to the
    // state the work needs, such as n rows to remove.
    void (*prepare)(ListWork&, int n);  // untimed
    void (*work)(ListWork&, int n);     // timed: n items of work
};

// Serves both as the timed work of one case and as the preparation of the cases that need n rows
// in place.
void AddRows(ListWork& w, int n) {
    for (int i = 0; i < n; ++i) w.addRow(w.self, w.texts[i]);
}
void AddReceivers(ListWork& w, int n) {
    for (int i = 0; i < n; ++i) w.addReceiver(w.self, w.receivers[i]);
}

const ListCase kListCases[] = {
    {"rows: AddRow one by one", "row", nullptr, AddRows},
    {"rows: List(i) of every row", "row", AddRows,
     [](ListWork& w, int n) {
         // Each read hands back a string that has to be released, so the time per row includes
         // that release.
         for (int i = 0; i < n; ++i) w.host.Release(w.read(w.self, i));
     }},
    {"rows: List(i) = text for every row", "row", AddRows,
     [](ListWork& w, int n) {
         // Texts are taken from the far end so that a row gets a different text from the one it
         // was added with: with 200 rows, row 0 gets "Row 199". All list sizes are even, so no row
         // meets its own text in the middle.
         for (int i = 0; i < n; ++i) w.assign(w.self, i, w.texts[n - 1 - i]);
     }},
    {"rows: RemoveRow of the last row", "row", AddRows,
     [](ListWork& w, int n) {
         // Counting down keeps the index on the last row left: with 200 rows the calls take 199,
         // 198 and so on to 0.
         for (int i = n - 1; i >= 0; --i) w.removeRow(w.self, i);
     }},
    {"rows: InsertRow at the end", "row", nullptr,
     [](ListWork& w, int n) {
         // With i rows already in, index i is the place just behind the last one.
         for (int i = 0; i < n; ++i) w.insertRow(w.self, i, w.texts[i]);
     }},
    {"rows: InsertRow at the front", "row", nullptr,
     [](ListWork& w, int n) {
         for (int i = 0; i < n; ++i) w.insertRow(w.self, 0, w.texts[i]);
     }},
    {"rows: InsertRow in the middle", "row", nullptr,
     [](ListWork& w, int n) {
         // With i rows already in, i / 2 is the middle: the sixth insert, i = 5, goes to index 2.
         for (int i = 0; i < n; ++i) w.insertRow(w.self, i / 2, w.texts[i]);
     }},
    {"rows: DeleteAllRows", "row", AddRows, [](ListWork& w, int) { w.deleteAll(w.self); }},
    {"receivers: add", "receiver", nullptr, AddReceivers},
    {"receivers: remove in the order added", "receiver", AddReceivers,
     [](ListWork& w, int n) {
         for (int i = 0; i < n; ++i) w.removeReceiver(w.self, w.receivers[i]);
     }},
    {"receivers: remove newest first", "receiver", AddReceivers,
     [](ListWork& w, int n) {
         // This reverses the order of AddReceivers, so each call takes out the newest receiver
         // left.
         for (int i = n - 1; i >= 0; --i) w.removeReceiver(w.self, w.receivers[i]);
     }},
    {"receivers: one Action telling all", "receiver", AddReceivers, [](ListWork& w, int) { w.action(w.self, 0); }},
};

// One class placed N times in a grid, drawn offscreen, clicked at each centre and removed.
struct ClassCase {
    const char* className;
    int width, height;
};

const ClassCase kClasses[] = {
    {"BevelButton", 60, 22},   {"ChasingArrows", 16, 16}, {"ProgressWheel", 16, 16},      {"LittleArrows", 13, 23},
    {"UpDownArrows", 13, 23},  {"Placard", 64, 64},       {"Separator", 64, 4},           {"PopupArrow", 10, 10},
    {"DisclosureTriangle", 18, 18}, {"ImageWell", 32, 32},
};

const int kColumns = 10;

// Lays the controls out row by row with a gap of 2 between them. For a 60 x 22 button, i = 23 is
// column 3 of row 2: left 3 * 62 = 186, top 2 * 24 = 48, right 246, bottom 70. HostRect takes top
// and left first. The 16-bit casts hold for the sizes used here; a much larger n or control could
// overflow them.
HostRect Cell(const ClassCase& k, int i) {
    const int16_t left = static_cast<int16_t>((i % kColumns) * (k.width + 2));
    const int16_t top = static_cast<int16_t>((i / kColumns) * (k.height + 2));
    return HostRect{top, left, static_cast<int16_t>(top + k.height), static_cast<int16_t>(left + k.width)};
}

// The values index the arrays of seconds, rows and names, so kPhaseNames must keep this order.
// kPhases stays last because it serves as their length.
enum Phase { kPlace, kRedraw, kClick, kDestroy, kPhases };
const char* const kPhaseNames[kPhases] = {"place", "redraw", "click", "destroy"};

// The four phases over n controls on one host; seconds per control of each.
void ClassRound(harness::BareHost& host, const ClassCase& k, int n, double seconds[kPhases]) {
    std::vector<harness::BareControl*> placed;
    // Rounds up so that a partly filled last row still gets its space: 23 controls need (23 + 9) /
    // 10 = 3 rows.
    const int rows = (n + kColumns - 1) / kColumns;
    harness::BareGraphics* graphics =
        host.NewGraphics(kColumns * (k.width + 2), rows * (k.height + 2), RGB(0x12, 0x34, 0x56));
    double t = textbench::Seconds();
    for (int i = 0; i < n; ++i) placed.push_back(&host.Place(k.className, Cell(k, i)));
    // One clock reading ends a phase and starts the next, so nothing between the phases goes
    // uncounted or is counted twice.
    double now = textbench::Seconds();
    seconds[kPlace] = (now - t) / n;
    t = now;
    for (harness::BareControl* c : placed) c->OffscreenRedraw(graphics);
    now = textbench::Seconds();
    seconds[kRedraw] = (now - t) / n;
    t = now;
    for (harness::BareControl* c : placed) {
        const BehaviourTable* b = c->Definition().behaviour;
        // The click goes to the middle of the control's cell in the grid's coordinates: the button
        // with left 186, right 246, top 48 and bottom 70 is clicked at 216, 59.
        const int32_t x = (c->bounds.left + c->bounds.right) / 2, y = (c->bounds.top + c->bounds.bottom) / 2;
        // Either handler may be null in a class's table and is then skipped, so the click time of
        // such a class covers fewer calls.
        if (b->mouseDown) b->mouseDown(c->Instance(), x, y, 0);
        if (b->mouseUp) b->mouseUp(c->Instance(), x, y);
    }
    now = textbench::Seconds();
    seconds[kClick] = (now - t) / n;
    t = now;
    // The bare host looks a control up from the front of its list: the first placed goes first.
    for (harness::BareControl* c : placed) host.Remove(*c);
    seconds[kDestroy] = (textbench::Seconds() - t) / n;
    host.ReleaseGraphics(graphics);
}

std::string Caption(int characters) {
    std::string text;
    const char word[] = "Caption &text ";
    // Repeats the 14 characters of the word, leaving out the terminating zero that sizeof counts.
    // Caption(16) is the whole word followed by "Ca".
    for (int i = 0; i < characters; ++i) text += word[i % (sizeof(word) - 1)];
    return text;
}

}  // namespace

// Takes list work, placed controls and captions in turn. Each group runs on the timed host for the
// clock and is repeated on the watched host for the heap, which keeps the cost of the heap hooks
// out of the times.
void PluginCases(harness::BareHost& timed, harness::BareHost& watched, bool heapWatched, ScalingTable& table) {
    const int listSizes[] = {200, 1000, 5000, 10000};
    for (const ListCase& k : kListCases) {
        ScalingRow row;
        row.what = k.what;
        row.unit = k.unit;
        row.heapCounted = heapWatched;
        for (int n : listSizes) {
            ListWork w(timed);
            // The budget of 400000 items would allow 2000 rounds of 200, so the limit of 60 rounds
            // applies there; at 10000 items the budget ends the rounds after 40. A fresh button is
            // placed and removed around each round.
            const double perItem = BestPerItem(
                n, 5, 60, 400000, [&] { w.Place(n); if (k.prepare) k.prepare(w, n); }, [&] { k.work(w, n); },
                [&] { w.Remove(); });
            row.sizes.push_back(n);
            row.secondsPerItem.push_back(perItem);

            // Read before the button is placed, so the held figure includes the button, its keeper
            // and the prepared lists besides what the work itself adds.
            const HeapHeld before = HeapNow();
            ListWork h(watched);
            h.Place(n, true);
            if (k.prepare) k.prepare(h, n);
            // Read after the preparation, so that its steps do not count towards the work's.
            const double stepsBefore = h.Steps();
            k.work(h, n);
            const double stepsAfter = h.Steps();  // -1: DeleteAllRows freed the list with its count
            row.stepsPerItem.push_back(stepsAfter < 0 ? -1 : (stepsAfter - stepsBefore) / n);
            // These figures are overwritten at each size, so the row ends with those of the
            // largest one. heldPer has to change along with them, since Print divides by it.
            row.held = HeapNow() - before;
            h.Remove();
            row.heldAfter = HeapNow() - before;
            row.heldPer = n;
        }
        table.Add(row);
    }

    const int controlSizes[] = {10, 50, 250};
    for (const ClassCase& k : kClasses) {
        ScalingRow rows[kPhases];
        for (int p = 0; p < kPhases; ++p) {
            rows[p].what = std::string(k.className) + ": " + kPhaseNames[p];
            rows[p].unit = "control";
            rows[p].heapCounted = heapWatched;
        }
        for (int n : controlSizes) {
            // The minimum is kept for each phase separately, so the best place and the best redraw
            // may come from different rounds.
            double best[kPhases] = {1e30, 1e30, 1e30, 1e30};
            for (int round = 0; round < 3; ++round) {
                double seconds[kPhases];
                ClassRound(timed, k, n, seconds);
                for (int p = 0; p < kPhases; ++p)
                    if (seconds[p] < best[p]) best[p] = seconds[p];
            }
            for (int p = 0; p < kPhases; ++p) {
                rows[p].sizes.push_back(n);
                rows[p].secondsPerItem.push_back(best[p]);
            }
            // What n placed controls hold, per control, once placed and once drawn.
            const HeapHeld before = HeapNow();
            std::vector<harness::BareControl*> placed;
            for (int i = 0; i < n; ++i) placed.push_back(&watched.Place(k.className, Cell(k, i)));
            const HeapHeld afterPlace = HeapNow();
            harness::BareGraphics* graphics = watched.NewGraphics(64, 64, RGB(0, 0, 0));
            for (harness::BareControl* c : placed) c->OffscreenRedraw(graphics);
            const HeapHeld afterRedraw = HeapNow();
            watched.ReleaseGraphics(graphics);
            for (harness::BareControl* c : placed) watched.Remove(*c);
            const HeapHeld afterDestroy = HeapNow();
            // The place row uses the reading from before any drawing; the other three phases share
            // the one taken after the redraw.
            const HeapHeld held[kPhases] = {afterPlace, afterRedraw, afterRedraw, afterRedraw};
            for (int p = 0; p < kPhases; ++p) {
                rows[p].held = held[p] - before;
                rows[p].heldAfter = afterDestroy - before;
                rows[p].heldPer = n;
            }
        }
        for (const ScalingRow& row : rows) table.Add(row);
    }

    // A bevel button's caption set and drawn, per character.
    ScalingRow captions;
    captions.what = "BevelButton: Caption set and drawn";
    captions.unit = "character";
    captions.heapCounted = heapWatched;
    harness::BareControl& button = timed.Place("BevelButton", {0, 0, 22, 60});
    harness::BareControl& twin = watched.Place("BevelButton", {0, 0, 22, 60});
    harness::BareGraphics* graphics = timed.NewGraphics(60, 22, RGB(0x12, 0x34, 0x56));
    harness::BareGraphics* twinGraphics = watched.NewGraphics(60, 22, RGB(0x12, 0x34, 0x56));
    // Kept until the end, because the twin goes back to this caption after each size.
    HostString oneCharacter = watched.NewString(Caption(1));
    twin.SetString("Caption", oneCharacter);
    twin.OffscreenRedraw(twinGraphics);
    // Reading only after a first caption has been set and drawn puts whatever that first use
    // allocates into the baseline, not into the growth per character.
    const HeapHeld before = HeapNow();  // with a one-character caption drawn
    for (int n = 1; n <= 256 * 1024; n *= 16) {
        HostString caption = timed.NewString(Caption(n));
        // Short captions are repeated so that a round handles at least 4096 characters and is long
        // enough to time: 4096 times for 1 character, 16 times for 256, once from 4096 up.
        const int repetitions = n >= 4096 ? 1 : 4096 / n;
        const double perItem = BestPerItem(
            static_cast<double>(n) * repetitions, 5, 40, 1 << 20, nullptr,
            [&] {
                for (int i = 0; i < repetitions; ++i) {
                    button.SetString("Caption", caption);
                    button.OffscreenRedraw(graphics);
                }
            },
            nullptr);
        timed.Release(caption);
        captions.sizes.push_back(n);
        captions.secondsPerItem.push_back(perItem);

        HostString twinCaption = watched.NewString(Caption(n));
        twin.SetString("Caption", twinCaption);
        twin.OffscreenRedraw(twinGraphics);
        captions.held = HeapNow() - before;
        watched.Release(twinCaption);
        // Returning to the caption that was drawn for the baseline makes the two readings
        // comparable: what remains in the difference is what the long caption left behind.
        twin.SetString("Caption", oneCharacter);
        twin.OffscreenRedraw(twinGraphics);
        captions.heldAfter = HeapNow() - before;
        captions.heldPer = n;
        if (n == 256 * 1024) break;
        // Makes the largest size the last step even though it is not a power of 16. After 65536
        // the next step would be 1048576, so n becomes 16384 and the loop's multiplication gives
        // 262144. The sizes are thus 1, 16, 256, 4096, 65536 and 262144.
        if (n * 16 > 256 * 1024) n = 256 * 1024 / 16;
    }
    timed.ReleaseGraphics(graphics);
    watched.ReleaseGraphics(twinGraphics);
    timed.Remove(button);
    watched.Remove(twin);
    watched.Release(oneCharacter);
    table.Add(captions);
}

}  // namespace scaling
