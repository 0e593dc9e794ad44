// Bevel button captions that arrive in the host's text encodings: each must show the
// same characters whatever bytes carry them.
#include "cell_actions.h"
#include "gallery_cell.h"

namespace gallery {
namespace {

const uint32_t kEncodingMacRoman = 0x0000;
const uint32_t kEncodingShiftJis = 0x0A01;
const uint32_t kEncodingIso2022Jp = 0x0820;
const uint32_t kEncodingEucJp = 0x0920;

// "日本語テスト" (Japanese, then "test" in katakana) in each Japanese encoding.
const char kShiftJis[] = "\x93\xFA\x96\x7B\x8C\xEA\x83\x65\x83\x58\x83\x67";
const char kEucJp[] = "\xC6\xFC\xCB\xDC\xB8\xEC\xA5\xC6\xA5\xB9\xA5\xC8";
const char kIso2022Jp[] = "\x1B\x24\x42\x46\x7C\x4B\x5C\x38\x6C\x25\x46\x25\x39\x25\x48\x1B\x28\x42";
const char kUtf8Japanese[] = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88";
// "Grüße, naïve" in UTF-8; "Café crème" in Macintosh Roman (é 0x8E, è 0x8F).
const char kUtf8Latin[] = "Gr\xC3\xBC\xC3\x9F" "e, na\xC3\xAFve";
const char kMacRoman[] = "Caf\x8E cr\x8Fme";

const int kWide = 116, kHigh = 24;

// Japanese text asks the host for the Shift-JIS character set and a Japanese face.
void JapaneseHost(harness::HostOptions& options) { options.win32Charset = SHIFTJIS_CHARSET; }
void JapaneseCaption(CellStage& s, const char* bytes, uint32_t encoding) {
    SetText(s, "TextFont", "Osaka");
    SetText(s, "Caption", bytes, encoding);
}

}  // namespace

std::vector<Cell> CaptionEncodingCells() {
    const char* B = "BevelButton";
    return InGroup("caption encodings", {
        {B, "UTF-8 caption", kWide, kHigh, [](CellStage& s) { SetText(s, "Caption", kUtf8Latin); }, nullptr},
        {B, "Macintosh Roman caption", kWide, kHigh,
         [](CellStage& s) { SetText(s, "Caption", kMacRoman, kEncodingMacRoman); }, nullptr},
        {B, "UTF-8 Japanese caption", kWide, kHigh,
         [](CellStage& s) { JapaneseCaption(s, kUtf8Japanese, kEncodingUtf8); }, JapaneseHost},
        {B, "Shift-JIS caption", kWide, kHigh, [](CellStage& s) { JapaneseCaption(s, kShiftJis, kEncodingShiftJis); },
         JapaneseHost},
        {B, "EUC-JP caption", kWide, kHigh, [](CellStage& s) { JapaneseCaption(s, kEucJp, kEncodingEucJp); },
         JapaneseHost},
        {B, "ISO-2022-JP caption", kWide, kHigh,
         [](CellStage& s) { JapaneseCaption(s, kIso2022Jp, kEncodingIso2022Jp); }, JapaneseHost},
    });
}

}  // namespace gallery
