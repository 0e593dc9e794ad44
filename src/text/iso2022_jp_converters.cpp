#include "text/converter_output.h"
#include "text/japanese_converters.h"

namespace text {

int ParseJisEscape(const StringRecord* record, uint32_t& index, int afterEscape) {
    switch (afterEscape) {
    case '(':  // one-byte sets: JIS X 0201 katakana, or a Roman set
        return NextByte(record, index) == 'I' ? JisKatakana : JisRoman;
    case '$':  // any two-byte designation is read as JIS X 0208
        NextByte(record, index);
        return JisKanji;
    case 'K':
        return JisKanji;
    default:  // unknown escapes return to Roman
        return JisRoman;
    }
}

StringRef Iso2022JpToShiftJis(const StringRef& source) {
    const StringRecord* input = source.Record();
    ConverterOutput out(source.Length());  // never longer than the input
    if (!out.Usable()) return {};
    uint32_t index = 0;
    int state = JisRoman;
    for (int b; (b = NextByte(input, index)) >= 0;) {
        if (b == 0x1B) {
            state = ParseJisEscape(input, index, NextByte(input, index));
        } else if (b == '\n' || b == '\r') {
            state = JisRoman;
            out.Put(b);
        } else if (state == JisKanji) {
            int c = NextByte(input, index);
            if (c < 0) break;  // a lone byte at the end has no partner: nothing
            int s1 = b;
            int s2 = c;
            JisToShiftJis(s1, s2);
            out.Put(s1);
            out.Put(s2);
        } else if (state == JisKatakana) {
            out.Put(b + 0x80);
        } else {
            out.Put(b);
        }
    }
    return out.Finish();
}

StringRef ShiftJisToIso2022Jp(const StringRef& source) {
    const StringRecord* input = source.Record();
    // At worst every byte switches mode (ESC and two bytes, then the byte), plus the final
    // return to Roman.
    ConverterOutput out(4ull * source.Length() + 3);
    if (!out.Usable()) return {};
    uint32_t index = 0;
    int state = JisRoman;
    auto enter = [&](int wanted, char first, char second) {
        if (state != wanted) {
            out.PutEscape(first, second);
            state = wanted;
        }
    };
    for (int b; (b = NextByte(input, index)) >= 0;) {
        if (b == '\n' || b == '\r') {
            enter(JisRoman, '(', 'J');
            out.Put(b);
        } else if (IsShiftJisLead(b)) {
            int c = NextByte(input, index);
            if (c < 0) {
                out.Put(b);
            } else if (IsShiftJisTrail(c)) {
                int j1 = b;
                int j2 = c;
                ShiftJisToJis(j1, j2);
                enter(JisKanji, '$', 'B');
                out.Put(j1);
                out.Put(j2);
            } else {
                out.Put(b);
                out.Put(c);
            }
        } else if (IsHalfWidthKatakana(b)) {
            enter(JisKatakana, '(', 'I');
            out.Put(b - 0x80);
        } else {
            enter(JisRoman, '(', 'J');
            out.Put(b);
        }
    }
    enter(JisRoman, '(', 'J');
    return out.Finish();
}

}  // namespace text
