// StringRef and the encoding-aware operations driven by a program of fuzz bytes over a
// few holders. A model of each holder's bytes (while they are plain byte strings) checks
// sharing and copy-on-write; every record seen must stay sound.
#include <string>

#include "fuzz_support.h"
#include "text/encoding_unification.h"
#include "text/string_operations.h"
#include "text/text_conversion.h"

namespace {

using text::HostEncoding;
using text::StringRef;

// With so few holders, steps often pick the same one twice or meet a shared record.
constexpr int kSlots = 4;
constexpr uint32_t kLongest = 1 << 12;   // joins stop growing here (doubling would explode)
constexpr size_t kLongestProgram = 4096;  // longer programs only slow the search down

// Encodings with a stand-in code page, without one, the UTF-16 family, the Japanese
// pseudo code pages and the unknown one.
const HostEncoding kEncodings[] = {
    text::EncodingAscii, text::EncodingUtf8, text::EncodingUtf16, 0x101, 0x500, 0x000, 0x420,
    0x920, 0x820, text::EncodingUnknown, 0xFFFF04E4, 0x102, 0x103, text::EncodingUtf7, 0xC01, 0xFFFFFFFF,
};

// Never reads past the program's end: Byte gives 0 once the input is used up, so a step cut short
// still runs with zero operands. Bytes trims its count to what is left, which cannot wrap because
// at never passes size.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::string Bytes(size_t n) {
        n = n < size - at ? n : size - at;
        std::string s(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return s;
    }
};

// A holder and what it should contain. While modelled is false only the record invariants are
// checked; assigning known bytes or copying a modelled slot makes it true again.
struct Slot {
    StringRef ref;
    bool modelled = true;  // model holds the bytes
    std::string model;
};

void CheckSlot(const Slot& slot) {
    textfuzz::CheckRecord(slot.ref);
    if (slot.modelled) textfuzz::Require(textfuzz::BytesOf(slot.ref) == slot.model, "holder keeps its bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace textfuzz;
    if (size > kLongestProgram) return 0;
    Reader in{data, size};
    Slot slots[kSlots];
    while (in.More()) {
        // A step is an opcode, two slot numbers and the operands its case reads. The slot numbers
        // may coincide; then a and b are one object.
        uint8_t op = in.Byte();
        Slot& a = slots[in.Byte() % kSlots];
        Slot& b = slots[in.Byte() % kSlots];
        switch (op % 16) {
        case 0: {
            std::string bytes = in.Bytes(in.Byte());
            a.ref.AssignBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
            a.model = bytes;
            a.modelled = true;
            break;
        }
        case 1: {  // from the holder's own bytes
            // The source lies inside the buffer being replaced, so its bytes must survive until
            // they are copied. With 5 bytes held and operand 7, from is 2 and count 3; an empty
            // holder avoids the modulo by zero and reads no operand.
            uint32_t from = a.ref.Length() ? in.Byte() % a.ref.Length() : 0;
            uint32_t count = a.ref.Length() - from;
            a.ref.AssignBytes(a.ref.CString() + from, count);
            if (a.modelled) a.model = a.model.substr(from, count);
            break;
        }
        case 2:
            a.ref.Assign(b.ref);
            a.model = b.model;
            a.modelled = b.modelled;
            break;
        case 3: {
            // The signed operand reaches from -128 to 127, so negative positions are tried too.
            // The position equal to the length, the terminator's, counts as outside.
            int32_t pos = static_cast<int8_t>(in.Byte());
            char c = static_cast<char>(in.Byte());
            bool inRange = pos >= 0 && static_cast<uint32_t>(pos) < a.ref.Length();
            *a.ref.CharAt(pos) = c;  // out of range: an ignored report and the scratch byte
            if (inRange && a.modelled) a.model[pos] = c;
            break;
        }
        case 4:
            a.ref.SetEncoding(kEncodings[in.Byte() % (sizeof kEncodings / sizeof kEncodings[0])]);
            break;
        case 5:
            a.ref = text::ToUtf16(b.ref);
            a.modelled = false;
            break;
        case 6:
            a.ref = text::ToSystemEncoding(b.ref);
            a.modelled = false;
            break;
        case 7:
            text::ConvertEncoding(a.ref, b.ref, kEncodings[in.Byte() % (sizeof kEncodings / sizeof kEncodings[0])]);
            a.modelled = false;
            break;
        case 8: {
            if (a.ref.Length() + b.ref.Length() > kLongest) break;
            // Read before the join replaces a.ref. The result is predicted as the two byte strings
            // end to end only when the tags match.
            bool sameEncoding = a.ref.Encoding() == b.ref.Encoding();
            std::string expected = a.model + b.model;
            bool modelled = a.modelled && b.modelled && sameEncoding;
            a.ref = text::Concat(a.ref, b.ref);
            a.model = expected;
            a.modelled = modelled;
            break;
        }
        case 9: {
            char c = static_cast<char>(in.Byte());
            a.ref = text::AppendByte(b.ref, static_cast<uint8_t>(c));
            a.model = b.model + c;
            a.modelled = b.modelled;
            break;
        }
        case 10:
            Require(text::Compare(a.ref, a.ref) == 0, "a string equals itself");
            Require((text::Compare(a.ref, b.ref) == 0) == (text::Compare(b.ref, a.ref) == 0), "equality is symmetric");
            break;
        case 11: {
            // The copies share their records with the slots. Whatever unifying does to x and y,
            // the slots must keep their bytes, which the loop below confirms.
            StringRef x = a.ref, y = b.ref;
            text::UnifyEncodings(&x, &y);
            CheckRecord(x);
            CheckRecord(y);
            break;
        }
        case 12:
            a.ref = StringRef::Adopt(b.ref.Retain());
            a.model = b.model;
            a.modelled = b.modelled;
            break;
        case 13:
            a.ref.IsAscii7();
            if (a.ref.Encoding() == text::EncodingUtf16 && a.ref.Length() >= 2) {
                uint16_t first;
                memcpy(&first, a.ref.Utf16View(), 2);
                (void)first;
            }
            break;
        case 14:
            a.ref.Allocate(in.Byte());
            a.modelled = false;
            break;
        // Reached only for 15. Moving from a local copy leaves b its bytes, even when a and b are
        // one slot.
        default: {
            StringRef copy = b.ref;
            a.ref = std::move(copy);
            a.model = b.model;
            a.modelled = b.modelled;
            break;
        }
        }
        // Every slot is checked, not just a: a write that skipped copy-on-write would show in
        // another slot sharing the record.
        for (Slot& slot : slots) {
            CheckSlot(slot);
            if (!slot.modelled) slot.model.clear();
        }
    }
    return 0;
}
