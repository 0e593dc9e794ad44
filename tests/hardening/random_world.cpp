/*
 * Turns a seed into a random world, runs chosen actions of it against an emulated host, and judges
 * after each one whether the plugin broke a rule. MakeWorld draws the host's settings and the
 * action list; a WorldRun then loads the host, warms the plugin up, performs the actions and stops
 * at the first finding. Faults come through hooks on the platform and the host, which also set
 * flags that excuse some findings. Each action carries its own fault seed, so an action meets the
 * same random stream whichever others are left out. Minimise and the replay text depend on that.
 */
#include "random_world.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "control_exerciser.h"
#include "harness/dc_state.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/value_types.h"

namespace hardening {

WorldStrength FullStrength() { return WorldStrength(); }

// As it stands this gives the same settings as FullStrength; what "full" adds in
// StrengthFromEnvironment is a process per world.
WorldStrength SuiteStrength() {
    WorldStrength s;
    // Allocations are refused as at full strength: the plugin, built without the C++
    // runtime, no longer throws std::bad_alloc out of a callback and aborts, and gives its
    // heap back when it is unloaded.

    // Drawing outside small or inverted bounds when GDI refuses the clip region, an unclipped
    // popup arrow when its first QORAGraphicsDC fails, and the bevel button's caption off its
    // place in an offscreen redraw without graphics are judged as at full strength: the
    // shared clip helper draws only what fits, the graphics lease asks for the DC once and
    // places bounds and clip regions by one origin.
    return s;
}

// Items are read left to right and compared exactly, with no trimming, so "clip, popup-dc" with a
// space switches on the clip judgment alone. An unknown word, "suite" among them, changes nothing,
// and an unset variable leaves the suite's strength.
WorldStrength StrengthFromEnvironment() {
    // "full", or the suite's strength with the listed known faults switched back on.
    WorldStrength s = SuiteStrength();
    const char* text = getenv("CLASSIC_RANDOM_STRENGTH");
    std::stringstream list(text ? text : "");
    std::string item;
    while (std::getline(list, item, ',')) {
        // Replaces the whole structure, so switches listed before "full" are overwritten by its
        // defaults, while those after it still apply.
        if (item == "full") {
            s = FullStrength();
            s.isolate = true;
        } else if (item == "clip") {
            s.judgeOutsideWhenClipRefused = true;
        } else if (item == "popup-dc") {
            s.judgePopupArrowOutsideWhenDcRefused = true;
        } else if (item == "bevel-no-graphics") {
            s.judgeBevelButtonOutsideWithoutGraphics = true;
        } else if (item == "isolate") {
            s.isolate = true;
        }
    }
    return s;
}

namespace {

// SplitMix32: small, and the same on every compiler.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 0x9E3779B9u + 0x7F4A7C15u) {}
    uint32_t Next() {
        uint32_t z = (state_ += 0x9E3779B9u);
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return z ^ (z >> 16);
    }
    // Zero is answered without drawing, so it neither divides by zero nor moves the sequence on.
    uint32_t Below(uint32_t n) { return n ? Next() % n : 0; }
    int32_t Between(int32_t lo, int32_t hi) { return lo + static_cast<int32_t>(Below(static_cast<uint32_t>(hi - lo + 1))); }
    // Compares 24 random bits with p scaled to 2^24: 0.5 passes below 8388608, and 1.0 passes for
    // every draw since the bits stay below 16777216. A rate of zero returns before drawing and
    // leaves the sequence untouched.
    bool Chance(double p) { return p > 0 && (Next() & 0xFFFFFF) < p * 0x1000000; }
    template <typename T>
    const T& Pick(const std::vector<T>& v) { return v[Below(static_cast<uint32_t>(v.size()))]; }

private:
    uint32_t state_;
};

// The order carries meaning. MakeWorld and Nested draw from kRedraw up to kHostState, so kPlace
// and kRemove must stay first and kHostState last before the count. Adding or moving a kind
// changes what existing seeds do, because the drawn number is mapped onto this list.
enum Kind : uint32_t {
    kPlace, kRemove, kRedraw, kOffscreen, kOffscreenWithoutGraphics, kClick, kMouseDown, kMouseDrag, kMouseUp,
    kMouseMove, kMouseEnter, kMouseExit, kGainedFocus, kLostFocus, kKeyDown, kOpen, kClose, kIdle,
    kSpecialBackground, kConstantChanging, kDroppedNewInstance, kStateChanged, kActionSlot, kNativeHandle,
    kAcceptFocus, kSetProperty, kGetProperty, kCallMethod, kHostState, kKindCount
};

// Indexed by Kind, in the same order. The assertion below catches a missing name but not two that
// are swapped.
const char* const kKindNames[] = {
    "Place", "Remove", "Redraw", "OffscreenRedraw", "OffscreenRedraw(no graphics)", "Click", "MouseDown",
    "MouseDrag", "MouseUp", "MouseMove", "MouseEnter", "MouseExit", "GainedFocus", "LostFocus", "KeyDown", "Open",
    "Close", "Idle", "SpecialBackground", "ConstantChanging", "DroppedNewInstance", "StateChanged", "Action",
    "NativeHandle", "AcceptFocus", "SetProperty", "GetProperty", "CallMethod", "HostState",
};
static_assert(sizeof(kKindNames) / sizeof(kKindNames[0]) == kKindCount, "a name per kind");

// Do and Describe both pick from this list modulo a literal 10, so a change in its length must be
// made in both places too. Its order decides which class a given seed places.
const char* const kClasses[] = {"BevelButton", "ChasingArrows", "ProgressWheel", "LittleArrows", "UpDownArrows",
                                "Placard", "Separator", "PopupArrow", "DisclosureTriangle", "ImageWell"};

// Watched right of and below each control on control graphics: nothing may land there.
// Offscreen graphics, with room on every side, watch the left and top too.
const int kMargin = 12;
// Offscreen graphics the world draws into.
const int kOffscreenWidth = 280;
const int kOffscreenHeight = 200;
// The colour an offscreen surface starts with. ChangedOutside takes a pixel that still has it as
// untouched, so a drawing in exactly this colour would go unnoticed.
const COLORREF kFill = RGB(0x12, 0x34, 0x56);

// Derives position and size from different bits of x and y; the unsigned casts keep the remainders
// from going negative. With x = 1234 and y = 2000, px is 34, w is 4, py is 50 and h is 7, so the
// ordinary case gives top 50, left 34, bottom 58, right 39. Eight of the twelve choices are
// special shapes and the other four are ordinary.
HostRect BoundsFor(uint32_t choice, int32_t x, int32_t y) {
    const int32_t px = static_cast<int32_t>(static_cast<uint32_t>(x) % 200);
    const int32_t py = static_cast<int32_t>(static_cast<uint32_t>(y) % 130);
    const int32_t w = static_cast<int32_t>(static_cast<uint32_t>(x >> 8) % 90);
    const int32_t h = static_cast<int32_t>(static_cast<uint32_t>(y >> 8) % 60);
    switch (choice % 12) {
        case 0: return {static_cast<int16_t>(py), static_cast<int16_t>(px), static_cast<int16_t>(py + 1), static_cast<int16_t>(px + 1)};
        case 1: return {static_cast<int16_t>(py), static_cast<int16_t>(px), static_cast<int16_t>(py), static_cast<int16_t>(px)};
        // Inverted: top and left lie beyond bottom and right, unless w or h is zero. The values of
        // the example above give {57, 38, 50, 34}.
        case 2: return {static_cast<int16_t>(py + h), static_cast<int16_t>(px + w), static_cast<int16_t>(py), static_cast<int16_t>(px)};
        case 3: return {static_cast<int16_t>(-h), static_cast<int16_t>(-w), static_cast<int16_t>(py / 4), static_cast<int16_t>(px / 4)};
        case 4: return {32760, 32760, 32767, 32767};
        // The right edge has wrapped past the 16-bit limit. As plain integers the width is -65400,
        // but in 16-bit arithmetic it comes out as 136.
        case 5: return {10, 32700, 40, -32700};
        case 6: return {-32768, -32768, -32760, -32760};
        // Tiny but not empty: 1 to 6 pixels high and 1 to 9 wide.
        case 7: return {static_cast<int16_t>(py), static_cast<int16_t>(px), static_cast<int16_t>(py + 1 + h / 10), static_cast<int16_t>(px + 1 + w / 10)};
        default: return {static_cast<int16_t>(py), static_cast<int16_t>(px), static_cast<int16_t>(py + h + 1), static_cast<int16_t>(px + w + 1)};
    }
}

// Spreads one raw number over four kinds of value: a hostile integer, a small one from 0 to 11,
// the raw bits, or one from -100 to 99. The unsigned casts make negative input usable: -1 becomes
// 3 in the second case and -5 in the last.
int32_t ValueFor(uint32_t choice, int32_t raw) {
    switch (choice % 4) {
        case 0: return HostileIntegers()[static_cast<uint32_t>(raw) % HostileIntegers().size()];
        case 1: return static_cast<int32_t>(static_cast<uint32_t>(raw) % 12);
        case 2: return raw;
        default: return static_cast<int32_t>(static_cast<uint32_t>(raw) % 200) - 100;
    }
}

struct Text {
    const char* bytes;
    uint32_t encoding;
};
// Picked by remainder in NewText, so adding or moving a row changes the text that existing seeds
// store.
const Text kTexts[] = {
    {"", 0x08000100},
    {"&Plain", 0x600},
    {"Caf\xC3\xA9 &&au lait &", 0x08000100},
    {"\xFF\xFE\xC3", 0x08000100},  // not UTF-8
    {"\x93\xFA\x96\x7B\x8C\xEA", 0xA01},
    {"\x1B$BF|K\\8l\x1B(B", 0x820},
    {"\xC6\xFC\xCB", 0x920},
    {"Mac \x8E\xA5", 0x000},
    {"odd", 0x7FFFFFFF},
    {"#constant", 0x08000100},
    {"-", 0x600},
};

// One choice in nine gives null and one a run of 300 to 3299 letters, for example 1300 when raw is
// 4000; the others take a row of kTexts. The caller holds the reference returned and has to
// release it unless it is null.
void* NewText(harness::EmulatedHost& host, uint32_t choice, int32_t raw) {
    if (choice % 9 == 0) return nullptr;
    if (choice % 9 == 1) return host.NewString(std::string(300 + static_cast<uint32_t>(raw) % 3000, 'W'));
    const Text& t = kTexts[static_cast<uint32_t>(raw) % (sizeof(kTexts) / sizeof(kTexts[0]))];
    return host.NewString(t.bytes, t.encoding);
}

// One choice in five gives null. Otherwise two base-6 digits of raw pick the dimensions
// independently: 20 is 2 + 3 * 6 and gives 5 by 16. Zero is among the sizes, so empty pictures
// occur. The caller releases what is not null.
void* NewPicture(harness::EmulatedHost& host, uint32_t choice, int32_t raw) {
    if (choice % 5 == 0) return nullptr;
    const int sizes[] = {0, 1, 5, 16, 64, 300};
    const uint32_t r = static_cast<uint32_t>(raw);
    return host.NewPicture(sizes[r % 6], sizes[(r / 6) % 6], RGB(r & 0xFF, 200, 30), static_cast<uint8_t>(r >> 12));
}

bool Is(const char* type, harness::ValueType value) { return harness::TypeOf(type) == value; }

// Pixels of `surface` changed from `before` outside the rectangle (device coordinates);
// `slack` widens it on the right and bottom.
int ChangedOutside(const harness::Surface& surface, const harness::Surface* before, COLORREF fill, int left, int top,
                   int right, int bottom, int slack) {
    // GDI may hold drawing calls back in a batch, so they are flushed before pixels are read and
    // compared.
    GdiFlush();
    int changed = 0;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x) {
            // The last two conditions make an empty or inverted rectangle cover nothing. Without
            // them a slack of 1 would turn a rectangle from 10 to 10 into a permitted column at
            // 10.
            if (x >= left && x < right + slack && y >= top && y < bottom + slack && right > left && bottom > top)
                continue;
            // With an earlier picture of the surface each pixel is compared with its own former
            // colour; without one the surface is taken to have started as plain fill.
            const COLORREF was = before ? before->Pixel(x, y) : fill;
            if (surface.Pixel(x, y) != was) ++changed;
        }
    return changed;
}

