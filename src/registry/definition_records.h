// Registration records read by the host, word by word. All words are 32 bits.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "host/host_types.h"

typedef void (QORA_CALL* GenericProc)(void);

// Getter or setter value meaning "the host reads or writes the instance data itself".
#define DIRECT_ACCESS (reinterpret_cast<const void*>(static_cast<intptr_t>(-1)))

namespace registry {

// Marks a getter or setter word as direct access (all bits set) in a row built at compile time.
struct DirectAccessWord {};
constexpr DirectAccessWord kDirectAccess = {};

// One word of a row that holds the address of a function of one of the signatures `Procs`
// (or direct access, or an address as it stands). Casting a function to an untyped address
// is no constant expression, so a row built at compile time keeps the function in its own
// type, and the word is read as the address it holds (the host reads only the bits; the
// rows below show it as `const void*`).
template <typename... Procs>
union ProcWord;

template <>
union ProcWord<> {
    const void* address;
    uintptr_t bits;
    ProcWord() = default;
    constexpr ProcWord(decltype(nullptr)) : address(nullptr) {}
    constexpr ProcWord(const void* a) : address(a) {}
    constexpr ProcWord(DirectAccessWord) : bits(~static_cast<uintptr_t>(0)) {}
};

template <typename Proc, typename... Rest>
union ProcWord<Proc, Rest...> {
    Proc proc;
    ProcWord<Rest...> rest;
    ProcWord() = default;
    constexpr ProcWord(Proc p) : proc(p) {}
    template <typename Other>
    constexpr ProcWord(Other other) : rest(other) {}
};

// The signatures of the rows' functions (HostString and HostObject are both untyped handles).
// A function of any other signature fails to compile in a row: add its signature here.
typedef ProcWord<HostString(QORA_CALL*)(ControlInstance, int32_t), int32_t(QORA_CALL*)(ControlInstance, int32_t)>
    GetterWord;
typedef ProcWord<void(QORA_CALL*)(ControlInstance, int32_t, int32_t), void(QORA_CALL*)(ControlInstance, int32_t, void*)>
    SetterWord;
typedef ProcWord<void(QORA_CALL*)(ControlInstance), void(QORA_CALL*)(ControlInstance, void*),
                 void(QORA_CALL*)(ControlInstance, int32_t), void(QORA_CALL*)(ControlInstance, int32_t, void*),
                 void*(QORA_CALL*)(ControlInstance, int32_t)>
    MethodWord;

}  // namespace registry

// A row's function words are each a union of the word built at compile time and the
// address the host and every reader of the records see.
struct PropertyEntry {
    const char* group;
    const char* name;
    const char* type;
    uint32_t flags;  // bit 0: host redraws after storing through this row
    union {
        registry::GetterWord getterWord;
        const void* getter;  // DIRECT_ACCESS or a getter function
    };
    union {
        registry::SetterWord setterWord;
        const void* setter;  // DIRECT_ACCESS or a setter function
    };
    int32_t param;  // instance-data offset, or a number passed back
    const void* reservedProc;
    uint32_t enumCount;
    const char* const* enumEntries;
};

struct MethodEntry {
    union {
        registry::MethodWord functionWord;
        const void* function;
    };
    union {
        registry::MethodWord assignWord;
        const void* assignFunction;
    };
    const char* declaration;
    uint32_t flags;
};

// The row form of hosts older than 5.9.
struct LegacyMethodEntry {
    union {
        registry::MethodWord functionWord;
        const void* function;
    };
    union {
        registry::MethodWord assignWord;
        const void* assignFunction;
    };
    const char* declaration;
};

struct EventEntry {
    const char* declaration;
    uint32_t hostId;  // written by the host during registration
};

struct AttributeEntry {
    const char* name;
    const char* value;
    const char* extra;
};

