// One control placed on the emulated host's window: its instance block, the state the
// host reports for it, and the host's way of calling its callbacks, properties, methods.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "harness/emulated_host.h"

namespace harness {

class PlacedControl {
public:
    PlacedControl(EmulatedHost& host, ControlDefinition& definition, HostRect bounds);
    ~PlacedControl();
    PlacedControl(const PlacedControl&) = delete;
    PlacedControl& operator=(const PlacedControl&) = delete;

    ControlInstance Instance() { return block_.data(); }
    ControlDefinition& Definition() { return definition_; }
    const BehaviourTable& Behaviour() const { return *definition_.behaviour; }
    EmulatedHost& Host() { return host_; }

    // Instance data, as the host placed it.
    uint8_t* Data() { return block_.data() + definition_.instanceDataOffset; }
    template <typename T>
    T& Field(uint32_t offset) {
        return *reinterpret_cast<T*>(Data() + offset);
    }

    // What the host reports for the control.
    HostRect bounds;
    bool enabled = true;
    int32_t visible = 1;
    int32_t tabPanelVisible = 1;
    bool boundsKnown = true;  // false: GetControlBounds leaves the rectangle alone

    // Behaviour slots; a slot the class leaves empty does nothing and answers false/0.
    void Construct();
    void Destruct();
    bool Constructed() const { return constructed_; }
    void Redraw();  // through fresh control graphics onto the window surface
    void OffscreenRedraw(GraphicsObject* graphics);
    bool MouseDown(int32_t x, int32_t y, int32_t modifiers = 0);
    void MouseDrag(int32_t x, int32_t y);
    void MouseUp(int32_t x, int32_t y);
    void GainedFocus();
    void LostFocus();
    bool KeyDown(int32_t charCode, int32_t keyCode = 0, int32_t modifiers = 0);
    void Open();
    void Close();
    void Idle();
    void SpecialBackground();
    void ConstantChanging();
    void DroppedNewInstance();
    void MouseEnter();
    void MouseExit();
    void MouseMove(int32_t x, int32_t y);
    void StateChanged(int32_t value);
    void Action(int32_t value = 0);
    int32_t NativeHandle();
    bool AcceptFocus();

    // Properties by name, read and written as the host would (direct access or functions).
    const PropertyEntry* Property(const std::string& name) const;
    int32_t GetInteger(const std::string& name);
    void SetInteger(const std::string& name, int32_t value);
    bool GetBoolean(const std::string& name);
    void SetBoolean(const std::string& name, bool value);
    HostString GetString(const std::string& name);  // a reference the caller owns
    void SetString(const std::string& name, HostString value);
    HostObject GetObject(const std::string& name);  // a reference the caller owns
    void SetObject(const std::string& name, HostObject value);
    int hostRedrawsAfterSet = 0;  // stores through rows with flag bit 0

    // Methods by declaration (the full text, e.g. "AddRow(text As String)").
    const void* MethodFunction(const std::string& declaration) const;
    const void* MethodAssignFunction(const std::string& declaration) const;
    template <typename R, typename... A>
    R Call(const std::string& declaration, A... args) {
        auto f = reinterpret_cast<R(QORA_CALL*)(ControlInstance, A...)>(MethodFunction(declaration));
        if constexpr (std::is_pointer<R>::value) {
            // A string or object result is a reference the caller owns.
            R result = f(Instance(), args...);
            host_.TakeFromPlugin(result);
            return result;
        } else {
            return f(Instance(), args...);
        }
    }
    template <typename... A>
    void Assign(const std::string& declaration, A... args) {
        auto f = reinterpret_cast<void(QORA_CALL*)(ControlInstance, A...)>(MethodAssignFunction(declaration));
        f(Instance(), args...);
    }

    // Events: every event has a handler attached unless detached; a handler answers the
    // result set for its event (0 by default).
    void Detach(const std::string& eventName) { detached_.insert(eventName); }
    void Attach(const std::string& eventName) { detached_.erase(eventName); }
    bool Attached(const std::string& eventName) const { return detached_.count(eventName) == 0; }
    void SetEventResult(const std::string& eventName, int32_t result) { eventResults_[eventName] = result; }
    int32_t EventResult(const std::string& eventName) const;

    // The log entries of this control only.
    std::vector<std::string> LogTexts() const;

private:
    const LegacyMethodEntry* MethodRow(const std::string& declaration) const;

    EmulatedHost& host_;
    ControlDefinition& definition_;
    std::vector<uint8_t> block_;
    bool constructed_ = false;
    std::set<std::string> detached_;
    std::map<std::string, int32_t> eventResults_;
};

}  // namespace harness