// Top, left, bottom, right: the order a HostRect is initialised in, so a reported rectangle can be
// pasted into a test as it is.
std::string BoundsText(const HostRect& b) {
    std::ostringstream s;
    s << "{" << b.top << ", " << b.left << ", " << b.bottom << ", " << b.right << "}";
    return s.str();
}

// One world being run.
class WorldRun {
public:
    // Keeps references to the world and the strength, so both must outlive the run. The world's
    // seed drives the faults met at registration; Run replaces that generator before each action.
    WorldRun(const World& world, const WorldStrength& strength) : world_(world), strength_(strength), faults_(world.seed) {}

    // Meant for one call per object: the findings, counters and cursors are not reset at its
    // start.
    Verdict Run(const std::vector<size_t>& chosen);

private:
    void InstallFaults();
    void WarmUp();
    void Do(const Action& action, int depth);
    void DoOn(harness::PlacedControl& c, const Action& action, int depth);
    void Nested();
    harness::PlacedControl* Live(uint32_t choice);
    void Judge(const std::string& where);
    void JudgeEnd();
    void JudgeOutside(const std::string& className, int changed, const std::string& where);
    void Find(const std::string& finding) { findings_.push_back(finding); }
    bool CountsReferences() const;
    int32_t PointX(harness::PlacedControl& c, uint32_t kind, int32_t raw);
    int32_t PointY(harness::PlacedControl& c, uint32_t kind, int32_t raw);
    void Offscreen(harness::PlacedControl& c, const Action& action);
    void OffscreenWithoutGraphics(harness::PlacedControl& c);