// One callback address per slot, null where the class does not use it.
struct BehaviourTable {
    void(QORA_CALL* construct)(ControlInstance);
    void(QORA_CALL* destruct)(ControlInstance);
    void(QORA_CALL* redraw)(ControlInstance, HostGraphics);
    HostBoolean(QORA_CALL* mouseDown)(ControlInstance, int32_t x, int32_t y, int32_t modifiers);
    void(QORA_CALL* mouseDrag)(ControlInstance, int32_t x, int32_t y);
    void(QORA_CALL* mouseUp)(ControlInstance, int32_t x, int32_t y);
    void(QORA_CALL* gainedFocus)(ControlInstance);
    void(QORA_CALL* lostFocus)(ControlInstance);
    HostBoolean(QORA_CALL* keyDown)(ControlInstance, int32_t charCode, int32_t keyCode, int32_t modifiers);
    void(QORA_CALL* open)(ControlInstance);
    void(QORA_CALL* close)(ControlInstance);
    void(QORA_CALL* idle)(ControlInstance);
    void(QORA_CALL* offscreenRedraw)(ControlInstance, HostGraphics);
    void(QORA_CALL* specialBackground)(ControlInstance);
    void(QORA_CALL* constantChanging)(ControlInstance);
    void(QORA_CALL* droppedNewInstance)(ControlInstance);
    void(QORA_CALL* mouseEnter)(ControlInstance);
    void(QORA_CALL* mouseExit)(ControlInstance);
    void(QORA_CALL* mouseMove)(ControlInstance, int32_t x, int32_t y);
    void(QORA_CALL* stateChanged)(ControlInstance, int32_t value);
    void(QORA_CALL* action)(ControlInstance, int32_t value);
    int32_t(QORA_CALL* nativeHandle)(ControlInstance);
    const void* reserved22;
    const void* reserved23;
    const void* reserved24;
    HostBoolean(QORA_CALL* acceptFocus)(ControlInstance);
    const void* reserved26;
    const void* reserved27;
};

struct ControlDefinition {
    uint32_t version;  // always kDefinitionVersion
    const char* name;
    uint32_t dataSize;
    uint32_t flags;
    uint32_t paletteIcon1;
    uint32_t paletteIcon2;
    int32_t defaultWidth;
    int32_t defaultHeight;
    const PropertyEntry* properties;
    uint32_t propertyCount;
    const MethodEntry* methods;  // may point at LegacyMethodEntry rows after registration
    uint32_t methodCount;
    EventEntry* events;
    uint32_t eventCount;
    const BehaviourTable* behaviour;
    uint32_t instanceDataOffset;  // written by the host during registration
    const void* reservedTable1;
    uint32_t reservedCount1;
    const char* interfaces;  // names of the interfaces the class implements (text), or null
    const AttributeEntry* attributes;
    uint32_t attributeCount;
    const void* reservedTable2;
    uint32_t reservedCount2;
};

const uint32_t kDefinitionVersion = 9;

// The layouts are the host's; they hold for the 32-bit plugin only.
static_assert(sizeof(void*) == 4, "the host records are 32-bit");
static_assert(sizeof(ControlDefinition) == 23 * 4, "ControlDefinition is 23 words");
static_assert(sizeof(registry::GetterWord) == 4 && sizeof(registry::SetterWord) == 4 && sizeof(registry::MethodWord) == 4,
              "a function word is one word");
static_assert(sizeof(PropertyEntry) == 10 * 4, "PropertyEntry is 10 words");
static_assert(offsetof(PropertyEntry, getter) == 4 * 4 && offsetof(PropertyEntry, setter) == 5 * 4,
              "getter and setter at words 4 and 5");
static_assert(sizeof(MethodEntry) == 4 * 4, "MethodEntry is 4 words");
static_assert(sizeof(LegacyMethodEntry) == 3 * 4, "legacy MethodEntry is 3 words");
static_assert(offsetof(MethodEntry, declaration) == offsetof(LegacyMethodEntry, declaration),
              "the legacy row is the first three words of a method row");
static_assert(sizeof(EventEntry) == 2 * 4, "EventEntry is 2 words");
static_assert(sizeof(AttributeEntry) == 3 * 4, "AttributeEntry is 3 words");
static_assert(sizeof(BehaviourTable) == 28 * 4, "BehaviourTable is 28 words");
static_assert(offsetof(ControlDefinition, behaviour) == 14 * 4, "behaviour at word 14");
static_assert(offsetof(ControlDefinition, instanceDataOffset) == 15 * 4, "instanceDataOffset at word 15");
static_assert(offsetof(ControlDefinition, attributes) == 19 * 4, "attributes at word 19");
static_assert(offsetof(BehaviourTable, offscreenRedraw) == 12 * 4, "offscreen redraw at slot 12");
static_assert(offsetof(BehaviourTable, nativeHandle) == 21 * 4, "native handle at slot 21");
static_assert(offsetof(BehaviourTable, acceptFocus) == 25 * 4, "accept focus at slot 25");

// Function addresses stored in rows that hold several signatures.
template <typename F>
inline const void* RowProc(F f) {
    return reinterpret_cast<const void*>(f);
}

// Instance data of an instance: the instance address plus the host-written offset.
template <typename Data>
inline Data* InstanceData(ControlInstance instance, const ControlDefinition& definition) {
    return reinterpret_cast<Data*>(static_cast<char*>(instance) + definition.instanceDataOffset);
}
