// The code-page table, against the system's own code-page services.
#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include <gtest/gtest.h>

#include "scoped_import.h"
#include "text/code_pages.h"

using namespace text;

namespace {

// Counts every call that reaches the hook below, including those answered FALSE for 20127. The
// constructor resets it, so a test reads just its own queries.
int g_validityQueries = 0;
// Set to false to make the hook deny code page 20127, which forces the ASCII fallback even on a
// system that has that page.
bool g_knows20127 = true;
// The system's own function. The hook forwards to it, and the table test calls it directly so that
// the check bypasses the hook.
BOOL(WINAPI* g_isValidCodePage)(UINT);

// Must not run before the fixture has stored the original, because it forwards through
// g_isValidCodePage.
BOOL WINAPI LoggedIsValidCodePage(UINT codePage) {
    ++g_validityQueries;
    if (codePage == 20127 && !g_knows20127) return FALSE;
    return g_isValidCodePage(codePage);
}

class CodePages : public ::testing::Test {
protected:
    // patch_ is built before the body runs, so Original() is ready to be stored here. No code-page
    // query may come between the two steps.
    CodePages() : patch_("kernel32.dll", "IsValidCodePage", &LoggedIsValidCodePage) {
        g_isValidCodePage = patch_.Original();
        g_validityQueries = 0;
        g_knows20127 = true;
    }
    ~CodePages() override { g_knows20127 = true; }
    texttest::ScopedImport<BOOL(WINAPI*)(UINT)> patch_;
};

// One expectation: the encoding and Unicode form passed in, and the code page that must be
// written.
struct Row {
    HostEncoding encoding;
    int form;
    uint32_t codePage;
};

}  // namespace

TEST_F(CodePages, TableRowsMapAndAskTheSystem) {
    const Row rows[] = {
        {0x000, 0, 10000}, {0x001, 0, 10001}, {0x002, 0, 10002}, {0x003, 0, 10003}, {0x004, 0, 10004},
        {0x005, 0, 10005}, {0x006, 0, 10006}, {0x007, 0, 10007}, {0x015, 0, 10021}, {0x019, 0, 10008},
        {0x01D, 0, 10029}, {0x023, 0, 10081}, {0x024, 0, 10082}, {0x025, 0, 10079}, {0x026, 0, 10010},
        {0x201, 0, 28591}, {0x202, 0, 28592}, {0x203, 0, 28593}, {0x204, 0, 28594}, {0x205, 0, 28595},
        {0x206, 0, 708},   {0x207, 0, 28597}, {0x208, 0, 28598}, {0x209, 0, 28599}, {0x20F, 0, 28605},
        {0x400, 0, 437},   {0x405, 0, 737},   {0x406, 0, 775},   {0x410, 0, 850},   {0x411, 0, 851},
        {0x412, 0, 852},   {0x413, 0, 855},   {0x414, 0, 857},   {0x415, 0, 860},   {0x416, 0, 861},
        {0x417, 0, 862},   {0x418, 0, 863},   {0x419, 0, 864},   {0x41A, 0, 865},   {0x41B, 0, 866},
        {0x41C, 0, 869},   {0x41D, 0, 874},   {0x420, 0, 932},   {0x421, 0, 936},   {0x422, 0, 949},
        {0x423, 0, 950},   {0x500, 0, 1252},  {0x501, 0, 1250},  {0x502, 0, 1251},  {0x503, 0, 1253},
        {0x504, 0, 1254},  {0x505, 0, 1255},  {0x506, 0, 1256},  {0x507, 0, 1257},  {0x508, 0, 1258},
        {0x510, 0, 1361},  {0x631, 0, 936},   {0xA01, 0, 932},   {0xC01, 0, 37},    {0xC02, 0, 37},
        // the direct form, and the high half ignored everywhere else
        {0xFFFF04E4, 0, 1252}, {0xFFFF0352, 0, 850}, {0x00010000, 0, 10000}, {0x12340502, 0, 1251},
        // EncodingUnknown and 0xFFFFFFFF: the system encoding's code page
        {0xFFFF, 0, GetACP()}, {0xFFFFFFFF, 0, GetACP()},
    };
    for (const Row& row : rows) {
        uint32_t codePage = 12345;
        bool usable = CodePageForEncoding(row.encoding, row.form, codePage);
        EXPECT_EQ(row.codePage, codePage) << std::hex << row.encoding;
        EXPECT_EQ(g_isValidCodePage(row.codePage) != FALSE, usable) << std::hex << row.encoding;
    }
}

