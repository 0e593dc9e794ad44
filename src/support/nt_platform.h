// Which Windows family the plugin runs on: the NT family takes UTF-16 text through the
// wide functions, the others take text in the system encoding through the narrow ones.
#pragma once

namespace support {

// True when GetVersionExA reports the NT platform (identifier 2). Asked once, at the
// first call, and kept for the life of the process.
bool IsNTPlatform();

}  // namespace support