    const World& world_;
    const WorldStrength& strength_;
    std::unique_ptr<harness::EmulatedHost> host_;
    // The controls placed and not yet removed, oldest first. Actions choose by position in this
    // list, so its order is part of what makes a replay repeat.
    std::vector<harness::PlacedControl*> live_;
    // Decides each injected fault as well as whether a nested handler runs and what it does, so
    // any extra draw changes the rest of the current action.
    Random faults_;
    // Set only while the plugin registers and while an action runs. The hooks test it before
    // drawing, so warm-up, judging and unloading meet no injected faults and use up no fault
    // draws.
    bool faultsOn_ = false;
    // What happened during the current action, for the findings it excuses.
    bool clipRefused_ = false;
    bool dcRefused_ = false;
    bool withoutGraphics_ = false;
    bool boundsUnknown_ = false;  // GetControlBounds failed: where the control draws is open
    bool originFailed_ = false;   // QORAGetGraphicsOrigin failed: the bounds are not shifted
    bool anyFault_ = false;       // anything at all refused or failed
    int controlGraphicsReleased_ = 0;
    int controlGraphicsAsked_ = 0;  // QORAGetControlGraphics calls, answered or not
    // This and the two below are cursors into logs that only grow during a run: Judge reports what
    // lies beyond them and moves them on, so one entry gives one finding.
    size_t errorsSeen_ = 0;
    size_t nullDcSeen_ = 0;
    size_t gdiErrorsSeen_ = 0;
    long heapBaseline_ = 0;
    long chunkBaseline_ = 0;
    int nesting_ = 0;  // handlers running inside handlers
    // In the order they were found. Run starts no further action once this is not empty, and the
    // first entry names the verdict's kind.
    std::vector<std::string> findings_;
};

// With a lock or unlock entry withheld, the counts are uneven by the world's design, so Judge and
// JudgeEnd drop the judgments that rest on them.
bool WorldRun::CountsReferences() const {
    for (const std::string& w : world_.withheld)
        if (w == "QORALockObject" || w == "QORAUnlockObject" || w == "QORALockString" || w == "QORAUnlockString")
            return false;
    return true;
}

// The hooks capture this object and sit in platform state that outlives it, so Run has to clear
// them before it returns.
void WorldRun::InstallFaults() {
    harness::PlatformState& p = harness::Platform();
    p.failCreate = [this](const char* kind) {
        if (!faultsOn_) return false;
        // Regions have a rate and a flag of their own because a refused clip region may excuse
        // drawing outside the bounds, which a refused pen or brush does not.
        const bool region = std::string(kind) == "region";
        const bool refused = faults_.Chance(region ? world_.clipFailureRate : world_.gdiFailureRate);
        if (refused && region) clipRefused_ = true;
        if (refused) anyFault_ = true;
        return refused;
    };
    // At rate zero the hook is cleared rather than left alone, so that one from an earlier world
    // cannot stay behind.
    if (world_.allocationFailureRate > 0)
        p.failAllocation = [this](const char*, size_t) {
            const bool refused = faultsOn_ && faults_.Chance(world_.allocationFailureRate);
            if (refused) anyFault_ = true;
            return refused;
        };
    else
        p.failAllocation = nullptr;
}

void WorldRun::WarmUp() {
    // Every class once, with a caption and a picture, so that what the plugin keeps for its
    // life (pools, caches) is taken before the heap is counted.
    for (const char* name : kClasses) {
        // A class may be absent, since registration itself ran with faults on and entries
        // withheld.
        if (!host_->Definition(name)) continue;
        harness::PlacedControl& c = host_->Place(name, {10, 10, 40, 90});
        const ControlDefinition& d = c.Definition();
        for (uint32_t i = 0; i < d.propertyCount; ++i) {
            const PropertyEntry& row = d.properties[i];
            if (Is(row.type, harness::ValueType::String)) {
                void* s = host_->NewString("Warm &up \xE6\x97\xA5");
                c.SetString(row.name, s);
                // Gives up the reference made here. Whatever the plugin still needs of the string
                // it has to hold by a reference of its own; the picture below is handled the same
                // way.
                host_->Release(s);
            } else if (Is(row.type, harness::ValueType::Picture)) {
                void* picture = host_->NewPicture(8, 8, RGB(1, 2, 3));
                c.SetObject(row.name, picture);
                host_->ReleaseObject(picture);
            }
        }
        for (uint32_t i = 0; i < d.methodCount; ++i) CallMethodOnce(*host_, c, i, 1);
        c.Redraw();
        harness::GraphicsObject* g = host_->NewOffscreenGraphics(100, 50, 0, 0);
        c.OffscreenRedraw(g);
        host_->ReleaseObject(g);
        host_->Remove(c);
    }
    host_->ClearLog();
}

