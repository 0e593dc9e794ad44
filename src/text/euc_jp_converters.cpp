#include "text/converter_output.h"
#include "text/japanese_converters.h"

namespace text {

StringRef EucJpToShiftJis(const StringRef& source) {
    ConverterOutput room(source.Length());  // never longer than the input
    if (!room.Usable()) return {};
    ByteInput in(source.Record());
    ByteOutput out = room.Writer();
    for (int b; (b = in.Next()) >= 0;) {
        if (IsEucJpByte(b)) {
            int c = in.Next();
            if (c < 0) {
                out.Put(b);
            } else if (IsEucJpByte(c)) {
                int s1 = b - 0x80;
                int s2 = c - 0x80;
                JisToShiftJis(s1, s2);
                out.Put(s1);
                out.Put(s2);
            } else {
                out.Put(b);
                out.Put(c);
            }
        } else if (b == 0x8E) {  // single shift 2: half-width katakana
            int c = in.Next();
            if (c < 0) {
                out.Put(b);
            } else if (IsHalfWidthKatakana(c)) {
                out.Put(c);
            } else {
                out.Put(b);
                out.Put(c);
            }
        } else {
            out.Put(b);
        }
    }
    return room.Finish(out);
}

StringRef ShiftJisToEucJp(const StringRef& source) {
    ConverterOutput room(2ull * source.Length());  // katakana double
    if (!room.Usable()) return {};
    ByteInput in(source.Record());
    ByteOutput out = room.Writer();
    for (int b; (b = in.Next()) >= 0;) {
        int j1, j2;
        if (IsShiftJisLead(b)) {
            if (ReadShiftJisPair(in, out, b, j1, j2)) {
                out.Put(j1 + 0x80);
                out.Put(j2 + 0x80);
            }
        } else if (IsHalfWidthKatakana(b)) {
            out.Put(0x8E);
            out.Put(b);
        } else {
            out.Put(b);
        }
    }
    return room.Finish(out);
}

}  // namespace text