TEST_F(CodePages, WithoutCodePageTheResultIsFalse) {
    // 0xFFFF0000 is the direct form with a low half of 0, which counts as having no code page.
    const HostEncoding none[] = {0x008, 0x102, 0x104, 0x200, 0x20A, 0x424, 0x509, 0x601, 0x821, 0xFFFE, 0xFFFF0000};
    for (HostEncoding e : none) {
        uint32_t codePage = 12345;
        EXPECT_FALSE(CodePageForEncoding(e, 0, codePage)) << std::hex << e;
        EXPECT_EQ(0u, codePage) << std::hex << e;
    }
    // The direct form yields 1 here, but the result is still false. A caller must test the
    // returned value, not whether codePage is nonzero.
    uint32_t codePage = 0;
    EXPECT_FALSE(CodePageForEncoding(0xFFFF0001, 0, codePage)) << "a code page the system rejects";
    EXPECT_EQ(1u, codePage) << "written even when unusable";
}

TEST_F(CodePages, UnicodeFormsAndPseudoCodePagesDoNotAskTheSystem) {
    // For base 0x100, form 0 gives 1200, form 1 gives 65000 and form 2 gives 65001. UTF-8 stays at
    // 65001 in both forms tried. 0x30920 loses its high half and maps like 0x920.
    const Row rows[] = {
        {0x100, 0, 1200},  {0x101, 0, 1200},  {0x103, 0, 1200},  {EncodingUtf7, 0, 65000}, {EncodingUtf7, 1, 65000},
        {EncodingUtf7, 2, 65001},
        {0x100, 1, 65000}, {0x103, 1, 65000}, {0x100, 2, 65001}, {0x101, 2, 65001},
        {EncodingUtf8, 0, 65001}, {EncodingUtf8, 1, 65001},
        {0x920, 0, CodePageEucJp}, {0x820, 0, CodePageIso2022Jp}, {0x30920, 0, CodePageEucJp},
    };
    for (const Row& row : rows) {
        uint32_t codePage = 0;
        EXPECT_TRUE(CodePageForEncoding(row.encoding, row.form, codePage)) << std::hex << row.encoding;
        EXPECT_EQ(row.codePage, codePage) << std::hex << row.encoding << " form " << row.form;
    }
    // Read before the call with form 3, so the count covers the rows alone.
    EXPECT_EQ(0, g_validityQueries);
    uint32_t codePage = 7;
    EXPECT_FALSE(CodePageForEncoding(0x100, 3, codePage)) << "no such Unicode form";
    EXPECT_EQ(0u, codePage);
}

TEST_F(CodePages, AsciiPrefers20127ElseTheAnsiCodePage) {
    uint32_t codePage = 0;
    EXPECT_TRUE(CodePageForEncoding(EncodingAscii, 0, codePage));
    EXPECT_EQ(20127u, codePage);
    // The same question must now get another answer, so the mapping may not remember its first
    // choice of 20127.
    g_knows20127 = false;
    EXPECT_TRUE(CodePageForEncoding(EncodingAscii, 0, codePage));
    EXPECT_EQ(GetACP(), codePage);
}

TEST(SystemEncoding, IsTheAnsiCodePageInDirectForm) {
    // With an ANSI code page of 1252 this is 0xFFFF04E4.
    EXPECT_EQ(0xFFFF0000u + GetACP(), SystemEncoding());
    EXPECT_EQ(0xFFFF0000u + GetACP(), FontEncoding(StringRef::FromCString("Arial")));
    EXPECT_EQ(0xFFFF0000u + GetACP(), FontEncoding(StringRef()));
}

// The code page each entry runs under is the one its locale names, whatever the caller's
// locale: Japanese (932) where the entry asks for it, 1252 everywhere else.
TEST(SystemCodePage, IsTheOneTheEntryNames) {
    const char* locale = getenv("CLASSIC_LOCALE");
    const bool japanese = locale && strncmp(locale, "ja_JP", 5) == 0;
    EXPECT_EQ(japanese ? 932u : 1252u, GetACP());
}
