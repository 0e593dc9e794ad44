/*
 * Plays the host's side of one control: it owns the memory block the plugin sees as its instance
 * and calls the plugin through the tables in the control's definition. Callback wrappers test
 * their slot first and otherwise do nothing or answer zero. Property accessors find a row by name,
 * then touch the instance data directly or call the row's function; methods are found by their
 * declaration text. A failed lookup is noted on the host as an error rather than thrown. Host and
 * definition are held by reference and must outlive the control.
 */
#include "harness/placed_control.h"

#include <string.h>

namespace harness {
namespace {

// The host's header in front of the instance data; filled with a pattern so that code
// which reads outside its data sees nonsense rather than zeros.
const uint8_t kHeaderPattern = 0xCD;

// DIRECT_ACCESS marks a row whose field the host reads or writes itself at offset `param`. It has
// to be tested before the pointer is cast and called, because it is not a function.
bool IsDirect(const void* proc) { return proc == DIRECT_ACCESS; }

}  // namespace

PlacedControl::PlacedControl(EmulatedHost& host, ControlDefinition& definition, HostRect placedBounds)
    : bounds(placedBounds), host_(host), definition_(definition) {
    // Sized once and not resized later, so pointers from Instance() and Data() stay valid for the
    // control's life. The whole block is zeroed first, then the header part is overwritten; were
    // the header 16 bytes and the data 40, bytes 16 to 55 would stay zero.
    block_.assign(EmulatedHost::kInstanceDataOffset + definition.dataSize, 0);
    memset(block_.data(), kHeaderPattern, EmulatedHost::kInstanceDataOffset);
}

// Frees the block without running the destruct slot; a test that wants the callback calls
// Destruct() first.
PlacedControl::~PlacedControl() = default;

void PlacedControl::Construct() {
    // Set before the callback, so Constructed() already answers true while the plugin's
    // constructor runs; Destruct() likewise clears it before its callback.
    constructed_ = true;
    if (Behaviour().construct) Behaviour().construct(Instance());
}

void PlacedControl::Destruct() {
    constructed_ = false;
    if (Behaviour().destruct) Behaviour().destruct(Instance());
}

void PlacedControl::Redraw() {
    // Checked first so that no graphics object is made for a control that does not draw. The
    // object lives for one redraw and is released once the callback returns.
    if (!Behaviour().redraw) return;
    GraphicsObject* graphics = host_.NewControlGraphics(*this);
    Behaviour().redraw(Instance(), graphics);
    host_.ReleaseObject(graphics);
}

void PlacedControl::OffscreenRedraw(GraphicsObject* graphics) {
    if (Behaviour().offscreenRedraw) Behaviour().offscreenRedraw(Instance(), graphics);
}

bool PlacedControl::MouseDown(int32_t x, int32_t y, int32_t modifiers) {
    // The callback's integer is reduced to true for any nonzero value, and an empty slot counts as
    // "not handled". KeyDown and AcceptFocus do the same.
    return Behaviour().mouseDown ? Behaviour().mouseDown(Instance(), x, y, modifiers) != 0 : false;
}
void PlacedControl::MouseDrag(int32_t x, int32_t y) {
    if (Behaviour().mouseDrag) Behaviour().mouseDrag(Instance(), x, y);
}
void PlacedControl::MouseUp(int32_t x, int32_t y) {
    if (Behaviour().mouseUp) Behaviour().mouseUp(Instance(), x, y);
}
void PlacedControl::GainedFocus() {
    if (Behaviour().gainedFocus) Behaviour().gainedFocus(Instance());
}
void PlacedControl::LostFocus() {
    if (Behaviour().lostFocus) Behaviour().lostFocus(Instance());
}
bool PlacedControl::KeyDown(int32_t charCode, int32_t keyCode, int32_t modifiers) {
    return Behaviour().keyDown ? Behaviour().keyDown(Instance(), charCode, keyCode, modifiers) != 0 : false;
}
void PlacedControl::Open() {
    if (Behaviour().open) Behaviour().open(Instance());
}
void PlacedControl::Close() {
    if (Behaviour().close) Behaviour().close(Instance());
}
void PlacedControl::Idle() {
    if (Behaviour().idle) Behaviour().idle(Instance());
}
void PlacedControl::SpecialBackground() {
    if (Behaviour().specialBackground) Behaviour().specialBackground(Instance());
}
void PlacedControl::ConstantChanging() {
    if (Behaviour().constantChanging) Behaviour().constantChanging(Instance());
}
void PlacedControl::DroppedNewInstance() {
    if (Behaviour().droppedNewInstance) Behaviour().droppedNewInstance(Instance());
}
void PlacedControl::MouseEnter() {
    if (Behaviour().mouseEnter) Behaviour().mouseEnter(Instance());
}
void PlacedControl::MouseExit() {
    if (Behaviour().mouseExit) Behaviour().mouseExit(Instance());
}
void PlacedControl::MouseMove(int32_t x, int32_t y) {
    if (Behaviour().mouseMove) Behaviour().mouseMove(Instance(), x, y);
}
void PlacedControl::StateChanged(int32_t value) {
    if (Behaviour().stateChanged) Behaviour().stateChanged(Instance(), value);
}
void PlacedControl::Action(int32_t value) {
    if (Behaviour().action) Behaviour().action(Instance(), value);
}
int32_t PlacedControl::NativeHandle() { return Behaviour().nativeHandle ? Behaviour().nativeHandle(Instance()) : 0; }
bool PlacedControl::AcceptFocus() {
    return Behaviour().acceptFocus ? Behaviour().acceptFocus(Instance()) != 0 : false;
}

// ---- Properties ------------------------------------------------------------------------

const PropertyEntry* PlacedControl::Property(const std::string& name) const {
    // Rows without a name are skipped, the comparison is case-sensitive and the first match wins.
    for (uint32_t i = 0; i < definition_.propertyCount; ++i)
        if (definition_.properties[i].name && name == definition_.properties[i].name) return &definition_.properties[i];
    host_.NoteError("no property " + name);
    return nullptr;
}

int32_t PlacedControl::GetInteger(const std::string& name) {
    const PropertyEntry* row = Property(name);
    if (!row) return 0;
    // Direct rows use `param` as a byte offset into the instance data; function rows get the same
    // number as an argument, so one function can serve several properties.
    if (IsDirect(row->getter)) return Field<int32_t>(row->param);
    return reinterpret_cast<int32_t(QORA_CALL*)(ControlInstance, int32_t)>(row->getter)(Instance(), row->param);
}

void PlacedControl::SetInteger(const std::string& name, int32_t value) {
    const PropertyEntry* row = Property(name);
    if (!row) return;
    if (IsDirect(row->setter)) Field<int32_t>(row->param) = value;
    else reinterpret_cast<void(QORA_CALL*)(ControlInstance, int32_t, int32_t)>(row->setter)(Instance(), row->param, value);
    // Counts direct and function stores alike. Only bit 0 matters: flags of 5 add one, flags of 4
    // add nothing. An unknown property has already returned.
    if (row->flags & 1) ++hostRedrawsAfterSet;
}

bool PlacedControl::GetBoolean(const std::string& name) {
    const PropertyEntry* row = Property(name);
    if (!row) return false;
    // A directly stored boolean is one byte, so reading it as an int32_t would take in the three
    // bytes that follow it.
    if (IsDirect(row->getter)) return Field<uint8_t>(row->param) != 0;
    return reinterpret_cast<HostBoolean(QORA_CALL*)(ControlInstance, int32_t)>(row->getter)(Instance(), row->param) != 0;
}

void PlacedControl::SetBoolean(const std::string& name, bool value) {
    const PropertyEntry* row = Property(name);
    if (!row) return;
    // Writes a single byte, leaving the neighbouring fields alone; a setter function receives the
    // value widened to 32 bits instead.
    if (IsDirect(row->setter)) Field<uint8_t>(row->param) = value ? 1 : 0;
    else
        reinterpret_cast<void(QORA_CALL*)(ControlInstance, int32_t, int32_t)>(row->setter)(Instance(), row->param,
                                                                                          value ? 1 : 0);
    if (row->flags & 1) ++hostRedrawsAfterSet;
}

HostString PlacedControl::GetString(const std::string& name) {
    // Strings and objects share one path; GetObject() sorts out which kind of record the value has
    // and whose reference it is.
    return static_cast<HostString>(GetObject(name));
}

void PlacedControl::SetString(const std::string& name, HostString value) { SetObject(name, value); }

HostObject PlacedControl::GetObject(const std::string& name) {
    const PropertyEntry* row = Property(name);
    if (!row) return nullptr;
    if (IsDirect(row->getter)) {
        // The host takes its own reference on what it reads.
        void* value = Field<void*>(row->param);
        // Strings are tried first, then objects. A value the host has no record of, such as null,
        // is returned with no count changed.
        if (HostStringRecord* s = host_.StringRecord(value)) ++s->refCount;
        else if (HostObjectRecord* o = host_.Object(value)) ++o->refCount;
        return value;
    }
    void* value = reinterpret_cast<void*(QORA_CALL*)(ControlInstance, int32_t)>(row->getter)(Instance(), row->param);
    host_.TakeFromPlugin(value);  // the getter's own reference is the caller's now
    return value;
}

void PlacedControl::SetObject(const std::string& name, HostObject value) {
    const PropertyEntry* row = Property(name);
    if (!row) return;
    if (IsDirect(row->setter)) {
        // A direct store would have to release the old value and hold the new one. The attempt is
        // noted and abandoned before the redraw counter, so the field and the counter stay as they
        // were.
        host_.NoteError("the emulated host does not store references directly");
        return;
    }
    reinterpret_cast<void(QORA_CALL*)(ControlInstance, int32_t, void*)>(row->setter)(Instance(), row->param, value);
    if (row->flags & 1) ++hostRedrawsAfterSet;
}

// ---- Methods ---------------------------------------------------------------------------

const LegacyMethodEntry* PlacedControl::MethodRow(const std::string& declaration) const {
    // Hosts before 5.9 read three-word rows, which the plugin rewrote at registration; the
    // first three words are the same in both forms.
    const bool legacy = host_.LegacyMethodRows();
    // The stride differs between the two forms. In the legacy case the table is cast before
    // indexing and advances by three words; otherwise it is indexed with its own row size and only
    // the resulting address is cast. Swapping the two would read from the middle of rows.
    for (uint32_t i = 0; i < definition_.methodCount; ++i) {
        const LegacyMethodEntry* row =
            legacy ? &reinterpret_cast<const LegacyMethodEntry*>(definition_.methods)[i]
                   : reinterpret_cast<const LegacyMethodEntry*>(&definition_.methods[i]);
        if (row->declaration && declaration == row->declaration) return row;
    }
    host_.NoteError("no method " + declaration);
    return nullptr;
}

const void* PlacedControl::MethodFunction(const std::string& declaration) const {
    const LegacyMethodEntry* row = MethodRow(declaration);
    // Null means either an unknown declaration, which MethodRow() has noted, or a row with an
    // empty function. Call() uses the result as it comes, so the declaration must name a method
    // that has one.
    return row ? row->function : nullptr;
}

const void* PlacedControl::MethodAssignFunction(const std::string& declaration) const {
    const LegacyMethodEntry* row = MethodRow(declaration);
    return row ? row->assignFunction : nullptr;
}

int32_t PlacedControl::EventResult(const std::string& eventName) const {
    // Uses find() because operator[] would insert an entry and is not available on a const map.
    auto it = eventResults_.find(eventName);
    return it == eventResults_.end() ? 0 : it->second;
}

std::vector<std::string> PlacedControl::LogTexts() const {
    std::vector<std::string> texts;
    // Entries are matched by the address of the instance block, the same pointer Instance() gives
    // the plugin, so two controls of one class keep separate logs.
    for (const LogEntry& entry : host_.Log())
        if (entry.instance == block_.data()) texts.push_back(entry.text);
    return texts;
}

}  // namespace harness
