// Captions as Windows should show them: placement, accelerator ampersands, fonts and
// text in every host encoding, compared with text the test draws itself with the same font.
#include <algorithm>
#include <memory>

#include "bevel_drawing_fixture.h"
#include "tests/common/ansi_code_page.h"

namespace {

using namespace bevel_test;

// Shows redraws before it compares, so a test only sets properties and describes the caption it
// expects. The match reads the window through the lambda, pixel by pixel.
class BevelCaption : public BevelDrawing {
protected:
    ::testing::AssertionResult Shows(const OwnCaption& caption, int rings = 1) {
        Button().Redraw();
        return ClassicWithCaption(caption, rings).Matches([&](int x, int y) { return Window(x, y); });
    }
};

// The raw text goes to the drawing call and shown is what stays visible, so the width used for
// centring must be that of shown. In "x&&&y" the first two ampersands give one visible "&" and the
// third marks the y, which leaves "x&y". A lone "&" marks nothing and shows nothing.
TEST_F(BevelCaption, AmpersandsCentreByTheShownText) {
    struct Case {
        const char* bytes;
        const wchar_t* shown;
    } cases[] = {{"&File", L"File"}, {"A&&B", L"A&B"}, {"Plain", L"Plain"}, {"&", L""}, {"x&&&y", L"x&y"}};
    for (const Case& c : cases) {
        SetCaption(c.bytes);
        OwnCaption caption;
        // Widening byte by byte is correct here because the captions are plain ASCII.
        caption.text = std::wstring(c.bytes, c.bytes + strlen(c.bytes));
        caption.shown = c.shown;
        EXPECT_TRUE(Shows(caption)) << c.bytes;
    }
}

TEST_F(BevelCaption, AcceleratorIsUnderlinedAndDoubledAmpersandShowsOnce) {
    // The oracle above draws with prefix processing; here it is checked that the prefix
    // really makes a difference, so the comparison above cannot pass by accident.
    SetCaption("&File");
    Button().Redraw();
    // The same visible letters without the prefix: the underline is what has to make this
    // comparison fail.
    OwnCaption literal;
    literal.text = literal.shown = L"File";
    EXPECT_FALSE(ClassicWithCaption(literal).Matches([&](int x, int y) { return Window(x, y); }))
        << "the F must be underlined";
    OwnCaption underlined;
    underlined.text = L"&File";
    underlined.shown = L"File";
    EXPECT_TRUE(ClassicWithCaption(underlined).Matches([&](int x, int y) { return Window(x, y); }));

    SetCaption("A&&B");
    Button().Redraw();
    OwnCaption once;
    once.text = L"A&&B";
    once.shown = L"A&B";
    EXPECT_TRUE(ClassicWithCaption(once).Matches([&](int x, int y) { return Window(x, y); }));
    OwnCaption twice;  // what a missing prefix pass would show
    twice.text = twice.shown = L"A&&B";
    EXPECT_FALSE(ClassicWithCaption(twice).Matches([&](int x, int y) { return Window(x, y); }));
}

TEST_F(BevelCaption, EmptyCaptionDrawsNothing) {
    SetCaption("");
    // An untouched OwnCaption stands for no text, so stray caption pixels on the button face fail
    // the match.
    OwnCaption none;
    EXPECT_TRUE(Shows(none));
}

TEST_F(BevelCaption, AlignAndDeltaWithoutIcon) {
    SetCaption("Left");
    Button().SetInteger("CaptionDelta", 3);
    // The content rectangle of one ring is (22, 12) - (78, 30).
    OwnCaption caption;
    caption.text = caption.shown = L"Left";
    // The width is measured with the font the caption is expected in, because the right-aligned
    // and centred positions depend on it. The negative height asks for 12 pixels of character
    // height, not cell height. The font is deselected before it is deleted, since GDI does not
    // delete a font properly while a DC still has it selected.
    HDC screen = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE size;
    GetTextExtentPoint32W(screen, L"Left", 4, &size);
    SelectObject(screen, previous);
    DeleteObject(font);
    DeleteDC(screen);
    // The content is 56 pixels wide. For a text 20 pixels wide, aligns 0 and 2 start at 25, align
    // 1 starts at 78 - 20 - 3 = 55, and aligns 3 and 7 start at 22 + 18 = 40. The delta counts
    // inwards from the left or right edge and plays no part in centring.
    struct Case {
        int32_t align;
        LONG x;
    } cases[] = {{0, 22 + 3}, {2, 22 + 3}, {1, 78 - size.cx - 3}, {3, 22 + (56 - size.cx) / 2}, {7, 22 + (56 - size.cx) / 2}};
    for (const Case& c : cases) {
        Button().SetInteger("CaptionAlign", c.align);
        // Placement and icon alignment mean nothing without an icon.
        Button().SetInteger("CaptionPlacement", 2);
        Button().SetInteger("IconAlign", 3);
        Button().Redraw();
        ExpectedImage image(BoundsRect());
        PaintClassic(image, BoundsRect(), 1, false);
        // The caption is drawn on a surface of its own and only the content rectangle is taken
        // over, so the expected bevel around it stays as PaintClassic left it.
        std::unique_ptr<harness::Surface> own(NewSurface(GetSysColor(COLOR_BTNFACE)));
        DrawOwnCaption(*own, caption, Inset(BoundsRect(), 2), GetSysColor(COLOR_BTNTEXT), 0, &c.x);
        image.TakeFrom(*own, Inset(BoundsRect(), 2));
        EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); })) << "CaptionAlign " << c.align;
    }
}

