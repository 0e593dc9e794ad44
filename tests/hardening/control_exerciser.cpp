/*
 * Drives placed controls through their callbacks, properties and methods with extreme values.
 * Nothing here asserts: trouble shows as a crash or in what the host and platform record, which
 * the calling test has to check. The full run scripts the platform, then places each registered
 * class, works its slots, properties and methods, works the slots again and removes it. Method
 * calls are built from the parsed declaration, with strings and objects squeezed into 32-bit
 * arguments, so pointers must fit in 32 bits. References made for a call are given back once it is
 * over.
 */
#include "control_exerciser.h"

#include <string.h>


#include "host/host_entry_list.h"

namespace hardening {

// From the one list of host entries, in its order: the bound entries, then the version.
const std::vector<const char*>& HostEntryNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
// Only the name of each list row is used, turned into a literal, so the stored pointers stay valid
// for the life of the program.
#define ENTRY_NAME(name, result, params, args, fallback) \
    if (strcmp(#name, "PluginRegisterControl") != 0) all.push_back(#name);
        HOST_BOUND_ENTRIES(ENTRY_NAME)
        HOST_DIRECT_ENTRIES(ENTRY_NAME)
#undef ENTRY_NAME
        return all;
    }();
    return names;
}

const std::vector<int32_t>& HostileIntegers() {
    // Chosen around the limits of narrower types: 256 becomes 0 when cut to a byte, 65536 becomes
    // 0 when cut to 16 bits, and 40000 does not fit a signed 16-bit integer.
    static const std::vector<int32_t> values = {0, 1, 2, 7, 8, 99, 255, 256, 40000, 65536, -1, -5, -32768,
                                                 32767, 0x7FFFFFFF, static_cast<int32_t>(0x80000000)};
    return values;
}

// Writes to the shared platform state. A test that wants a menu row chosen must set menuChoice
// after this call, which resets it to 0.
void QuietPlatform() {
    harness::PlatformState& p = harness::Platform();
    p.menuScripted = true;
    p.menuChoice = 0;
    p.keysScripted = true;
    p.keysDown.clear();
    p.recordSleeps = true;
}

void ExerciseSlots(harness::EmulatedHost& host, harness::PlacedControl& c) {
    const HostRect b = c.bounds;
    // Right and bottom are exclusive. For bounds {10, 20, 40, 100} the points 20,10, 99,39 and
    // 60,25 lie inside, while 100,40, 19,10 and the two far ones lie outside.
    const int32_t points[][2] = {
        {b.left, b.top},         {b.right, b.bottom},     {b.right - 1, b.bottom - 1},
        {(b.left + b.right) / 2, (b.top + b.bottom) / 2}, {-5, -5}, {32767, 32767}, {b.left - 1, b.top},
    };
    c.Redraw();
    harness::GraphicsObject* offscreen = host.NewOffscreenGraphics(64, 64, 50, 20);
    c.OffscreenRedraw(offscreen);
    host.ReleaseObject(offscreen);
    for (const auto& p : points) {
        c.MouseMove(p[0], p[1]);
        c.MouseDown(p[0], p[1], 0);
        // Each press is dragged through all the points, ending just left of the control, and is
        // then released where it began, whatever MouseDown answered.
        for (const auto& q : points) c.MouseDrag(q[0], q[1]);
        c.MouseUp(p[0], p[1]);
    }
    c.MouseEnter();
    c.Redraw();
    c.MouseExit();
    c.GainedFocus();
    c.Redraw();
    const int32_t keys[] = {13, 32, 30, 31, 28, 29, 65, 0, -1};
    for (int32_t key : keys) c.KeyDown(key, key, 0);
    c.LostFocus();
    c.Open();
    for (int i = 0; i < 3; ++i) {
        host.ticks += 101;
        c.Idle();
    }
    c.SpecialBackground();
    c.ConstantChanging();
    c.DroppedNewInstance();
    c.StateChanged(-1);
    c.Action(0);
    c.NativeHandle();
    c.AcceptFocus();
    c.Close();
    // Drawing after Close is deliberate, and a second pass over the same control also opens it
    // again after it was closed.
    c.Redraw();
}

namespace {

// Only the type is lowered, so the name compared with it must already be in lower case.
bool Is(const std::string& type, const char* a) {
    std::string lower;
    for (char ch : type) lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return lower == a;
}

// A string or object result is a reference of the caller's, which the host gives back. A
// host without the entry that locks it was handed no reference of its own and gives none.
void ReleaseResult(harness::EmulatedHost& host, const std::string& type, void* result) {
    // A method without a result has an empty type and matches neither name, so whatever value its
    // call left behind is ignored.
    if (Is(type, "string") || Is(type, "picture")) host.TakeFromPlugin(result);
    if (Is(type, "string") && host.Knows("QORALockString")) host.Release(result);
    else if (Is(type, "picture") && host.Knows("QORALockObject")) host.ReleaseObject(result);
}


// Turns one test value into an argument of the declared type. New strings and objects are also
// added to the two lists, which the caller must release after the call.
int32_t Argument(harness::EmulatedHost& host, const std::string& type, int32_t value,
                 std::vector<void*>& strings, std::vector<void*>& objects) {
    if (Is(type, "string")) {
        void* s = host.NewString("Row &" + std::to_string(value));
        strings.push_back(s);
        return static_cast<int32_t>(reinterpret_cast<intptr_t>(s));
    }
    if (Is(type, "picture")) {
        void* o = host.NewPicture(5, 5, RGB(200, 10, 10));
        objects.push_back(o);
        return static_cast<int32_t>(reinterpret_cast<intptr_t>(o));
    }
    // Keeps the low byte, so 256 arrives as 0, -1 as 255 and 99 as a true value other than 1.
    if (Is(type, "boolean")) return value & 0xFF;
    if (!Is(type, "integer")) {
        // A parameter of a class type takes an object of the host's, never a number.
        void* o = host.NewReceiver(value % 2 == 0);
        objects.push_back(o);
        return static_cast<int32_t>(reinterpret_cast<intptr_t>(o));
    }
    return value;
}

}  // namespace

// A direct getter is the host's own read, with its own reference; a getter function hands
// over a lock, which only a host with the locking entry can have been given: one without it
// borrowed the value.
void ReleaseRead(harness::EmulatedHost& host, const PropertyEntry& row, void* s) {
    if (row.getter == DIRECT_ACCESS || host.Knows("QORALockString")) host.Release(s);
}

void ExerciseProperties(harness::EmulatedHost& host, harness::PlacedControl& c, const std::vector<int32_t>& values) {
    ControlDefinition& d = c.Definition();
    for (uint32_t i = 0; i < d.propertyCount; ++i) {
        const PropertyEntry& row = d.properties[i];
        const std::string name = row.name ? row.name : "";
        const std::string type = row.type ? row.type : "";
        if (Is(type, "string")) {
            ReleaseRead(host, row, c.GetString(name));
            void* s = host.NewString("Caption &" + name);
            c.SetString(name, s);
            c.SetString(name, s);  // the same value again
            // The test's own reference goes before the redraw, so the control draws with only what
            // it kept for itself.
            host.Release(s);
            c.Redraw();
            ReleaseRead(host, row, c.GetString(name));
            c.SetString(name, nullptr);
            c.Redraw();
            continue;
        }
        if (Is(type, "picture")) {
            host.ReleaseObject(c.GetObject(name));
            void* picture = host.NewPicture(300, 300, RGB(10, 200, 10));
            c.SetObject(name, picture);
            host.ReleaseObject(picture);
            c.Redraw();
            host.ReleaseObject(c.GetObject(name));
            c.SetObject(name, nullptr);
            continue;
        }
        for (int32_t v : values) {
            // The two ways differ for 256: the direct write stores the byte 0, while the setter is
            // handed true.
            if (Is(type, "boolean")) {
                // A host may store any byte in a boolean field.
                if (row.setter == DIRECT_ACCESS) c.Field<uint8_t>(row.param) = static_cast<uint8_t>(v);
                else c.SetBoolean(name, v != 0);
                c.GetBoolean(name);
            } else {
                // Any type not handled above is treated as an integer. The last value of the list
                // stays set for the methods and slots exercised afterwards.
                c.SetInteger(name, v);
                c.GetInteger(name);
            }
            c.Redraw();
        }
    }
}

void CallMethodOnce(harness::EmulatedHost& host, harness::PlacedControl& c, uint32_t index, int32_t value) {
    ControlDefinition& d = c.Definition();
    if (index >= d.methodCount) return;
    // Older hosts' rows have a type of their own, and indexing them as the current type could land
    // on the wrong row.
    const char* declaration = host.LegacyMethodRows() ? reinterpret_cast<const LegacyMethodEntry*>(d.methods)[index].declaration
                                                      : d.methods[index].declaration;
    const void* function = c.MethodFunction(declaration);
    const void* assign = c.MethodAssignFunction(declaration);
    const ParsedDeclaration parsed = ParseDeclaration(declaration);
    std::vector<void*> strings, objects;
    int32_t args[8] = {0};
    // At most seven parameters are filled, which keeps the eighth place free for an assigned
    // value.
    for (size_t k = 0; k < parsed.parameterTypes.size() && k < 7; ++k)
        args[k] = Argument(host, parsed.parameterTypes[k], value, strings, objects);
    // One signature serves every method: the arguments beyond the declared ones are surplus, so
    // the calling convention must tolerate them.
    typedef intptr_t(QORA_CALL * AnyMethod)(ControlInstance, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                           int32_t, int32_t);
    if (function) {
        intptr_t result = reinterpret_cast<AnyMethod>(function)(c.Instance(), args[0], args[1], args[2], args[3],
                                                                  args[4], args[5], args[6], args[7]);
        ReleaseResult(host, parsed.resultType, reinterpret_cast<void*>(result));
    }
    if (assign) {
        // The assigned value follows the declared parameters.
        const size_t n = parsed.parameterTypes.size() < 7 ? parsed.parameterTypes.size() : 7;
        // With two declared parameters the value goes into args[2]; its type is the method's
        // result type.
        args[n] = Argument(host, parsed.resultType, value, strings, objects);
        reinterpret_cast<AnyMethod>(assign)(c.Instance(), args[0], args[1], args[2], args[3], args[4], args[5],
                                            args[6], args[7]);
    }
    // The function and its assigning counterpart receive the same strings and objects, so these
    // can be released only after both calls.
    for (void* s : strings) host.Release(s);
    for (void* o : objects) host.ReleaseObject(o);
}

void ExerciseMethods(harness::EmulatedHost& host, harness::PlacedControl& c, const std::vector<int32_t>& values) {
    for (uint32_t i = 0; i < c.Definition().methodCount; ++i) {
        // The values act on one control in turn, so what earlier calls changed is still there for
        // later ones and for the redraw.
        for (int32_t v : values) CallMethodOnce(host, c, i, v);
        c.Redraw();
    }
}

std::vector<std::string> ClassNames(harness::EmulatedHost& host) {
    std::vector<std::string> names;
    for (ControlDefinition* d : host.Registered()) names.push_back(d->name);
    return names;
}

void ExerciseEveryClass(harness::EmulatedHost& host) {
    QuietPlatform();
    for (const std::string& name : ClassNames(host)) {
        harness::PlacedControl& c = host.Place(name, {10, 20, 40, 100});
        ExerciseSlots(host, c);
        ExerciseProperties(host, c, HostileIntegers());
        ExerciseMethods(host, c, HostileIntegers());
        // The second pass meets the state that the extreme properties and method calls left
        // behind, which the first could not.
        ExerciseSlots(host, c);
        host.Remove(c);
    }
}

}  // namespace hardening