// The order matters: the host is built with faults on, the platform is quietened, the hooks are
// set, and the warm-up runs before the heap is counted. Only then do actions start. Afterwards the
// hooks come off before the host goes, and the heap is looked at once more when the plugin is
// unloaded.
Verdict WorldRun::Run(const std::vector<size_t>& chosen) {
    harness::HostOptions options;
    options.version = world_.version;
    for (const std::string& w : world_.withheld) options.withheld.insert(w);
    if (!world_.offersVersion) options.withheld.insert("QORAGetQXVersion");
    options.guardStrings = world_.guardStrings;
    options.graphicsMargin = kMargin;
    // Registration meets the world's faults too.
    options.beforeEntry = [this] {
        InstallFaults();
        faultsOn_ = true;
    };
    host_.reset(new harness::EmulatedHost(options));
    faultsOn_ = false;
    QuietPlatform();
    // The clock moves only when an action moves it, so that a world runs the same each time.
    harness::Platform().clockFrozen = true;
    harness::Platform().tickCount = 100000;
    harness::Platform().forcedThemeActive = world_.themeActive;
    InstallFaults();
    harness::EmulatedHost& host = *host_;
    host.failEntry = [this](const char* entry) {
        const std::string name = entry;
        // Counted before the fault is decided, so a request that is then refused still shows that
        // the plugin asked.
        if (name == "QORAGetControlGraphics") ++controlGraphicsAsked_;
        if (!faultsOn_ || !faults_.Chance(world_.entryFailureRate)) return false;
        anyFault_ = true;
        // Three entries get a flag of their own because their failure changes where a drawing may
        // be expected to land; the others only set the general flag.
        if (name == "QORAGraphicsDC") dcRefused_ = true;
        if (name == "GetControlBounds") boundsUnknown_ = true;
        if (name == "QORAGetGraphicsOrigin") originFailed_ = true;
        return true;
    };
    host.onEvent = [this](harness::PlacedControl&, const std::string&) { Nested(); };
    host.onPerformAction = [this](void*) { Nested(); };
    // Runs as control graphics come back, while their DC can still be read: it compares the DC
    // state with the one at hand-out and looks for pixels beyond the control. Offscreen graphics
    // are left to Offscreen, which knows their origin and clipping.
    host.graphicsReleased = [this](harness::GraphicsObject& g) {
        if (g.offscreen || !g.control) return;
        ++controlGraphicsReleased_;
        if (!g.control->boundsKnown) boundsUnknown_ = true;
        const std::string name = g.control->Definition().name;
        for (const std::string& change : harness::DcStateChanges(g.initialState, harness::CaptureDcState(g.Dc())))
            Find("dc " + name + ": control graphics released with " + change);
        if (!g.before) return;
        const int w = g.bounds.right - g.bounds.left, h = g.bounds.bottom - g.bounds.top;
        // This surface begins at the control's top left corner, so the permitted area runs from 0,
        // 0 to the width and height, and the margin to the right and below must stay untouched.
        // The separator is allowed one pixel more.
        const int changed = ChangedOutside(*g.surface, g.before.get(), kFill, 0, 0, w, h, name == "Separator" ? 1 : 0);
        JudgeOutside(name, changed, "on control graphics, bounds " + BoundsText(g.bounds));
    };
    WarmUp();
    // Counted after the warm-up, so that what the plugin keeps for its life is part of the
    // baseline and not taken for a leak in JudgeEnd.
    heapBaseline_ = harness::Platform().HeapBlocksHeld();
    chunkBaseline_ = harness::Platform().chunkSizedAllocations;
    Verdict verdict;
    Judge("registration and warm-up");
    for (size_t i = 0; i < chosen.size() && findings_.empty(); ++i) {
        const Action& action = world_.actions[chosen[i]];
        // Reseeding from the action itself cuts the tie to the actions before it. Without this,
        // leaving one out while minimising would give all later actions other faults.
        faults_ = Random(action.seed);
        clipRefused_ = dcRefused_ = withoutGraphics_ = originFailed_ = anyFault_ = false;
        // Starts out true when the world withholds GetControlBounds, since the plugin then cannot
        // learn where its control lies.
        boundsUnknown_ = !host.Knows("GetControlBounds");
        faultsOn_ = true;
        Do(action, 0);
        faultsOn_ = false;
        Judge("action " + std::to_string(chosen[i]));
        // A position in the chosen list, not in the world's: with actions 4, 9 and 17 chosen, a
        // failure in 17 is reported as 2.
        verdict.action = i;
    }
    if (findings_.empty()) {
        // One past the last position stands for a finding made after the actions, during removal
        // or unloading, so a caller that keeps everything up to it keeps the whole list.
        verdict.action = chosen.size();
        JudgeEnd();
    }
    // Cleared before the host is destroyed: after a finding live_ still lists controls that go
    // with it, and a handler raised then could pick one of them.
    host.onEvent = nullptr;
    host.onPerformAction = nullptr;
    host.graphicsReleased = nullptr;
    host.failEntry = nullptr;
    host_.reset();
    // Looked at only when nothing else was found, as a run cut short by a finding has not removed
    // its controls through JudgeEnd.
    if (findings_.empty() && strength_.judgeHeapAfterUnload && harness::Platform().HeapBlocksHeld() > 0) {
        Find("leak: the plugin still holds " + std::to_string(harness::Platform().HeapBlocksHeld()) +
             " heap blocks after it was unloaded");
        verdict.action = chosen.size();
    }
    harness::Platform().failCreate = nullptr;
    harness::Platform().failAllocation = nullptr;
    verdict.findings = findings_;
    return verdict;
}

// Decides whether stray pixels count. Unknown bounds excuse them outright; a refused clip region,
// a failed DC for the popup arrow and a bevel button drawn without graphics excuse them only while
// the matching switch is off. Faults that were present but did not excuse are named in the
// finding.
void WorldRun::JudgeOutside(const std::string& name, int changed, const std::string& where) {
    if (changed == 0 || boundsUnknown_) return;
    if (clipRefused_ && !strength_.judgeOutsideWhenClipRefused) return;
    if (dcRefused_ && name == "PopupArrow" && !strength_.judgePopupArrowOutsideWhenDcRefused) return;
    if (withoutGraphics_ && name == "BevelButton" && !strength_.judgeBevelButtonOutsideWithoutGraphics) return;
    std::string why = clipRefused_ ? " (a clip region was refused)" : "";
    if (dcRefused_) why += " (QORAGraphicsDC failed)";
    if (withoutGraphics_) why += " (offscreen redraw without graphics)";
    Find("outside " + name + ": " + std::to_string(changed) + " pixels drawn outside the bounds " + where + why);
}

void WorldRun::Judge(const std::string& where) {
    harness::EmulatedHost& host = *host_;
    const bool counts = CountsReferences();
    for (; errorsSeen_ < host.Errors().size(); ++errorsSeen_) {
        const std::string& e = host.Errors()[errorsSeen_];
        // Without a lock entry the plugin cannot keep what the host hands it alive.
        if (!counts && (e.find(" of a released object") != std::string::npos ||
                        e.find(" of a dead string") != std::string::npos))
            continue;
        Find("host: " + e + " (" + where + ")");
    }
    const harness::PlatformState& p = harness::Platform();
    for (; nullDcSeen_ < p.nullDcCalls.size(); ++nullDcSeen_)
        Find("null dc: " + p.nullDcCalls[nullDcSeen_] + " (" + where + ")");
    for (; gdiErrorsSeen_ < p.gdiErrors.size(); ++gdiErrorsSeen_)
        Find("gdi: " + p.gdiErrors[gdiErrorsSeen_] + " (" + where + ")");
}

// Runs only when the actions gave no finding. All controls must be gone before anything is
// counted, since a live one rightly holds references, GDI objects and heap blocks.
void WorldRun::JudgeEnd() {
    harness::EmulatedHost& host = *host_;
    while (!live_.empty()) {
        host.Remove(*live_.back());
        live_.pop_back();
    }
    Judge("removing every control");
    const harness::PlatformState& p = harness::Platform();
    if (!p.liveObjects.empty()) {
        std::string kinds;
        for (const auto& o : p.liveObjects) kinds += " " + o.second;
        Find("leak: " + std::to_string(p.liveObjects.size()) + " GDI objects not deleted:" + kinds);
    }
    if (CountsReferences() && host.TotalHeldByPlugin() != 0)
        Find("leak: " + std::to_string(host.TotalHeldByPlugin()) + " host references still held");
    for (const std::string& t : harness::ThemeHandleProblems()) Find("leak: theme handle " + t);
    // The string pool keeps its chunks for the library's life; one first taken after the
    // warm-up (whose strings a host without string entries never converts) is no leak.
    const long held = p.HeapBlocksHeld() - heapBaseline_ - (p.chunkSizedAllocations - chunkBaseline_);
    // With 40 blocks and 2 chunks after warm-up, 41 blocks and 3 chunks at the end give 41 - 40 -
    // (3 - 2) = 0. Any other result is reported, fewer blocks than at the baseline included.
    if (held != 0) Find("leak: the plugin holds " + std::to_string(held) + " heap blocks more than after warm-up");
}

