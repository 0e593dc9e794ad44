// A small stand-in for Windows' code-page services, for native checks of the portable text
// code. It knows code pages 1252 (read as Latin-1), 20127, 65001 and a synthetic 932 that
// keeps Shift-JIS structure (ASCII, half-width katakana, lead/trail pairs) with an
// invented but reversible mapping. Sizes, capacities and failures behave as Windows'.
#include "platform_stub.h"

#include <stdlib.h>
#include <string.h>

namespace text {
namespace platform {
namespace {

// Converts between bytes and UTF-16 units one character at a time: each public conversion loops
// over its input, lets DecodeOne or EncodeOne take a character and advance the index, and adds up
// the size. With capacity 0 the same loop only counts, so a size query and the fill after it agree
// unless short writes are on. The hooks, counters and short-write switch are globals that keep
// their values until changed, so one test's settings reach the next.
stub::AssertionHooks g_hooks;
stub::Calls g_calls;
bool g_shortWrites = false;

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kKatakanaBase = 0xFF61;  // 0xA1..0xDF
// 60 leads times 189 trails fill 0x4E00 to 0x7A4B, clear of the surrogates and the katakana units,
// so every pair has a unit of its own.
constexpr char16_t kPairBase = 0x4E00;      // synthetic: lead index * 189 + trail index
// Lies outside the ranges that 932 can encode, so it turns into '?' on the way back.
constexpr char16_t kNoPair = 0x30FB;

bool IsLead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrail(uint8_t b) { return b >= 0x40 && b <= 0xFC; }
// Joins the two lead ranges into one run of 0 to 59: 0x9F gives 30 and 0xE0 gives 31.
int LeadIndex(uint8_t b) { return b <= 0x9F ? b - 0x81 : b - 0xE0 + 31; }
uint8_t LeadByte(int index) { return static_cast<uint8_t>(index < 31 ? index + 0x81 : index - 31 + 0xE0); }
constexpr int kLeadCount = 31 + 29;
constexpr int kTrailCount = 0xFC - 0x40 + 1;

// Decodes one character at bytes[i]; returns the units (1 or 2) written to out.
int DecodeOne(uint32_t codePage, const uint8_t* bytes, int count, int& i, char16_t out[2]) {
    uint8_t b = bytes[i++];
    switch (codePage) {
    case 1252:
        out[0] = b;
        return 1;
    case 20127:
        out[0] = b < 0x80 ? b : kReplacement;
        return 1;
    case 932:
        // A trail byte is taken only when it is valid; otherwise the lead alone gives kNoPair and
        // the next byte is decoded afresh. 88 9F gives 7 * 189 + 95 = 1418, hence the unit 0x538A.
        if (b < 0x80) out[0] = b;
        else if (b >= 0xA1 && b <= 0xDF) out[0] = static_cast<char16_t>(kKatakanaBase + (b - 0xA1));
        else if (IsLead(b) && i < count && IsTrail(bytes[i]))
            out[0] = static_cast<char16_t>(kPairBase + LeadIndex(b) * kTrailCount + (bytes[i++] - 0x40));
        else out[0] = kNoPair;
        return 1;
    default: {  // 65001
        if (b < 0x80) {
            out[0] = b;
            return 1;
        }
        // Bytes from 0xF5 up also get 2 here, which is why b > 0xF4 is tested separately; 0x80 to
        // 0xC1 cannot start a character and get -1.
        int extra = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b <= 0xDF ? 1 : -1;
        if (extra < 0 || b > 0xF4) {
            out[0] = kReplacement;
            return 1;
        }
        uint32_t cp = b & (0x3F >> extra);
        // Looks ahead with j and moves i only on success, so a broken sequence costs one byte and
        // its other bytes are decoded again. E4 BA at the end of the input therefore gives two
        // replacement units, not one.
        int j = i;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= count || (bytes[j] & 0xC0) != 0x80) {
                out[0] = kReplacement;
                return 1;
            }
            cp = cp << 6 | (bytes[j] & 0x3F);
        }
        bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out[0] = kReplacement;
            return 1;
        }
        i = j;
        if (cp < 0x10000) {
            out[0] = static_cast<char16_t>(cp);
            return 1;
        }
        // U+1F600 leaves 0xF600, whose upper ten bits 0x3D and lower ten 0x200 give D83D DE00.
        cp -= 0x10000;
        out[0] = static_cast<char16_t>(0xD800 + (cp >> 10));
        out[1] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        return 2;
    }
    }
}