TEST_F(BevelCaption, PlacementAgainstTheIcon) {
    SetCaption("Cap");
    HostObject icon = host_.NewPicture(10, 8, RGB(200, 10, 10));
    Button().SetObject("Icon", icon);
    // The test gives up its own reference here, so the redraws below use a picture the test no
    // longer holds.
    host_.ReleaseObject(icon);
    Button().SetInteger("CaptionDelta", 2);
    Button().SetInteger("IconAlign", 2);  // left, inset by IconDX
    Button().SetInteger("IconDX", 1);
    const RECT c = Inset(BoundsRect(), 2);
    // With content (22, 12) - (78, 30) the icon's corner is x 22 + 1 = 23 and y 12 + (18 - 8) / 2
    // = 17.
    const LONG iconX = c.left + 1, iconY = c.top + (c.bottom - c.top - 8) / 2;
    OwnCaption caption;
    caption.text = caption.shown = L"Cap";
    // Placement 2 puts the caption right of the icon whatever CaptionAlign says.
    for (int32_t align : {0, 1, 3}) {
        Button().SetInteger("CaptionPlacement", 2);
        Button().SetInteger("CaptionAlign", align);
        Button().Redraw();
        std::unique_ptr<harness::Surface> own(NewSurface(GetSysColor(COLOR_BTNFACE)));
        // Icon left edge, icon width and CaptionDelta: 23 + 10 + 2 = 35, the same for each align
        // in the loop.
        const LONG x = iconX + 10 + 2;
        DrawOwnCaption(*own, caption, c, GetSysColor(COLOR_BTNTEXT), 0, &x);
        // A filled rectangle of the picture's size and colour takes the place of the icon in the
        // expected image.
        RECT iconRect = {iconX, iconY, iconX + 10, iconY + 8};
        HBRUSH red = CreateSolidBrush(RGB(200, 10, 10));
        FillRect(own->Dc(), &iconRect, red);
        DeleteObject(red);
        ExpectedImage image(BoundsRect());
        PaintClassic(image, BoundsRect(), 1, false);
        image.TakeFrom(*own, c);
        EXPECT_TRUE(image.Matches([&](int px, int py) { return Window(px, py); })) << "CaptionAlign " << align;
    }
}

