// Shared pieces of the text fuzzers: strings from fuzz input, record invariants, and
// well-formed Japanese text built from arbitrary bytes (for exact round trips).
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "text/jis_arithmetic.h"
#include "text/string_ref.h"

namespace textfuzz {

inline void Require(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "invariant broken: %s\n", what);
        abort();
    }
}

inline text::StringRef FromBytes(const std::string& bytes) {
    text::StringRef s;
    s.AssignBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return s;
}

inline std::string BytesOf(const text::StringRef& s) { return std::string(s.CString(), s.Length()); }

// What every record a holder can see must satisfy.
inline void CheckRecord(const text::StringRef& s) {
    const text::StringRecord* r = s.Record();
    if (!r) {
        Require(s.Length() == 0 && s.CString()[0] == 0, "empty holder reads as \"\"");
        return;
    }
    const uint8_t* buffer = r->buffer;
    Require(r->referenceCount > 0, "a held record has a count");
    Require(buffer == reinterpret_cast<const uint8_t*>(r) + text::kRecordHeaderSize, "buffer at the length byte");
    Require(r->length + 2 <= r->capacity, "length within capacity");
    Require(buffer[1 + r->length] == 0, "terminator");
}

// A new byte string made by a converter (long results may keep unused capacity).
inline void CheckFreshRecord(const text::StringRef& s) {
    CheckRecord(s);
    if (const text::StringRecord* r = s.Record()) {
        uint8_t lengthByte = r->buffer[0];
        Require(r->length > 0, "an empty result has no record");
        Require(lengthByte == (r->length < 255 ? r->length : 255), "length byte");
        Require(r->encoding == text::EncodingUnknown, "new records are untagged");
    }
}

// Well-formed text from arbitrary bytes, as JIS codes (row, cell 0x21..0x7E), half-width
// katakana (0xA1..0xDF) or ASCII other than ESC, in the form each converter reads.
struct JapaneseText {
    std::string shiftJis, eucJp;
};

inline JapaneseText MakeJapaneseText(const uint8_t* data, size_t size) {
    JapaneseText text;
    for (size_t i = 0; i + 2 < size; i += 3) {
        uint8_t kind = data[i] % 3;
        if (kind == 0) {
            int j1 = 0x21 + data[i + 1] % 94, j2 = 0x21 + data[i + 2] % 94;
            int s1 = j1, s2 = j2;
            text::JisToShiftJis(s1, s2);
            text.shiftJis += {static_cast<char>(s1), static_cast<char>(s2)};
            text.eucJp += {static_cast<char>(j1 + 0x80), static_cast<char>(j2 + 0x80)};
        } else if (kind == 1) {
            char k = static_cast<char>(0xA1 + data[i + 1] % (0xDF - 0xA1 + 1));
            text.shiftJis += k;
            text.eucJp += {'\x8E', k};
        } else {
            char c = static_cast<char>(data[i + 1] & 0x7F);
            if (c == 0x1B) c = '.';
            text.shiftJis += c;
            text.eucJp += c;
        }
    }
    return text;
}

}  // namespace textfuzz
