// Reading and changing one property of a placed control as the inspector shows it: the
// value as text, the choices a property offers (named values, true or false, built-in
// pictures), texts in one of the host encodings the plugin converts, and the store itself
// through the property's row, as the host does.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace workbench {

// The host encodings a text can be given in, with the code page that makes its bytes.
struct TextEncoding {
    const char* label;
    uint32_t hostEncoding;
    unsigned codePage;  // 1200: the UTF-16 units themselves
};
const std::vector<TextEncoding>& TextEncodings();

// The pictures a picture property can be given (besides none).
struct BuiltInPicture {
    const char* label;
    int width;
    int height;
    COLORREF fill;
};
const std::vector<BuiltInPicture>& BuiltInPictures();
extern const char kNoPicture[];

enum class PropertyKind { Integer, Boolean, Text, Picture };
PropertyKind KindOf(const PropertyEntry& row);

// "6 SmallUp": a named value as the inspector lists it.
std::string NamedChoice(int32_t value, const char* name);

// What the value box offers for the row: named values, True and False, the pictures.
std::vector<std::string> ValueChoices(const char* className, const PropertyEntry& row);

// The current value, read through the row as the host reads it: "3 (Center)", "True",
// the text (UTF-8), "Nil" or a picture's size.
std::string ShownValue(harness::EmulatedHost& host, harness::PlacedControl& control, const PropertyEntry& row);

// Stores the value the user entered (UTF-8; a number, a value's name or "N Name", True or
// False, a text to be carried in `encoding`, a picture's label). False with a reason when
// the text does not fit the property.
bool StoreValue(harness::EmulatedHost& host, harness::PlacedControl& control, const PropertyEntry& row,
                const std::string& entered, const TextEncoding& encoding, std::string& error);

// A text's bytes in an encoding; false when the code page cannot carry the text.
bool EncodeText(const std::string& utf8, const TextEncoding& encoding, std::string& bytes);

}  // namespace workbench
