/*
 * Turns a method declaration and a line of typed arguments into one call on a placed control, and
 * describes the result as text. CallMethod reads the declaration, splits the arguments by the
 * number of parameters, converts each by its declared type into a machine word, and makes the call
 * with zero, one or two words. Strings and receivers created on the way belong to a CallValues
 * object, which gives them back on every return path.
 */
#include "method_calls.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "harness/value_types.h"

namespace workbench {
namespace {

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsType(const std::string& type, harness::ValueType wanted) { return harness::TypeOf(type.c_str()) == wanted; }

// The arguments as the user typed them, one per parameter; the last takes the rest.
std::vector<std::string> SplitArguments(const std::string& text, size_t count) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at no more than count - 1 commas, so with two parameters "3, a, b" gives "3" and "a,
    // b". With too few commas the list comes out shorter than count, and with no parameters it is
    // empty whatever was typed.
    for (size_t i = 0; i + 1 < count; ++i) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) break;
        parts.push_back(Trim(text.substr(start, comma - start)));
        start = comma + 1;
    }
    if (count > 0 && start <= text.size()) parts.push_back(Trim(text.substr(start)));
    return parts;
}

// Host values made for one call, given back after it.
struct CallValues {
    harness::EmulatedHost& host;
    std::vector<HostString> strings;
    std::vector<HostObject> objects;
    // Runs at the early returns too, so a string made for the first argument is released when the
    // second is refused.
    ~CallValues() {
        for (HostString s : strings) host.Release(s);
        for (HostObject o : objects) host.ReleaseObject(o);
    }
};

}  // namespace

bool CallMethod(harness::EmulatedHost& host, harness::PlacedControl& control, const std::string& declaration,
                const std::string& arguments, const TextEncoding& encoding, std::string& outcome) {
    const MethodSignature signature = ParseDeclaration(declaration.c_str());
    if (!control.MethodFunction(declaration)) {
        outcome = "no method " + declaration;
        return false;
    }
    // Must come before the conversion loop, which writes words[i] into an array of two.
    if (signature.parameterTypes.size() > 2) {
        outcome = "the inspector calls methods of at most two parameters";
        return false;
    }
    const std::vector<std::string> texts = SplitArguments(arguments, signature.parameterTypes.size());
    CallValues values{host, {}, {}};
    intptr_t words[2] = {0, 0};
    for (size_t i = 0; i < signature.parameterTypes.size(); ++i) {
        const std::string& type = signature.parameterTypes[i];
        // A missing argument counts as empty text: an Integer refuses it, a Boolean takes it as
        // false, a String becomes an empty string.
        const std::string text = i < texts.size() ? texts[i] : "";
        if (IsType(type, harness::ValueType::Integer)) {
            char* end = nullptr;
            words[i] = strtol(text.c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so "12x" leaves end at the x and
            // is refused. Empty text leaves end at the terminator, hence its own test.
            if (text.empty() || *end != '\0') {
                outcome = "argument " + std::to_string(i + 1) + " must be a number";
                return false;
            }
        } else if (IsType(type, harness::ValueType::Boolean)) {
            words[i] = _stricmp(text.c_str(), "True") == 0 ? 1 : 0;
        } else if (IsType(type, harness::ValueType::String)) {
            std::string bytes;
            if (!EncodeText(text, encoding, bytes)) {
                outcome = std::string(encoding.label) + " cannot carry argument " + std::to_string(i + 1);
                return false;
            }
            values.strings.push_back(host.NewString(bytes, encoding.hostEncoding));
            words[i] = reinterpret_cast<intptr_t>(values.strings.back());
        } else {
            // An object implementing the interface: a receiver the host makes for the call.
            values.objects.push_back(host.NewReceiver());
            words[i] = reinterpret_cast<intptr_t>(values.objects.back());
        }
    }

    const size_t count = signature.parameterTypes.size();
    if (IsType(signature.resultType, harness::ValueType::String)) {
        HostString result = count == 0   ? control.Call<HostString>(declaration)
                            : count == 1 ? control.Call<HostString>(declaration, words[0])
                                         : control.Call<HostString>(declaration, words[0], words[1]);
        outcome = signature.name + " returned " + (result ? "\"" + host.Bytes(result) + "\"" : std::string("Nil"));
        // Released here, after its bytes went into the outcome, because values holds only what was
        // made for the arguments.
        if (result) host.Release(result);
    } else if (!signature.resultType.empty()) {
        // A declared result other than String is read as a 32-bit integer, so a Boolean is shown
        // as a number.
        const int32_t result = count == 0   ? control.Call<int32_t>(declaration)
                               : count == 1 ? control.Call<int32_t>(declaration, words[0])
                                            : control.Call<int32_t>(declaration, words[0], words[1]);
        outcome = signature.name + " returned " + std::to_string(result);
    } else {
        if (count == 0) control.Call<void>(declaration);
        else if (count == 1) control.Call<void>(declaration, words[0]);
        else control.Call<void>(declaration, words[0], words[1]);
        outcome = signature.name + " called";
    }
    return true;
}

}  // namespace workbench