TEST_F(BevelCaption, BelowTheIconKeepsCaptionAlign) {
    SetCaption("Cap");
    Button().SetInteger("Bevel", 0);
    harness::PlacedControl& b = Button();
    // These bounds run top, left, bottom, right, unlike a RECT: the same area appears below as
    // {20, 10, 80, 60}.
    b.bounds = {10, 20, 60, 80};  // 60 x 50, room for an icon and a caption
    HostObject icon = host_.NewPicture(10, 8, RGB(200, 10, 10));
    b.SetObject("Icon", icon);
    host_.ReleaseObject(icon);
    b.SetInteger("IconAlign", 4);  // top, inset by IconDY
    b.SetInteger("IconDY", 1);
    b.SetInteger("CaptionPlacement", 4);
    b.SetInteger("CaptionAlign", 0);
    // A delta of 5 differs from the 2 pixels expected between icon and caption, so the test can
    // tell that it moves the caption sideways and does not change the vertical gap.
    b.SetInteger("CaptionDelta", 5);
    b.Redraw();
    // Content (22, 12) - (78, 58); icon at (45, 13); caption at x 22 + 5, y 13 + 8 + 2.
    harness::Surface own(60, 50, GetSysColor(COLOR_BTNFACE));
    // Logical point (20, 10) becomes the surface's first pixel, so the drawing below can use
    // window coordinates: the caption corner (27, 23) lands on pixel (7, 13).
    SetWindowOrgEx(own.Dc(), 20, 10, nullptr);
    HFONT font = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ previous = SelectObject(own.Dc(), font);
    RECT place = {22 + 5, 13 + 8 + 2, 80, 60};
    SetBkMode(own.Dc(), TRANSPARENT);
    SetTextColor(own.Dc(), GetSysColor(COLOR_BTNTEXT));
    // Without alignment flags and with DT_NOCLIP only the left and top of place matter; its right
    // and bottom neither move nor cut the text.
    DrawTextW(own.Dc(), L"Cap", 3, &place, DT_SINGLELINE | DT_NOCLIP);
    SelectObject(own.Dc(), previous);
    DeleteObject(font);
    RECT iconRect = {22 + (56 - 10) / 2, 13, 22 + (56 - 10) / 2 + 10, 21};
    HBRUSH red = CreateSolidBrush(RGB(200, 10, 10));
    FillRect(own.Dc(), &iconRect, red);
    DeleteObject(red);
    const RECT c = {22, 12, 78, 58};
    ExpectedImage image({20, 10, 80, 60});
    image.TakeFrom(own, c);
    EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }));
}

TEST_F(BevelCaption, FontSizeBoldAndFaceMapping) {
    SetCaption("Wide");
    OwnCaption caption;
    caption.text = caption.shown = L"Wide";
    // TextSize 0 is 12 pixels; "cOURIER" is "Courier New".
    SetFont("cOURIER", 0);
    // The odd letter case is deliberate input: the face must be found whatever the case of its
    // name. Size and weight stay at OwnCaption's defaults for this first comparison.
    caption.face = "Courier New";
    EXPECT_TRUE(Shows(caption));
    SetFont("Helvetica", 15);
    Button().SetBoolean("Bold", true);
    // Face, size and weight change together, and the match needs all three to have reached the
    // drawing.
    caption.face = "Arial";
    caption.size = 15;
    caption.bold = true;
    EXPECT_TRUE(Shows(caption));
}

TEST_F(BevelCaption, InterpretedCaptionIsDrawn) {
    SetCaption("Const");
    // Clearing after SetCaption means the entry looked for below must come from the redraw itself.
    host_.ClearLog();
    Button().Redraw();
    const std::vector<std::string> log = host_.LogTexts();
    // std::find compares whole entries, so a longer log line that merely contains this text would
    // not count.
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "interpret constant Const"));
}

// Text in each host encoding shows as the same characters.
struct EncodedCaption {
    // Also becomes the last part of the test's name, so it must be unique within its suite and
    // hold only letters, digits and underscores.
    const char* name;
    // A std::string carries its own length, which lets the UTF-16 case hold zero bytes.
    std::string bytes;
    uint32_t encoding;
    std::wstring expected;
};