// The choice is reduced by the number alive now, so the same action can reach another control once
// an earlier one is left out: choice 7 means index 1 of three controls but index 3 of four.
harness::PlacedControl* WorldRun::Live(uint32_t choice) {
    return live_.empty() ? nullptr : live_[choice % live_.size()];
}

// PointX uses the remainder of kind by 6 and PointY the next base-6 digit, so one number covers
// all 36 pairs. Kind 20 gives x at the right edge, just outside, and y on the last row inside.
int32_t WorldRun::PointX(harness::PlacedControl& c, uint32_t kind, int32_t raw) {
    const HostRect& b = c.bounds;
    switch (kind % 6) {
        case 0: return b.left + static_cast<int32_t>(static_cast<uint32_t>(raw) % 64);
        case 1: return b.left;
        case 2: return b.right;
        case 3: return b.right - 1;
        case 4: return b.left - 1 - static_cast<int32_t>(static_cast<uint32_t>(raw) % 5);
        default: return ValueFor(raw, raw >> 4);
    }
}

int32_t WorldRun::PointY(harness::PlacedControl& c, uint32_t kind, int32_t raw) {
    const HostRect& b = c.bounds;
    switch ((kind / 6) % 6) {
        case 0: return b.top + static_cast<int32_t>(static_cast<uint32_t>(raw) % 32);
        case 1: return b.top;
        case 2: return b.bottom;
        case 3: return b.bottom - 1;
        case 4: return b.top - 1;
        default: return ValueFor(raw, raw >> 4);
    }
}

void WorldRun::Offscreen(harness::PlacedControl& c, const Action& action) {
    harness::EmulatedHost& host = *host_;
    const HostRect& b = c.bounds;
    int32_t ox = 0, oy = 0;
    switch (action.b % 3) {
        case 0: break;
        // Chosen so that a control whose class subtracts the origin lands at 20, 20 of the
        // surface, wherever its bounds are.
        case 1: ox = b.left - 20, oy = b.top - 20; break;
        default: ox = action.x % 60, oy = action.y % 60; break;
    }
    harness::GraphicsObject* g = host.NewOffscreenGraphics(kOffscreenWidth, kOffscreenHeight, ox, oy, kFill);
    // One value of c in seven gives graphics that do not report their origin; the expected place
    // below is then worked out without a shift.
    g->reportsOrigin = action.c % 7 != 0;
    if (action.c % 3 == 0) {
        HRGN clip = CreateRectRgn(action.x % 100, action.y % 100, 150 + action.x % 100, 120 + action.y % 80);
        SelectClipRgn(g->Dc(), clip);
        // SelectClipRgn works on a copy, so the region can be deleted at once while the DC stays
        // clipped.
        DeleteObject(clip);
    }
    // Taken after the host's clip is set, which makes that clip part of what the redraw has to
    // leave in place.
    const harness::DcState state = harness::CaptureDcState(g->Dc());
    if (!c.boundsKnown) boundsUnknown_ = true;
    c.OffscreenRedraw(g);
    const std::string name = c.Definition().name;
    for (const std::string& change : harness::DcStateChanges(state, harness::CaptureDcState(g->Dc())))
        Find("dc " + name + ": offscreen redraw left " + change);
    // Where the plugin maps the bounds: the bevel button and the wheels subtract the origin
    // the host reports (in 16 bits), the other classes draw at the bounds as they are.
    const bool shifts = name == "BevelButton" || name == "ChasingArrows" || name == "ProgressWheel";
    const bool reported = g->reportsOrigin && host.Knows("QORAGetGraphicsOrigin") && !originFailed_;
    const int32_t rx = shifts && reported ? ox : 0, ry = shifts && reported ? oy : 0;
    // The casts repeat the 16-bit arithmetic: a left edge of -32768 less an origin of 30 is
    // -32798, which wraps to 32738. Without them the expected rectangle would lie elsewhere than
    // the drawing.
    const int left = static_cast<int16_t>(b.left - rx), right = static_cast<int16_t>(b.right - rx);
    const int top = static_cast<int16_t>(b.top - ry), bottom = static_cast<int16_t>(b.bottom - ry);
    const int changed = ChangedOutside(*g->surface, nullptr, kFill, left, top, right, bottom, name == "Separator" ? 1 : 0);
    JudgeOutside(name, changed, "on offscreen graphics, bounds " + BoundsText(b) + " origin " + std::to_string(rx) +
                                    ", " + std::to_string(ry));
    SelectClipRgn(g->Dc(), nullptr);
    host.ReleaseObject(g);
}

// Given no graphics, the bevel button and the arrows take the control's own and draw on
// screen: what lands there is what a redraw draws. Every other class draws into the
// graphics given: it asks for none and leaves the window as it was.
void WorldRun::OffscreenWithoutGraphics(harness::PlacedControl& c) {
    withoutGraphics_ = true;
    const std::string name = c.Definition().name;
    const int released = controlGraphicsReleased_;
    // A flag set earlier in the same action, by the outer part of a nested one, already rules out
    // a fair comparison, so it is kept apart from faults met here.
    const bool faultBefore = anyFault_;
    const bool borrows = name == "BevelButton" || name == "LittleArrows" || name == "UpDownArrows";
    if (!borrows) {
        harness::Surface& window = host_->WindowSurface();
        std::vector<COLORREF> before;
        for (int y = 0; y < window.Height(); ++y)
            for (int x = 0; x < window.Width(); ++x) before.push_back(window.Pixel(x, y));
        // Compared with the count after the call, so even a request that was refused and drew
        // nothing is noticed.
        const int asked = controlGraphicsAsked_;
        c.OffscreenRedraw(nullptr);
        if (controlGraphicsAsked_ != asked) {
            Find("drawing " + name + ": an offscreen redraw given no graphics asked for control graphics");
            return;
        }
        int changed = 0;
        size_t i = 0;
        for (int y = 0; y < window.Height(); ++y)
            for (int x = 0; x < window.Width(); ++x) changed += before[i++] != window.Pixel(x, y);
        if (changed)
            Find("drawing " + name + ": an offscreen redraw given no graphics changed " + std::to_string(changed) +
                 " pixels of the window");
        return;
    }
    c.OffscreenRedraw(nullptr);
    // This first drawing only shows whether control graphics were borrowed and given back without
    // a fault. The comparison needs two more from the same background: one offscreen without
    // graphics, kept in drawn, and one plain redraw. A fault in either ends it without a verdict.
    if (controlGraphicsReleased_ == released || faultBefore || anyFault_ || boundsUnknown_) return;
    if (name == "BevelButton" && !strength_.judgeBevelButtonOutsideWithoutGraphics) return;
    // Both drawings start from the host's background, as after an erase: a focus ring
    // drawn by inversion would otherwise undo itself the second time.
    harness::Surface& window = host_->WindowSurface();
    const HostRect b = c.bounds;
    const COLORREF background = host_->Options().windowBackground;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) window.SetPixelValue(x, y, background);
    c.OffscreenRedraw(nullptr);
    if (controlGraphicsReleased_ == released || anyFault_) return;
    std::vector<COLORREF> drawn;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) drawn.push_back(window.Pixel(x, y));
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) window.SetPixelValue(x, y, background);
    c.Redraw();
    if (anyFault_) return;
    int differing = 0;
    size_t i = 0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) differing += drawn[i++] != window.Pixel(x, y);
    if (differing)
        Find("drawing " + name + ": an offscreen redraw given no graphics differs from a redraw in " +
             std::to_string(differing) + " pixels, bounds " + BoundsText(b));
}

