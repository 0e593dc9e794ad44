// The emulated host's call log as tests read it: the lines the host writes for the entries
// with an effect, in one place for the host that writes them and the tests that expect
// them. Events are logged as "Name(arguments)", e.g. "MouseDown(5, 7)".
#pragma once

#include <string>
#include <vector>

namespace harness {

// A call log, or an expected one, line by line.
typedef std::vector<std::string> Texts;

// Control graphics handed to the plugin (QORAGetControlGraphics), and given back.
const char kLogGraphics[] = "graphics";
const char kLogGraphicsReleased[] = "graphics released";
// A redraw asked for (QORAInvalidateControl).
const char kLogInvalidate[] = "invalidate";

// Lines followed by what they are about.
const char kLogInterpretConstant[] = "interpret constant ";  // the string's bytes
const char kLogNewInstance[] = "new ";                       // the class name
const char kLogRaise[] = "raise ";                           // the exception's class name
const char kLogAccelerator[] = "accelerator ";               // the caption's bytes
const char kLogLoadGlobalMethod[] = "load global method ";   // the declaration
const char kLogPerformAction[] = "PerformAction receiver ";  // the receiver's address
const char kLogDrawPicture[] = "drawPicture ";               // top left bottom right value

}  // namespace harness
