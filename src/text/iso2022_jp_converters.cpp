#include "text/converter_output.h"
#include "text/japanese_converters.h"

namespace text {

namespace {

// The JIS geta mark, written for a Shift-JIS lead byte without a valid trail outside Roman.
constexpr int kGetaRow = 0x22;
constexpr int kGetaCell = 0x2E;

// The rest of an escape sequence, read with next(); afterEscape is the byte after ESC.
template <typename Next>
int ParseEscape(int afterEscape, Next next) {
    switch (afterEscape) {
    case '(':  // one-byte sets: JIS X 0201 katakana, or a Roman set
        return next() == 'I' ? JisKatakana : JisRoman;
    case '$':  // any two-byte designation is read as JIS X 0208
        next();
        return JisKanji;
    case 'K':
        return JisKanji;
    default:  // unknown escapes return to Roman
        return JisRoman;
    }
}

}  // namespace

int ParseJisEscape(const StringRecord* record, uint32_t& index, int afterEscape) {
    return ParseEscape(afterEscape, [&] { return NextByte(record, index); });
}

StringRef Iso2022JpToShiftJis(const StringRef& source) {
    ConverterOutput room(source.Length());  // never longer than the input
    if (!room.Usable()) return {};
    ByteInput in(source.Record());
    ByteOutput out = room.Writer();
    int state = JisRoman;
    for (int b; (b = in.Next()) >= 0;) {
        if (b == 0x1B) {
            state = ParseEscape(in.Next(), [&] { return in.Next(); });
        } else if (b == '\n' || b == '\r') {
            state = JisRoman;
            out.Put(b);
        } else if (state == JisKanji) {
            int c = in.Next();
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
    return room.Finish(out);
}

StringRef ShiftJisToIso2022Jp(const StringRef& source) {
    // At worst every byte switches mode (ESC and two bytes, then the byte; a lead byte
    // without its trail, then the two bytes of the geta mark), plus the final return to
    // Roman.
    ConverterOutput room(5ull * source.Length() + 3);
    if (!room.Usable()) return {};
    ByteInput in(source.Record());
    ByteOutput out = room.Writer();
    int state = JisRoman;
    auto enter = [&](int wanted, char first, char second) {
        if (state != wanted) {
            out.PutEscape(first, second);
            state = wanted;
        }
    };
    for (int b; (b = in.Next()) >= 0;) {
        if (b == '\n' || b == '\r') {
            enter(JisRoman, '(', 'J');
            out.Put(b);
        } else if (IsShiftJisLead(b)) {
            int c = in.Next();
            if (c >= 0 && IsShiftJisTrail(c)) {
                int j1 = b, j2 = c;
                ShiftJisToJis(j1, j2);
                enter(JisKanji, '$', 'B');
                out.Put(j1);
                out.Put(j2);
            } else if (state == JisRoman) {  // Roman gives raw bytes back as they are: copied
                out.Put(b);
                if (c >= 0) out.Put(c);
            } else {
                // In kanji or katakana mode the reader would take raw bytes for JIS codes
                // and the text would no longer be ISO-2022-JP: the lead byte becomes the
                // JIS geta mark (0x222E, what stands for a character that cannot be
                // shown), in kanji mode, and the byte after it is read on its own.
                enter(JisKanji, '$', 'B');
                out.Put(kGetaRow);
                out.Put(kGetaCell);
                if (c >= 0) in.Unread();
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
    return room.Finish(out);
}

}  // namespace text