// Runs inside a callback of the plugin, at most two handlers deep, so handlers cannot nest without
// end. Placing and removing are left out, which keeps the controls of the calls in progress alive.
void WorldRun::Nested() {
    if (nesting_ >= 2 || live_.empty() || !faults_.Chance(world_.reentryRate)) return;
    // A handler of the user's: any action but placing and removing, on any control.
    Action nested;
    nested.kind = kRedraw + faults_.Below(kHostState - kRedraw + 1);
    nested.a = faults_.Next();
    nested.b = faults_.Next();
    nested.c = faults_.Next();
    nested.x = static_cast<int32_t>(faults_.Next());
    nested.y = static_cast<int32_t>(faults_.Next());
    // Not used: Do does not reseed, so a nested action goes on drawing from the stream of the
    // action around it.
    nested.seed = 0;
    ++nesting_;
    Do(nested, nesting_);
    --nesting_;
}

void WorldRun::Do(const Action& action, int depth) {
    harness::EmulatedHost& host = *host_;
    if (action.kind == kPlace) {
        // With six controls alive a further placement does nothing, and the action still counts as
        // performed.
        if (live_.size() >= 6) return;
        const char* name = kClasses[action.a % 10];
        if (!host.Definition(name)) return;
        harness::PlacedControl& c = host.Place(name, BoundsFor(action.b, action.x, action.y));
        live_.push_back(&c);
        c.enabled = action.c % 5 != 0;
        // The user's handlers: some answer true or nonsense, some are not there.
        const ControlDefinition& d = c.Definition();
        for (uint32_t i = 0; i < d.eventCount; ++i) {
            const hardening::ParsedDeclaration p = ParseDeclaration(d.events[i].declaration);
            // Three bits of c per event, starting over after ten so that the shift stays at 27 or
            // less. With c = 0x11 the first event reads 1 and answers 1, the second reads 2 and
            // answers -1, and the rest read 0 and are detached.
            const uint32_t r = (action.c >> (3 * (i % 10))) & 7;
            if (r == 0) c.Detach(p.name);
            else if (r <= 2) c.SetEventResult(p.name, r == 1 ? 1 : -1);
        }
        return;
    }
    harness::PlacedControl* c = Live(action.a);
    if (!c) return;
    if (action.kind == kRemove) {
        // Taken off the list before the removal, so a handler raised while the control is closing
        // cannot choose it.
        live_.erase(std::find(live_.begin(), live_.end(), c));
        host.Remove(*c);
        return;
    }
    DoOn(*c, action, depth);
}

