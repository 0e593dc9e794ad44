/*
 * Translates between a control's property values and the text a person reads or types. KindOf
 * sorts a row into one of four kinds, and ValueChoices, ShownValue and StoreValue branch on that
 * kind. Integers go through the table of named values, texts through the encoding table, with
 * Readable on the way out and EncodeText on the way in, and pictures through a fixed list matched
 * by label. Host strings and objects obtained here are released here, once they have been read or
 * handed to the control.
 */
#include "property_editing.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "harness/value_types.h"
#include "registry/named_values.h"
#include "tools/common/wide_text.h"

namespace workbench {
namespace {

bool SameText(const char* a, const char* b) { return a && b && _stricmp(a, b) == 0; }

// Finds the first table entry that matches class, property and value, with both names compared
// case-sensitively; null means the value has no name.
const named_values::NamedValue* Named(const char* className, const char* property, int32_t value) {
    for (const named_values::NamedValue& v : named_values::kNamedValues)
        if (strcmp(v.className, className) == 0 && strcmp(v.property, property) == 0 && v.value == value) return &v;
    return nullptr;
}

// A whole decimal number, or the leading number of "N Name".
bool ParseNumber(const std::string& text, int32_t& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    const long n = strtol(start, &end, 10);
    // No digits at all, as in "Center": value stays untouched, and StoreValue goes on to try the
    // text as a name.
    if (end == start) return false;
    // "6 SmallUp" passes as 6 because a space follows the digits, while "6x" is refused.
    if (*end != '\0' && *end != ' ') return false;
    value = static_cast<int32_t>(n);
    return true;
}

// A host string's bytes as UTF-8 for the inspector, through its encoding's code page.
std::string Readable(const std::string& bytes, uint32_t hostEncoding) {
    for (const TextEncoding& e : TextEncodings()) {
        if (e.hostEncoding != hostEncoding) continue;
        if (e.codePage == 65001) return bytes;
        // Halving the size turns bytes into UTF-16 units, so a trailing odd byte is dropped.
        if (e.codePage == 1200)
            return tools::Utf8(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2));
        // This first conversion only measures. Empty input also gives 0, and then the bytes are
        // returned as they are, as for an encoding that is not in the table.
        const int n = MultiByteToWideChar(e.codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
        if (n <= 0) break;
        std::wstring wide(n, L'\0');
        MultiByteToWideChar(e.codePage, 0, bytes.data(), static_cast<int>(bytes.size()), &wide[0], n);
        return tools::Utf8(wide);
    }
    return bytes;
}

}  // namespace

const char kNoPicture[] = "none";

// Built on the first call and kept for the program's run, so references to its entries stay valid.
// Code pages 65001 and 1200 have their own branches in Readable and EncodeText; the others go
// through the Windows conversion functions.
const std::vector<TextEncoding>& TextEncodings() {
    static const std::vector<TextEncoding> encodings = {
        {"UTF-8", 0x08000100, 65001},          {"UTF-16", 0x100, 1200},
        {"Windows Latin 1", 0x500, 1252},      {"Macintosh Roman", 0x000, 10000},
        {"Shift-JIS", 0xA01, 932},             {"EUC-JP", 0x920, 20932},
    };
    return encodings;
}

const std::vector<BuiltInPicture>& BuiltInPictures() {
    static const std::vector<BuiltInPicture> pictures = {
        {"blue square 20 x 20", 20, 20, RGB(0x1E, 0x64, 0xC8)},
        {"red bar 28 x 10", 28, 10, RGB(0xC8, 0x28, 0x1E)},
        {"green dot 8 x 8", 8, 8, RGB(0x28, 0xA0, 0x3C)},
    };
    return pictures;
}

// A type that is not Boolean, String or Integer counts as a picture, so ShownValue and StoreValue
// then treat the property as an object.
PropertyKind KindOf(const PropertyEntry& row) {
    switch (harness::TypeOf(row.type)) {
        case harness::ValueType::Boolean: return PropertyKind::Boolean;
        case harness::ValueType::String: return PropertyKind::Text;
        case harness::ValueType::Integer: return PropertyKind::Integer;
        default: return PropertyKind::Picture;
    }
}

std::string NamedChoice(int32_t value, const char* name) { return std::to_string(value) + " " + name; }

std::vector<std::string> ValueChoices(const char* className, const PropertyEntry& row) {
    std::vector<std::string> choices;
    switch (KindOf(row)) {
        case PropertyKind::Integer:
            // Values are taken to run from 0 to enumCount - 1. One without a name is offered as
            // its bare number, and a row without enumEntries offers nothing.
            for (uint32_t i = 0; row.enumEntries && i < row.enumCount; ++i) {
                const named_values::NamedValue* v = Named(className, row.name, static_cast<int32_t>(i));
                choices.push_back(v ? NamedChoice(v->value, v->name) : std::to_string(i));
            }
            break;
        case PropertyKind::Boolean: choices = {"True", "False"}; break;
        case PropertyKind::Picture:
            choices.push_back(kNoPicture);
            for (const BuiltInPicture& p : BuiltInPictures()) choices.push_back(p.label);
            break;
        case PropertyKind::Text: break;
    }
    return choices;
}

std::string ShownValue(harness::EmulatedHost& host, harness::PlacedControl& control, const PropertyEntry& row) {
    switch (KindOf(row)) {
        case PropertyKind::Integer: {
            const int32_t value = control.GetInteger(row.name);
            const named_values::NamedValue* v =
                row.enumEntries ? Named(control.Definition().name, row.name, value) : nullptr;
            return v ? std::to_string(value) + " (" + v->name + ")" : std::to_string(value);
        }
        case PropertyKind::Boolean: return control.GetBoolean(row.name) ? "True" : "False";
        case PropertyKind::Text: {
            HostString s = control.GetString(row.name);
            if (!s) return "Nil";
            const std::string text = "\"" + Readable(host.Bytes(s), host.Encoding(s)) + "\"";
            host.Release(s);
            return text;
        }
        case PropertyKind::Picture: {
            HostObject o = control.GetObject(row.name);
            if (!o) return "Nil";
            const harness::HostObjectRecord* record = host.Object(o);
            // An object the host has no record of shows as "set", which keeps it apart from "Nil"
            // for no object.
            const std::string text =
                record ? std::to_string(record->width) + " x " + std::to_string(record->height) + " picture" : "set";
            host.ReleaseObject(o);
            return text;
        }
    }
    return "";
}

bool EncodeText(const std::string& utf8, const TextEncoding& encoding, std::string& bytes) {
    if (encoding.codePage == 65001) {
        bytes = utf8;
        return true;
    }
    const std::wstring wide = tools::Wide(utf8);
    if (encoding.codePage == 1200) {
        bytes.assign(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
        return true;
    }
    // WideCharToMultiByte returns 0 for a zero length, which the check below would take for a
    // failure.
    if (wide.empty()) {
        bytes.clear();
        return true;
    }
    BOOL lost = FALSE;
    // This call both measures and reports through lost whether a character had to be replaced by
    // the default one. Refusing at this point leaves bytes unchanged.
    const int n = WideCharToMultiByte(encoding.codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                      nullptr, &lost);
    if (n <= 0 || lost) return false;
    bytes.assign(n, '\0');
    WideCharToMultiByte(encoding.codePage, 0, wide.data(), static_cast<int>(wide.size()), &bytes[0], n, nullptr, nullptr);
    return true;
}

bool StoreValue(harness::EmulatedHost& host, harness::PlacedControl& control, const PropertyEntry& row,
                const std::string& entered, const TextEncoding& encoding, std::string& error) {
    switch (KindOf(row)) {
        case PropertyKind::Integer: {
            int32_t value = 0;
            bool known = ParseNumber(entered, value);
            // Entered only when the text did not parse as a number: looks for a value of this row
            // whose name matches, ignoring case. With enumCount 0 only numbers are accepted.
            for (uint32_t i = 0; !known && i < row.enumCount; ++i) {
                const named_values::NamedValue* v = Named(control.Definition().name, row.name, static_cast<int32_t>(i));
                if (v && SameText(v->name, entered.c_str())) value = v->value, known = true;
            }
            if (!known) {
                error = "not a number or a value's name: " + entered;
                return false;
            }
            control.SetInteger(row.name, value);
            return true;
        }
        case PropertyKind::Boolean:
            if (!SameText(entered.c_str(), "True") && !SameText(entered.c_str(), "False")) {
                error = "True or False";
                return false;
            }
            control.SetBoolean(row.name, SameText(entered.c_str(), "True"));
            return true;
        case PropertyKind::Text: {
            std::string bytes;
            if (!EncodeText(entered, encoding, bytes)) {
                error = std::string(encoding.label) + " cannot carry this text";
                return false;
            }
            HostString s = host.NewString(bytes, encoding.hostEncoding);
            control.SetString(row.name, s);
            // Gives back the reference NewString made for this store, once the setter has run.
            host.Release(s);
            return true;
        }
        case PropertyKind::Picture: {
            if (entered == kNoPicture) {
                control.SetObject(row.name, nullptr);
                return true;
            }
            for (const BuiltInPicture& p : BuiltInPictures()) {
                // The label must match exactly, upper and lower case included, as ValueChoices
                // offers it.
                if (entered != p.label) continue;
                HostObject picture = host.NewPicture(p.width, p.height, p.fill);
                control.SetObject(row.name, picture);
                host.ReleaseObject(picture);
                return true;
            }
            error = "not one of the pictures";
            return false;
        }
    }
    return false;
}

}  // namespace workbench
