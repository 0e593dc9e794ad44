// The faces the plugin and the tools ask for are fonts the test command installs, named in
// the prefixes' font replacements, and Japanese characters in any of them come from the
// IPA Gothic font through the prefixes' font links: so captions, the gallery and the pixel
// tests draw the same on every machine, whatever other fonts it has.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/surface.h"

namespace {

const int kWidth = 120;

std::string Narrow(const wchar_t* face) { return std::string(face, face + wcslen(face)); }

// Text drawn in a face, 14 pixels high, black on white without smoothing: its pixels.
std::vector<COLORREF> Drawn(const wchar_t* face, const wchar_t* text) {
    harness::Surface surface(kWidth, 24, RGB(255, 255, 255));
    HFONT font = CreateFontW(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, NONANTIALIASED_QUALITY, face);
    HGDIOBJ previous = SelectObject(surface.Dc(), font);
    SetBkMode(surface.Dc(), TRANSPARENT);
    SetTextColor(surface.Dc(), RGB(0, 0, 0));
    TextOutW(surface.Dc(), 2, 2, text, static_cast<int>(wcslen(text)));
    SelectObject(surface.Dc(), previous);
    DeleteObject(font);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x) pixels.push_back(surface.Pixel(x, y));
    return pixels;
}

TEST(PinnedFonts, EveryFaceAskedForDrawsAsTheFontInstalledForIt) {
    const wchar_t* const kLatin = L"Wide Caption 0123";
    const struct {
        const wchar_t* face;
        const wchar_t* font;
    } faces[] = {
        {L"MS Sans Serif", L"DejaVu Sans"},      {L"Microsoft Sans Serif", L"DejaVu Sans"},
        {L"Tahoma", L"DejaVu Sans"},             {L"Arial", L"Liberation Sans"},
        {L"Times New Roman", L"Liberation Serif"}, {L"Courier New", L"Liberation Mono"},
        {L"MS UI Gothic", L"IPAGothic"},         {L"MS Gothic", L"IPAGothic"},
        {L"MS PGothic", L"IPAPGothic"},
    };
    for (const auto& f : faces) EXPECT_TRUE(Drawn(f.font, kLatin) == Drawn(f.face, kLatin)) << Narrow(f.face);
    // The fonts themselves differ, so each comparison above tells them apart.
    const wchar_t* const kFonts[] = {L"DejaVu Sans", L"Liberation Sans", L"Liberation Serif", L"Liberation Mono",
                                     L"IPAGothic"};
    for (const wchar_t* a : kFonts)
        for (const wchar_t* b : kFonts) {
            if (a == b) continue;
            EXPECT_FALSE(Drawn(a, kLatin) == Drawn(b, kLatin)) << Narrow(a) << " and " << Narrow(b);
        }
}

// The ink of a drawing cut to its bounding box, as rows of '#' and '.': a linked font's
// glyphs sit on the face's own baseline, so only their shapes are compared.
std::string Ink(const std::vector<COLORREF>& pixels, int width) {
    const int height = static_cast<int>(pixels.size()) / width;
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[y * width + x] != RGB(255, 255, 255)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    std::string rows;
    for (int y = top; y <= bottom; ++y, rows += '\n')
        for (int x = left; x <= right; ++x) rows += pixels[y * width + x] != RGB(255, 255, 255) ? '#' : '.';
    return rows;
}

TEST(PinnedFonts, JapaneseCharactersInWesternFacesAreIpaGothics) {
    const wchar_t* const kJapanese = L"\u65E5\u672C\u8A9E\u3042\u30A2";
    // Linked glyphs are drawn at the face's own size: in the Liberation faces that is IPA
    // Gothic's own drawing at the same height.
    const std::string ipa = Ink(Drawn(L"IPAGothic", kJapanese), kWidth);
    ASSERT_FALSE(ipa.empty());
    for (const wchar_t* face : {L"Arial", L"Times New Roman", L"Courier New"})
        EXPECT_EQ(ipa, Ink(Drawn(face, kJapanese), kWidth)) << Narrow(face);
    // In DejaVu Sans they are scaled to its metrics; what shows is no missing-glyph box,
    // which is what the face draws for a character no font has.
    for (const wchar_t* face : {L"MS Sans Serif", L"Microsoft Sans Serif", L"Tahoma"}) {
        const std::string box = Ink(Drawn(face, L"\uFFFF"), kWidth);
        for (const wchar_t* c = kJapanese; *c; ++c) {
            const wchar_t one[2] = {*c, 0};
            EXPECT_NE(box, Ink(Drawn(face, one), kWidth)) << Narrow(face) << " U+" << std::hex << unsigned(*c);
        }
    }
}

}  // namespace