void WorldRun::DoOn(harness::PlacedControl& c, const Action& action, int depth) {
    harness::EmulatedHost& host = *host_;
    const ControlDefinition& d = c.Definition();
    const int32_t x = PointX(c, action.b, action.x), y = PointY(c, action.b, action.y);
    switch (action.kind) {
        case kRedraw: c.Redraw(); break;
        case kOffscreen: Offscreen(c, action); break;
        case kOffscreenWithoutGraphics: OffscreenWithoutGraphics(c); break;
        // A whole gesture: a press, up to three drags and a release, which falls on the pressed
        // point unless c is a multiple of 3. With c = 5 there is one drag and the release is where
        // the press was.
        case kClick: {
            c.MouseDown(x, y, static_cast<int32_t>(action.c & 0xF));
            const uint32_t drags = action.c % 4;
            for (uint32_t i = 0; i < drags; ++i) c.MouseDrag(PointX(c, action.c >> (4 + i), action.y), y);
            c.MouseUp(action.c % 3 ? x : PointX(c, action.c >> 8, action.x), y);
            break;
        }
        case kMouseDown: c.MouseDown(x, y, ValueFor(action.c, action.c >> 2)); break;
        case kMouseDrag: c.MouseDrag(x, y); break;
        case kMouseUp: c.MouseUp(x, y); break;
        case kMouseMove: c.MouseMove(x, y); break;
        case kMouseEnter: c.MouseEnter(); break;
        case kMouseExit: c.MouseExit(); break;
        case kGainedFocus: c.GainedFocus(); break;
        case kLostFocus: c.LostFocus(); break;
        case kKeyDown: {
            const int32_t keys[] = {13, 32, 3, 30, 31, 28, 29, 9, 27, 65, 0, -1, 0x7FFFFFFF};
            const int32_t key = keys[action.c % 13];
            // An odd b passes the same number twice, as for a plain key; an even one makes the
            // second disagree with the first.
            c.KeyDown(key, action.b % 2 ? key : ValueFor(action.b, action.x), static_cast<int32_t>(action.y & 0xF));
            break;
        }
        case kOpen: c.Open(); break;
        case kClose: c.Close(); break;
        case kIdle:
            // In one case of four the host's ticks move by any value at all, backwards included;
            // otherwise they advance by 0 to 299. The platform's clock, frozen by Run, moves
            // forward by 0 to 499.
            host.ticks += action.c % 4 == 0 ? ValueFor(action.b, action.x) : static_cast<int32_t>(action.c % 300);
            harness::Platform().tickCount += action.c % 500;
            c.Idle();
            break;
        case kSpecialBackground: c.SpecialBackground(); break;
        case kConstantChanging: c.ConstantChanging(); break;
        case kDroppedNewInstance: c.DroppedNewInstance(); break;
        case kStateChanged: c.StateChanged(ValueFor(action.c, action.x)); break;
        case kActionSlot: c.Action(ValueFor(action.c, action.x)); break;
        case kNativeHandle: c.NativeHandle(); break;
        case kAcceptFocus: c.AcceptFocus(); break;
        case kSetProperty:
        case kGetProperty: {
            if (d.propertyCount == 0) break;
            // The remainder needs at least one property, hence the check above; methods are
            // guarded in the same way.
            const PropertyEntry& row = d.properties[action.b % d.propertyCount];
            const bool set = action.kind == kSetProperty;
            if (Is(row.type, harness::ValueType::String)) {
                if (set) {
                    void* s = NewText(host, action.c, action.x);
                    c.SetString(row.name, s);
                    if (s) host.Release(s);
                } else if (void* s = c.GetString(row.name)) {
                    ReleaseRead(host, row, s);
                }
            } else if (Is(row.type, harness::ValueType::Picture)) {
                if (set) {
                    void* picture = NewPicture(host, action.c, action.x);
                    c.SetObject(row.name, picture);
                    if (picture) host.ReleaseObject(picture);
                } else if (void* picture = c.GetObject(row.name)) {
                    host.ReleaseObject(picture);
                }
            } else if (Is(row.type, harness::ValueType::Boolean)) {
                if (!set) c.GetBoolean(row.name);
                else if (row.setter == DIRECT_ACCESS) c.Field<uint8_t>(row.param) = static_cast<uint8_t>(action.x);
                else c.SetBoolean(row.name, (action.x & 1) != 0);
            } else {
                if (set) c.SetInteger(row.name, ValueFor(action.c, action.x));
                else c.GetInteger(row.name);
            }
            if (set && (row.flags & 1) && action.y % 2) c.Redraw();  // the host redraws after the store
            break;
        }
        case kCallMethod:
            if (d.methodCount) CallMethodOnce(host, c, action.b % d.methodCount, ValueFor(action.c, action.x));
            break;
        case kHostState:
            switch (action.b % 7) {
                case 0: c.enabled = !c.enabled; break;
                case 1: c.visible = ValueFor(action.c, action.x) % 3; break;
                case 2: c.tabPanelVisible = action.c % 2; break;
                case 3: c.boundsKnown = action.c % 4 != 0; break;
                // Only for an action at the top level. A nested handler may run in the middle of a
                // drawing, and moving the control then would leave the judgment with other bounds
                // than those drawn to.
                case 4: if (depth == 0) c.bounds = BoundsFor(action.c, action.x, action.y); break;
                case 5: harness::Platform().menuChoice = static_cast<UINT>(action.c % 6); break;
                default:
                    // Keys do not pile up from earlier actions: an even c leaves none held, an odd
                    // multiple of 3 holds the left button, and other odd numbers hold Shift.
                    harness::Platform().keysDown.clear();
                    if (action.c % 2) harness::Platform().keysDown.insert(action.c % 3 ? VK_SHIFT : VK_LBUTTON);
                    break;
            }
            break;
        default: break;
    }
}

}  // namespace

// Everything comes from one generator in a fixed order, so a draw added or moved here changes the
// worlds that existing seeds stand for. The actions are drawn last, one after another, so a longer
// list of the same seed begins with the shorter one.
World MakeWorld(uint32_t seed, const WorldStrength& strength, size_t actionCount) {
    Random r(seed);
    World w;
    w.seed = seed;
    const double versions[] = {2019.0, 5.9, 5.8999, 5.5, 0.0};
    w.version = versions[r.Below(5)];
    w.offersVersion = r.Below(6) != 0;
    // The version entry is left out here because offersVersion decides about it; each other entry
    // is withheld with a chance of 6 in 100.
    for (const char* name : HostEntryNames())
        if (std::string(name) != "QORAGetQXVersion" && r.Chance(0.06)) w.withheld.push_back(name);
    w.guardStrings = r.Chance(0.5);
    w.themeActive = static_cast<int>(r.Below(3)) - 1;
    // Zero stands twice so that two worlds in five have no such faults, which leaves room for
    // failures that need no fault at all.
    const double entryRates[] = {0, 0, 0.01, 0.05, 0.3};
    const double gdiRates[] = {0, 0, 0.02, 0.1, 0.5};
    const double allocationRates[] = {0, 0.001, 0.01, 1.0};  // as parts of the strength's rate
    w.entryFailureRate = entryRates[r.Below(5)];
    w.gdiFailureRate = gdiRates[r.Below(5)];
    w.clipFailureRate = gdiRates[r.Below(5)];
    // The strength scales the rate without changing the number of draws, so a seed gives the same
    // actions at any strength.
    w.allocationFailureRate = strength.allocationFailureRate * allocationRates[r.Below(4)];
    const double reentryRates[] = {0, 0.1, 0.5};
    w.reentryRate = reentryRates[r.Below(3)];
    // Controls are placed early and often; everything else is drawn evenly.
    for (size_t i = 0; i < actionCount; ++i) {
        Action a;
        // The first three actions place a control. After that one in eight places, about one in
        // thirty of the others removes, and the rest fall evenly on the kinds from kRedraw on,
        // which start at 2.
        a.kind = i < 3 || r.Below(8) == 0 ? kPlace : (r.Below(30) == 0 ? kRemove : 2 + r.Below(kKindCount - 2));
        a.a = r.Next();
        a.b = r.Next();
        a.c = r.Next();
        a.x = static_cast<int32_t>(r.Next());
        a.y = static_cast<int32_t>(r.Next());
        a.seed = r.Next();
        w.actions.push_back(a);
    }
    return w;
}

std::string Describe(const World& w) {
    std::ostringstream s;
    s << "seed " << w.seed << ": host " << (w.offersVersion ? std::to_string(w.version) : std::string("without version"))
      << ", withheld {";
    for (size_t i = 0; i < w.withheld.size(); ++i) s << (i ? ", " : "") << w.withheld[i];
    s << "}, entries fail " << w.entryFailureRate << ", GDI " << w.gdiFailureRate << ", clip regions "
      << w.clipFailureRate << ", allocations " << w.allocationFailureRate << ", re-entry " << w.reentryRate
      << ", theme " << w.themeActive << (w.guardStrings ? ", guarded strings" : "");
    return s.str();
}

std::string Describe(const Action& a) {
    std::ostringstream s;
    s << kKindNames[a.kind < kKindCount ? a.kind : 0];
    if (a.kind == kPlace) {
        // Goes through the same table and BoundsFor as Do, so the report names what was really
        // placed; the two have to change together.
        const HostRect b = BoundsFor(a.b, a.x, a.y);
        s << " " << kClasses[a.a % 10] << " " << BoundsText(b);
    } else {
        // The control is the live one at a.a modulo the number alive then.
        s << " on live control choice " << a.a << " (b " << a.b << ", c " << a.c << ", x " << a.x << ", y " << a.y << ")";
    }
    return s.str();
}