// Encodes units[i] (and a low surrogate after it); returns the bytes written to out.
int EncodeOne(uint32_t codePage, const char16_t* units, int count, int& i, uint8_t out[4]) {
    char16_t u = units[i++];
    switch (codePage) {
    case 1252:
        out[0] = u < 0x100 ? static_cast<uint8_t>(u) : '?';
        return 1;
    case 20127:
        out[0] = u < 0x80 ? static_cast<uint8_t>(u) : '?';
        return 1;
    case 932:
        if (u < 0x80) {
            out[0] = static_cast<uint8_t>(u);
            return 1;
        }
        if (u >= kKatakanaBase && u <= kKatakanaBase + (0xDF - 0xA1)) {
            out[0] = static_cast<uint8_t>(0xA1 + (u - kKatakanaBase));
            return 1;
        }
        if (u >= kPairBase && u < kPairBase + kLeadCount * kTrailCount) {
            int index = u - kPairBase;
            out[0] = LeadByte(index / kTrailCount);
            out[1] = static_cast<uint8_t>(0x40 + index % kTrailCount);
            return 2;
        }
        out[0] = '?';
        return 1;
    default: {  // 65001
        // A surrogate without its partner is encoded as U+FFFD, in three bytes.
        uint32_t cp = u;
        if (u >= 0xD800 && u <= 0xDBFF && i < count && units[i] >= 0xDC00 && units[i] <= 0xDFFF)
            cp = 0x10000 + ((u - 0xD800) << 10) + (units[i++] - 0xDC00);
        else if (u >= 0xD800 && u <= 0xDFFF) cp = kReplacement;
        if (cp < 0x80) {
            out[0] = static_cast<uint8_t>(cp);
            return 1;
        }
        if (cp < 0x800) {
            out[0] = static_cast<uint8_t>(0xC0 | cp >> 6);
            out[1] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
            return 2;
        }
        if (cp < 0x10000) {
            out[0] = static_cast<uint8_t>(0xE0 | cp >> 12);
            out[1] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3F));
            out[2] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
            return 3;
        }
        out[0] = static_cast<uint8_t>(0xF0 | cp >> 18);
        out[1] = static_cast<uint8_t>(0x80 | (cp >> 12 & 0x3F));
        out[2] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3F));
        out[3] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
        return 4;
    }
    }
}

bool Knows(uint32_t codePage) { return codePage == 1252 || codePage == 20127 || codePage == 65001 || codePage == 932; }

}  // namespace

int MultiByteToWide(uint32_t codePage, const char* bytes, int byteCount, void* units, int unitCapacity) {
    ++g_calls.toWide;
    if (!Knows(codePage) || !bytes || byteCount == 0 || byteCount < -1 || unitCapacity < 0) return 0;
    // The terminator becomes part of the input, so it is converted and counted in the result.
    if (byteCount == -1) byteCount = static_cast<int>(strlen(bytes)) + 1;
    const auto* in = reinterpret_cast<const uint8_t*>(bytes);
    auto* out = static_cast<uint8_t*>(units);
    int written = 0;
    for (int i = 0; i < byteCount;) {
        char16_t decoded[2];
        int n = DecodeOne(codePage, in, byteCount, i, decoded);
        // Size queries are unaffected, and written > 0 keeps a one-character text from shrinking
        // to 0, which would read as failure. For "ab" the query says 2 and the fill returns 1.
        if (unitCapacity != 0 && g_shortWrites && i >= byteCount && written > 0) break;  // the last one left out
        if (unitCapacity != 0) {
            if (written + n > unitCapacity) return 0;  // insufficient buffer
            memcpy(out + 2 * written, decoded, 2 * n);  // units need not be aligned
        }
        written += n;
    }
    return written;
}

int WideToMultiByte(uint32_t codePage, const void* units, int unitCount, char* bytes, int byteCapacity) {
    ++g_calls.toBytes;
    // Unlike the other direction, a count of -1 is refused. The call has been counted by now even
    // if it fails.
    if (!Knows(codePage) || !units || unitCount <= 0 || byteCapacity < 0) return 0;
    // Copy the units out first: they need not be aligned.
    auto* aligned = static_cast<char16_t*>(malloc(sizeof(char16_t) * unitCount));
    if (!aligned) return 0;
    memcpy(aligned, units, sizeof(char16_t) * unitCount);
    int written = 0;
    for (int i = 0; i < unitCount;) {
        uint8_t encoded[4];
        int n = EncodeOne(codePage, aligned, unitCount, i, encoded);
        if (byteCapacity != 0 && g_shortWrites && i >= unitCount && written > 0) break;  // the last one left out
        if (byteCapacity != 0) {
            if (written + n > byteCapacity) {
                free(aligned);
                return 0;
            }
            memcpy(bytes + written, encoded, n);
        }
        written += n;
    }
    free(aligned);
    return written;
}

bool IsValidCodePage(uint32_t codePage) { return Knows(codePage); }

uint32_t AnsiCodePage() { return 1252; }

AssertionChoice AskAboutAssertion(const char* title, const char* message) {
    return g_hooks.ask ? g_hooks.ask(title, message) : AssertionChoice::Ignore;
}

void EndProgram() {
    // The hook has to throw or exit to keep the process alive; if it returns, abort() follows.
    if (g_hooks.endProgram) g_hooks.endProgram();
    abort();
}

void BreakIntoDebugger() {
    if (g_hooks.breakIntoDebugger) g_hooks.breakIntoDebugger();
}

namespace stub {
void SetAssertionHooks(const AssertionHooks& hooks) { g_hooks = hooks; }
Calls& CallCounts() { return g_calls; }
void SetShortWrites(bool on) { g_shortWrites = on; }
}  // namespace stub

}  // namespace platform
}  // namespace text