class BevelEncodings : public BevelDrawing, public ::testing::WithParamInterface<EncodedCaption> {
protected:
    explicit BevelEncodings(harness::HostOptions options = harness::HostOptions()) : BevelDrawing(options) {}
    void ExpectShown() {
        const EncodedCaption& c = GetParam();
        SetFont("IPAGothic", 14);
        SetCaption(c.bytes, c.encoding);
        Button().Redraw();
        OwnCaption caption;
        // Outside the NT family the caption goes through the ANSI code page to DrawTextA: it
        // shows what that code page has of the characters. Japanese text on a Western
        // system (code page 1252) shows as "?" marks, one for each character.
        caption.text = caption.shown =
            test_common::PluginTakesNarrowPath() ? test_common::ThroughAnsiCodePage(c.expected) : c.expected;
        caption.face = "IPAGothic";
        caption.size = 14;
        caption.charset = static_cast<DWORD>(host_.Options().win32Charset);
        ExpectedImage image = ClassicWithCaption(caption);
        EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); })) << c.name;
        // Something was drawn at all: the caption's pixels are not the face's.
        bool ink = false;
        for (int y = kBounds.top + 2; y < kBounds.bottom - 2; ++y)
            for (int x = kBounds.left + 2; x < kBounds.right - 2; ++x) ink |= Window(x, y) != GetSysColor(COLOR_BTNFACE);
        EXPECT_TRUE(ink) << c.name;
    }
};

class BevelEncodingsWestern : public BevelEncodings {};

TEST_P(BevelEncodingsWestern, ShowsTheSameCharacters) { ExpectShown(); }

// The UTF-8 literal is split before "e" because a hex escape takes in every hex digit that
// follows, and "\x9Fe" would be read as one escape. The UTF-16 bytes need the explicit length 10,
// for five units of two bytes each, since construction from the bare literal would stop at the
// first zero.
INSTANTIATE_TEST_SUITE_P(
    Captions, BevelEncodingsWestern,
    ::testing::Values(EncodedCaption{"Utf8", "Gr\xC3\xBC\xC3\x9F" "e", kUtf8, L"Gr\u00FC\u00DFe"},
                      EncodedCaption{"MacRoman", "caf\x8E \xA5", kMacRoman, L"caf\u00E9 \u2022"},
                      EncodedCaption{"Windows1252", "\x80 5 \xE9", kWindows1252, L"\u20AC 5 \u00E9"},
                      EncodedCaption{"Ascii", "Plain", kAscii, L"Plain"},
                      // UTF-16 text holds zero bytes: the record's length counts, not the first NUL.
                      EncodedCaption{"Utf16", std::string("G\0r\0\xFC\0\xDF\0e\0", 10), 0x100, L"Gr\u00FC\u00DFe"}),
    [](const ::testing::TestParamInfo<EncodedCaption>& info) { return std::string(info.param.name); });

// Japanese text; on the narrow path it needs a Japanese system code page and a Japanese
// font character set from the host.
class BevelEncodingsJapanese : public BevelEncodings {
protected:
    // Static because the constructor calls it to make the base's argument, before any part of the
    // fixture exists. On a system code page other than 932 the options keep their default
    // character set.
    static harness::HostOptions Japanese() {
        harness::HostOptions options;
        if (GetACP() == 932) options.win32Charset = SHIFTJIS_CHARSET;
        return options;
    }
    BevelEncodingsJapanese() : BevelEncodings(Japanese()) {}
};

TEST_P(BevelEncodingsJapanese, ShowsTheSameCharacters) { ExpectShown(); }

// The same three characters arrive in four encodings and must give the same picture. The last case
// switches character sets inside the text: "\x1B(B" returns to ASCII, so of the two closing B's
// the first belongs to the escape sequence and only the second is shown.
INSTANTIATE_TEST_SUITE_P(
    Captions, BevelEncodingsJapanese,
    ::testing::Values(EncodedCaption{"Utf8", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", kUtf8, L"\u65E5\u672C\u8A9E"},
                      EncodedCaption{"ShiftJis", "\x93\xFA\x96\x7B\x8C\xEA", kShiftJis, L"\u65E5\u672C\u8A9E"},
                      EncodedCaption{"EucJp", "\xC6\xFC\xCB\xDC\xB8\xEC", kEucJp, L"\u65E5\u672C\u8A9E"},
                      EncodedCaption{"Iso2022Jp", "\x1B$BF|K\\8l\x1B(B", kIso2022Jp, L"\u65E5\u672C\u8A9E"},
                      EncodedCaption{"Iso2022JpWithAscii", "A\x1B$BF|\x1B(BB", kIso2022Jp, L"A\u65E5B"}),
    [](const ::testing::TestParamInfo<EncodedCaption>& info) { return std::string(info.param.name); });

}  // namespace