// What stands before the first colon: "outside Placard: 12 pixels..." gives "outside Placard".
// Minimising compares these, so a finding must put its stable part before the colon and varying
// counts after it. Text without a colon is its own kind.
std::string Verdict::Kind() const {
    if (findings.empty()) return "";
    const size_t colon = findings.front().find(':');
    return findings.front().substr(0, colon);
}

Verdict RunWorld(const World& world, const std::vector<size_t>& chosen, const WorldStrength& strength) {
    WorldRun run(world, strength);
    return run.Run(chosen);
}

// Seed 7 with actions 0, 3 and 12 gives "7:0,3,12", and no actions give "7:", which ParseReplay
// reads back as an empty list.
std::string ReplayText(uint32_t seed, const std::vector<size_t>& chosen) {
    std::string text = std::to_string(seed) + ":";
    for (size_t i = 0; i < chosen.size(); ++i) text += (i ? "," : "") + std::to_string(chosen[i]);
    return text;
}

// Fails only when the colon is missing. Empty items are skipped and one that is not a number reads
// as 0; whether an index exists in the world is for the caller to check.
bool ParseReplay(const std::string& text, uint32_t* seed, std::vector<size_t>* chosen) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    *seed = static_cast<uint32_t>(strtoul(text.substr(0, colon).c_str(), nullptr, 10));
    chosen->clear();
    std::stringstream list(text.substr(colon + 1));
    std::string item;
    while (std::getline(list, item, ','))
        if (!item.empty()) chosen->push_back(static_cast<size_t>(strtoul(item.c_str(), nullptr, 10)));
    return true;
}

// Runs the world in a child of this same executable, so a crash or hang ends the child alone. The
// child rebuilds the world from its seed and the inherited environment, so the action count and
// strength set there must match those the world was made with. The replay variables belong to the
// whole process, so two such calls must not overlap.
Verdict RunWorldIsolated(const World& world, const std::vector<size_t>& chosen) {
    char exe[MAX_PATH] = {0};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    char verdictFile[MAX_PATH] = {0};
    char dir[MAX_PATH] = {0};
    GetTempPathA(MAX_PATH, dir);
    // Also creates the file, empty. A child that fails before writing its verdict leaves it so,
    // and that is told apart below.
    GetTempFileNameA(dir, "rw", 0, verdictFile);
    SetEnvironmentVariableA("CLASSIC_RANDOM_REPLAY", ReplayText(world.seed, chosen).c_str());
    SetEnvironmentVariableA("CLASSIC_RANDOM_VERDICT", verdictFile);
    std::string command = std::string("\"") + exe + "\" --gtest_filter=RandomHost.Replay";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    // The handle to NUL must be inheritable, and CreateProcessA told to inherit, or the child
    // could not use it for its output.
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    startup.hStdInput = nullptr;
    startup.hStdOutput = nul;
    startup.hStdError = nul;
    PROCESS_INFORMATION process = {};
    Verdict verdict;
    // CreateProcessA takes a writable, null-terminated buffer, hence the copy of the command.
    std::vector<char> line(command.begin(), command.end());
    line.push_back(0);
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        verdict.findings.push_back("harness: could not start " + command);
    } else {
        // A world runs in well under a second; one that runs for minutes hangs.
        const bool hung = WaitForSingleObject(process.hProcess, 120000) == WAIT_TIMEOUT;
        if (hung) TerminateProcess(process.hProcess, 0xDEAD);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        if (hung) {
            verdict.findings.push_back("hang: the world ran for two minutes");
            // Names the last action, since the one that hung is not known; a caller that cuts the
            // list after it loses nothing.
            verdict.action = chosen.empty() ? 0 : chosen.size() - 1;
        } else if (code != 0 && code != 1) {
            char text[64];
            snprintf(text, sizeof(text), "crash: exit code 0x%08lX", static_cast<unsigned long>(code));
            verdict.findings.push_back(text);
            verdict.action = chosen.empty() ? 0 : chosen.size() - 1;  // unknown: every action stays in play
        } else if (code == 1) {
            FILE* f = fopen(verdictFile, "r");
            // The child writes the index of the failing action, then its first finding.
            char index[32] = {0};
            // Only the first line of the first finding travels, cut at 1023 characters. The kind
            // stands at its beginning, so it survives the cut unless it is longer than that.
            char text[1024] = {0};
            if (f) {
                if (fgets(index, sizeof(index), f)) verdict.action = static_cast<size_t>(strtoul(index, nullptr, 10));
                if (!fgets(text, sizeof(text), f)) text[0] = 0;
                fclose(f);
            }
            std::string finding = text;
            while (!finding.empty() && (finding.back() == '\n' || finding.back() == '\r')) finding.pop_back();
            verdict.findings.push_back(finding.empty() ? std::string("failed: no verdict written") : finding);
        }
    }
    if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
    DeleteFileA(verdictFile);
    SetEnvironmentVariableA("CLASSIC_RANDOM_REPLAY", nullptr);
    SetEnvironmentVariableA("CLASSIC_RANDOM_VERDICT", nullptr);
    return verdict;
}

// Expects a list that already fails. It is replaced only by one for which the predicate also
// holds, so the result still fails however early the search ends. The budget counts calls of the
// predicate, each of which runs a world; when it is used up the list may not be the shortest.
std::vector<size_t> Minimise(std::vector<size_t> failing, const std::function<bool(const std::vector<size_t>&)>& fails,
                             int budget) {
    // ddmin: try leaving out each of n chunks; on success keep the rest and start over with
    // fewer chunks, else split finer, down to single actions.
    size_t n = 2;
    while (failing.size() >= 1 && budget > 0) {
        // Rounded up, so n chunks cover the list and the last may be short. Five actions are tried
        // in chunks of 3, then with n = 4 in chunks of 2, then with n = 5 one at a time.
        const size_t chunk = (failing.size() + n - 1) / n;
        bool reduced = false;
        for (size_t start = 0; start < failing.size() && budget > 0; start += chunk) {
            std::vector<size_t> rest(failing.begin(), failing.begin() + start);
            rest.insert(rest.end(), failing.begin() + std::min(failing.size(), start + chunk), failing.end());
            --budget;
            if (fails(rest)) {
                failing = rest;
                n = std::max<size_t>(n - 1, 2);
                reduced = true;
                // The start positions belong to the old list, so the pass begins again on the
                // shorter one.
                break;
            }
        }
        if (reduced) continue;
        // Every single action was left out in turn and none could be spared, so splitting finer
        // has nothing more to offer. A list of one has by then been tried as an empty list too.
        if (chunk <= 1) break;
        n = std::min(failing.size(), n * 2);
    }
    return failing;
}

}  // namespace hardening
