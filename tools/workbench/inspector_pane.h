// The workbench's inspector: pick a control (from its list, or by clicking it), see every
// property its definition records list with its current value and what the selected
// property or method does, change one (numbers, True/False, values by name, texts in a
// chosen host encoding, a built-in picture), call its methods, let every MouseDown handler
// answer True, and switch the controls between the classic and the themed look. What was
// stored, and what was picked and selected, outlives a restart of the controls.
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

    void Create(HWND parent, int x, int y, int width, int height, HFONT font);
    // The controls of a (re)started host, named as the workbench names them. After a
    // restart every value stored before is stored again, and the control, property and
    // method picked before are picked again.
    void Attach(harness::EmulatedHost* host, const std::vector<harness::PlacedControl*>& controls,
                const std::vector<std::string>& names);
    void Detach();
    // Shows a control's properties and methods; null shows nothing. Another control than
    // the one picked empties the argument box.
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
    // A value stored through the inspector, as entered, to be stored again after a restart.
    struct StoredValue {
        size_t control;
        std::string property;
        std::string entered;
        size_t encoding;
    };

    void ShowProperty();
    void ShowDescription(const char* text);
    void DescribeMethod();
    void Report(const std::string& text);
    const PropertyEntry* SelectedProperty() const;
    std::string Text(int id) const;
    size_t EncodingIndex() const;
    void AnswerMouseDown();
    void StoreAgain();

    HWND parent_ = nullptr;
    harness::EmulatedHost* host_ = nullptr;
    std::vector<harness::PlacedControl*> controls_;
    harness::PlacedControl* picked_ = nullptr;
    std::vector<StoredValue> stored_;
    // What was picked and selected when the controls went away.
    int pickedIndex_ = -1;
    LRESULT propertyIndex_ = -1;
    LRESULT methodIndex_ = -1;
};

}  // namespace workbench
