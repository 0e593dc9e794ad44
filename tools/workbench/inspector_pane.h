// The workbench's inspector: pick a control (from its list, or by clicking it), see every
// property its definition records list with its current value, change one (numbers,
// True/False, values by name, texts in a chosen host encoding, a built-in picture), call
// its methods, and switch the controls between the classic and the themed look.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace workbench {

class InspectorPane {
public:
    // What a command asks of the workbench.
    enum class Outcome { Nothing, Changed, Restart };

    void Create(HWND parent, int x, int y, int width, HFONT font);
    // The controls of a (re)started host, named as the workbench names them.
    void Attach(harness::EmulatedHost* host, const std::vector<harness::PlacedControl*>& controls,
                const std::vector<std::string>& names);
    void Detach();
    // Shows a control's properties and methods; null shows nothing.
    void Pick(harness::PlacedControl* control);
    harness::PlacedControl* Picked() const { return picked_; }
    // Reads every value of the picked control again.
    void Refresh();
    // A WM_COMMAND from one of the pane's windows; `id` is its control id.
    Outcome Command(int id, int code);
    // Whether the themed look is asked for.
    bool Themed() const;
    void SetThemed(bool themed);

private:
    void ShowProperty();
    void Report(const std::string& text);
    const PropertyEntry* SelectedProperty() const;
    std::string Text(int id) const;

    HWND parent_ = nullptr;
    harness::EmulatedHost* host_ = nullptr;
    std::vector<harness::PlacedControl*> controls_;
    harness::PlacedControl* picked_ = nullptr;
};

}  // namespace workbench
