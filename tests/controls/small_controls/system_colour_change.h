// Changes one system colour for the life of the object and puts the old one back.
#pragma once

#include <windows.h>

class SystemColourChange {
public:
    SystemColourChange(int index, COLORREF colour) : index_(index), previous_(GetSysColor(index)) {
        SetSysColors(1, &index_, &colour);
    }
    ~SystemColourChange() { SetSysColors(1, &index_, &previous_); }
    SystemColourChange(const SystemColourChange&) = delete;
    SystemColourChange& operator=(const SystemColourChange&) = delete;

private:
    int index_;
    COLORREF previous_;
};
