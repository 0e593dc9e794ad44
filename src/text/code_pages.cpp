#include "text/code_pages.h"

#include "text/platform/text_platform.h"

namespace text {
namespace {

struct CodePageRow {
    uint16_t base;
    uint32_t codePage;
};

// Base encodings with a fixed code page, in base order. The Unicode bases (0x100, 0x101,
// 0x103), US-ASCII (0x600), the Japanese pseudo code pages (0x820, 0x920) and
// EncodingUnknown (0xFFFF) are decided in CodePageForEncoding itself.
constexpr CodePageRow kCodePages[] = {
    {0x000, 10000}, {0x001, 10001}, {0x002, 10002}, {0x003, 10003}, {0x004, 10004}, {0x005, 10005},
    {0x006, 10006}, {0x007, 10007}, {0x015, 10021}, {0x019, 10008}, {0x01D, 10029}, {0x023, 10081},
    {0x024, 10082}, {0x025, 10079}, {0x026, 10010}, {0x201, 28591}, {0x202, 28592}, {0x203, 28593},
    {0x204, 28594}, {0x205, 28595}, {0x206, 708},   {0x207, 28597}, {0x208, 28598}, {0x209, 28599},
    {0x20F, 28605}, {0x400, 437},   {0x405, 737},   {0x406, 775},   {0x410, 850},   {0x411, 851},
    {0x412, 852},   {0x413, 855},   {0x414, 857},   {0x415, 860},   {0x416, 861},   {0x417, 862},
    {0x418, 863},   {0x419, 864},   {0x41A, 865},   {0x41B, 866},   {0x41C, 869},   {0x41D, 874},
    {0x420, 932},   {0x421, 936},   {0x422, 949},   {0x423, 950},   {0x500, 1252},  {0x501, 1250},
    {0x502, 1251},  {0x503, 1253},  {0x504, 1254},  {0x505, 1255},  {0x506, 1256},  {0x507, 1257},
    {0x508, 1258},  {0x510, 1361},  {0x631, 936},   {0xA01, 932},   {0xC01, 37},    {0xC02, 37},
};

// The rows as a direct table by base: one load per lookup (0: no code page).
constexpr uint32_t kBaseLimit = 0xC03;
struct CodePagesByBase {
    uint16_t pages[kBaseLimit];
    constexpr CodePagesByBase() : pages() {
        for (const CodePageRow& row : kCodePages) pages[row.base] = static_cast<uint16_t>(row.codePage);
    }
};
constexpr CodePagesByBase kByBase;

uint32_t TableCodePage(uint32_t base) { return base < kBaseLimit ? kByBase.pages[base] : 0; }

// The last code page the system accepted; its answer does not change while the process runs.
uint32_t g_lastValidCodePage = 0;

bool SystemKnows(uint32_t page) {
    if (page == g_lastValidCodePage) return true;
    if (!platform::IsValidCodePage(page)) return false;
    g_lastValidCodePage = page;
    return true;
}

// The code page of EncodingUnknown: that of the system encoding, else 1252.
uint32_t DefaultCodePage() {
    static uint32_t defaultCodePage = 0;
    if (defaultCodePage == 0) {
        HostEncoding system = SystemEncoding();
        uint32_t mapped = 0;
        if ((system & 0xFFFF) == 0xFFFF || !CodePageForEncoding(system, 0, mapped)) mapped = 1252;
        defaultCodePage = mapped;
    }
    return defaultCodePage;
}

}  // namespace

namespace {

// The code page of encoding before the system is asked about it. settled is true where the
// answer needs no asking: the Unicode forms and the pseudo code pages.
uint32_t MapCodePage(HostEncoding encoding, int unicodeForm, bool& settled) {
    settled = false;
    if (encoding != 0xFFFFFFFFu && (encoding >> 16) == 0xFFFF) return encoding & 0xFFFF;
    uint32_t base = encoding & 0xFFFF;
    switch (base) {
    case 0x100:
    case 0x101:
    case 0x103: {
        // The format bits of the UTF-7 and UTF-8 values name their form whatever form the
        // caller asks for (UTF-8 wins over a request for UTF-7).
        uint32_t page = 0;
        if (unicodeForm == 2 || encoding == EncodingUtf8) page = 65001;
        else if (unicodeForm == 1 || encoding == EncodingUtf7) page = 65000;
        else if (unicodeForm == 0) page = 1200;
        settled = page != 0;
        return page;
    }
    case 0x600:
        return platform::IsValidCodePage(20127) ? 20127 : platform::AnsiCodePage();
    case EncodingIso2022Jp:
    case EncodingEucJp:
        settled = true;
        return base == EncodingIso2022Jp ? CodePageIso2022Jp : CodePageEucJp;
    case 0xFFFF:
        return DefaultCodePage();
    default:
        return TableCodePage(base);
    }
}

// How the code pages read 7-bit bytes. EBCDIC (US-Canada 37 and its national variants)
// and the UTF-16 and UTF-32 byte forms never read them as ASCII; the stateful 7-bit
// encodings do until the byte that switches them to other characters.
SevenBitReading SevenBitReadingOfPage(uint32_t page) {
    switch (page) {
    case 37: case 500: case 870: case 875: case 1026: case 1047:
    case 1140: case 1141: case 1142: case 1143: case 1144: case 1145: case 1146: case 1147: case 1148: case 1149:
    case 20273: case 20277: case 20278: case 20280: case 20284: case 20285: case 20290: case 20297:
    case 20420: case 20423: case 20424: case 20833: case 20838: case 20871: case 20880: case 20905:
    case 20924: case 21025:
    case 1200: case 1201: case 12000: case 12001:
        return SevenBitReading::Never;
    case 50220: case 50221: case 50222: case 50225: case 50227: case 50229:
    case CodePageIso2022Jp:
        return SevenBitReading::AsciiWithoutShifts;
    case 65000:
        return SevenBitReading::AsciiWithoutPlus;
    case 52936:
        return SevenBitReading::AsciiWithoutTilde;
    default:
        return SevenBitReading::Ascii;
    }
}

}  // namespace

bool CodePageForEncoding(HostEncoding encoding, int unicodeForm, uint32_t& codePage) {
    bool settled = false;
    uint32_t page = MapCodePage(encoding, unicodeForm, settled);
    codePage = page;
    if (settled) return true;
    return page != 0 && SystemKnows(page);
}

SevenBitReading SevenBitReadingOf(HostEncoding encoding) {
    if (encoding == EncodingAscii) return SevenBitReading::Ascii;
    bool settled = false;
    return SevenBitReadingOfPage(MapCodePage(encoding, 0, settled));
}

bool SameCodePage(HostEncoding a, HostEncoding b) {
    bool settled = false;
    uint32_t page = MapCodePage(a, 0, settled);
    return page != 0 && page == MapCodePage(b, 0, settled);
}

HostEncoding FontEncoding(const StringRef&) { return DirectEncoding(platform::AnsiCodePage()); }

HostEncoding SystemEncoding() {
    static HostEncoding systemEncoding = EncodingUnknown;
    if (systemEncoding == EncodingUnknown) {
        StringRef system = StringRef::FromCString("System", EncodingAscii);
        systemEncoding = FontEncoding(system);
    }
    return systemEncoding;
}

}  // namespace text
