/*
 * Exercises the reference-counted string holder from outside and through its record, so that both
 * the text and the layout behind it are pinned down. The tests build holders with Tagged,
 * AssignBytes or Allocate, then read counts, lengths and buffer bytes through Record(). Where a
 * call may raise an assertion, a capture object must exist before that call, since the reports are
 * read back from it afterwards. Record pointers held in plain variables add no reference, so they
 * are dereferenced only while some holder keeps the record.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "assertion_capture.h"
#include "text_test_support.h"
#include "text/string_ref.h"

using namespace text;
using namespace texttest;
using texttest::AssertionCapture;

namespace {

void ExpectReport(const AssertionCapture& capture, const char* condition, const char* module, int line) {
    ASSERT_EQ(1u, capture.Reports().size());
    const auto& report = capture.Reports()[0];
    EXPECT_EQ("Assertion Failure", report.title);
    EXPECT_NE(std::string::npos, report.message.find(std::string("Expression: ") + condition + "\n")) << report.message;
    EXPECT_NE(std::string::npos, report.message.find(std::string("Module: ") + module + "\n")) << report.message;
    EXPECT_NE(std::string::npos, report.message.find("Line: " + std::to_string(line) + "\n")) << report.message;
}

}  // namespace

TEST(StringRefRecord, NewRecordFieldsAndLengthByte) {
    // The first buffer byte holds the length up to 255 and stays there beyond it: 300 is stored as
    // 255, and only the record's length field tells the true count. Characters start at buffer[1],
    // so length 300 puts the terminator at buffer[301] and needs a capacity of 302.
    struct Case {
        uint32_t length;
        uint8_t lengthByte;
    } cases[] = {{1, 1}, {230, 230}, {254, 254}, {255, 255}, {256, 255}, {300, 255}};
    for (const Case& c : cases) {
        std::string bytes(c.length, 'x');
        StringRef s;
        s.AssignBytes(bytes.data(), c.length);
        const StringRecord* r = s.Record();
        ASSERT_NE(nullptr, r) << c.length;
        EXPECT_EQ(1, r->referenceCount);
        const uint8_t* buffer = r->buffer;  // a packed field: copied, not bound to a reference
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(r) + kRecordHeaderSize, buffer);
        EXPECT_EQ(c.length + 2, r->capacity);
        EXPECT_EQ(c.length, r->length);
        EXPECT_EQ(EncodingUnknown, r->encoding);
        EXPECT_EQ(c.lengthByte, r->buffer[0]) << c.length;
        EXPECT_EQ(0, r->buffer[1 + c.length]) << "terminator";
        EXPECT_EQ(bytes, Text(s));
    }
}

TEST(StringRefRecord, AllocateZerosLastCharacterAndTerminator) {
    StringRef s;
    s.Allocate(5);
    ASSERT_FALSE(s.IsEmpty());
    EXPECT_EQ(5u, s.Length());
    // Characters occupy buffer[1] to buffer[5], so index 5 is the last character and index 6 the
    // terminator.
    EXPECT_EQ(0, s.Record()->buffer[5]);
    EXPECT_EQ(0, s.Record()->buffer[6]);
}

TEST(StringRefRecord, ZeroLengthLeavesHolderEmpty) {
    // Starting from a filled holder shows that a zero length drops the old text instead of leaving
    // it in place.
    StringRef s = Tagged("abc");
    s.Allocate(0);
    EXPECT_TRUE(s.IsEmpty());
    s = Tagged("abc");
    s.AssignBytes("abc", 0);
    EXPECT_TRUE(s.IsEmpty());
    // An empty holder still hands out readable, zero-terminated text, so callers need no null
    // check.
    ASSERT_NE(nullptr, s.CString());
    EXPECT_STREQ("", s.CString());
    EXPECT_EQ(0u, UnitAt(s.WideChars(), 0));
    EXPECT_EQ(0u, s.Length());
    EXPECT_EQ(EncodingAscii, s.Encoding());
}

TEST(StringRefRecord, AssignBytesWithoutBytesKeepsLengthAndTerminator) {
    StringRef s;
    s.AssignBytes(nullptr, 4);
    ASSERT_FALSE(s.IsEmpty());
    EXPECT_EQ(4u, s.Length());
    EXPECT_EQ(0, s.Record()->buffer[5]);
}

TEST(StringRefRecord, AssignBytesFromItsOwnRecord) {
    // The source bytes lie in the record being replaced, which has no other holder.
    StringRef s = Tagged("hello world");
    // Offset 6 is the 'w'. The five bytes must be copied before the old record is released, or
    // they would be read from a freed block.
    s.AssignBytes(s.CString() + 6, 5);
    EXPECT_EQ("world", Text(s));
}

// Adding the two extra buffer bytes to 0xFFFFFFFF in 32 bits wraps to 1, so an unchecked size
// would yield a tiny block for a huge length. A failed request must also drop the previous "abc".
TEST(StringRefRecord, ImpossibleLengthsGiveTheEmptyString) {
    // Lengths whose record size cannot be described, or that no heap can supply.
    std::vector<uint32_t> lengths = {0xFFFFFFFFu, 0xFFFFFFEAu, 0xFFFFFFE9u};
    if (sizeof(void*) == 4) lengths.push_back(0x7FFFFFF0u);  // more than a 32-bit heap has
    for (uint32_t length : lengths) {
        StringRef s = Tagged("abc");
        s.AssignBytes(nullptr, length);
        EXPECT_TRUE(s.IsEmpty()) << length;
        s.Allocate(length);
        EXPECT_TRUE(s.IsEmpty()) << length;
    }
}

TEST(StringRefSharing, CopiesShareAndReleaseTheRecord) {
    StringRef a = Tagged("abc");
    StringRecord* record = a.Record();
    {
        StringRef b = a;
        StringRef c;
        c = b;
        EXPECT_EQ(record, c.Record());
        EXPECT_EQ(3, record->referenceCount);
    }
    EXPECT_EQ(1, record->referenceCount);
}

TEST(StringRefSharing, AssignToItselfKeepsRecordAndCount) {
    StringRef a = Tagged("abc");
    StringRef b = a;
    StringRecord* record = a.Record();
    a.Assign(a);
    EXPECT_EQ(record, a.Record());
    EXPECT_EQ(2, record->referenceCount);
    StringRef& self = a;
    // Going through a reference runs the assignment operator with the same object on both sides;
    // the count must end at 2 as before.
    a = self;
    EXPECT_EQ(2, record->referenceCount);
}

// Retain raises the count from 1 to 2 and Adopt takes over that reference without raising it
// again, so the adopting holder's destructor balances the Retain.
TEST(StringRefSharing, RetainHandsOverOneReference) {
    StringRef a = Tagged("abc");
    StringRecord* extra = a.Retain();
    EXPECT_EQ(2, extra->referenceCount);
    StringRef adopted = StringRef::Adopt(extra);
    EXPECT_EQ(2, extra->referenceCount);
    EXPECT_EQ(nullptr, StringRef().Retain());
}

// No record: nothing goes back to the pool (the block a release has just given back is
// still the one the next record of its size takes, last in, first out), no holder's count
// moves and nothing is reported.
TEST(StringRefSharing, ReleaseOfNoRecordGivesNothingBack) {
    StringRef kept = Tagged("abc");
    const StringRecord* freed = nullptr;
    {
        StringRef gone = Tagged("xyz");
        // Kept only to compare addresses; the record is gone once this scope ends.
        freed = gone.Record();
    }
    AssertionCapture capture;
    Release(nullptr);
    StringRef next = Tagged("uvw");
    EXPECT_EQ(freed, next.Record());
    EXPECT_EQ(1, kept.Record()->referenceCount);
    EXPECT_EQ("abc", Text(kept));
    EXPECT_TRUE(capture.Reports().empty());
}

TEST(StringRefCharAt, WritesInPlaceWhenSoleHolder) {
    StringRef a = Tagged("abc", EncodingAscii);
    StringRecord* record = a.Record();
    *a.CharAt(1) = 'X';
    EXPECT_EQ(record, a.Record());
    EXPECT_EQ("aXc", Text(a));
    EXPECT_EQ(EncodingAscii, a.Encoding());
}

// The writer moves to a record of its own and loses its encoding tag, while the other holder keeps
// text, tag and record, with the count back at 1.
TEST(StringRefCharAt, CopiesOnWriteWhenShared) {
    StringRef a = Tagged("abc", EncodingAscii);
    StringRef b = a;
    *b.CharAt(0) = 'Z';
    EXPECT_EQ("abc", Text(a));
    EXPECT_EQ(EncodingAscii, a.Encoding());
    EXPECT_EQ(1, a.Record()->referenceCount);
    EXPECT_EQ("Zbc", Text(b));
    EXPECT_EQ(EncodingUnknown, b.Encoding());
    EXPECT_NE(a.Record(), b.Record());
}

// Position 0 of an empty holder is writable but separate from the text it shows: after storing
// 'q', CString() still reads as empty. Any other position tried here is reported, and the write
// still leaves the holder empty.
TEST(StringRefCharAt, EmptyHolderGivesScratchByte) {
    StringRef empty;
    {
        AssertionCapture capture;
        char* scratch = empty.CharAt(0);
        ASSERT_NE(nullptr, scratch);
        *scratch = 'q';
        EXPECT_TRUE(capture.Reports().empty());
        EXPECT_STREQ("", empty.CString());
    }
    AssertionCapture capture;
    *empty.CharAt(1) = 'q';
    ExpectReport(capture, "not pos", "QORAstring", 844);
    EXPECT_TRUE(empty.IsEmpty());
}

// Position 3 equals the length and would land on the terminator in buffer[4]; -1 would land on the
// length byte in buffer[0]. The returned pointer must stay writable yet lead to neither.
TEST(StringRefCharAt, OutOfRangeReportsAndTouchesNoStringByte) {
    for (int32_t pos : {3, 4, -1, INT32_MIN}) {
        StringRef a = Tagged("abc");
        AssertionCapture capture;
        char* p = a.CharAt(pos);
        ExpectReport(capture, "not (pos < 0 || pos >= Length())", "QORAstring", 835);
        *p = 'Z';
        EXPECT_EQ("abc", Text(a)) << pos;
        EXPECT_EQ(0, a.Record()->buffer[4]) << pos;
    }
}

TEST(StringRefAssertion, RetryBreaksIntoTheDebuggerThenContinues) {
    StringRef a = Tagged("abc");
    AssertionCapture capture(texttest::Answer::Retry);
    char* p = a.CharAt(7);
    EXPECT_EQ(1u, capture.Reports().size());
    EXPECT_EQ(1, capture.DebuggerBreaks());
    EXPECT_NE(nullptr, p);
}

TEST(StringRefAssertion, AbortEndsTheProgram) {
    StringRef a = Tagged("abc");
    AssertionCapture capture(texttest::Answer::Abort);
    EXPECT_TRUE(AssertionCapture::EndsProgram([&] { a.CharAt(7); }));
    EXPECT_EQ(1, capture.ProgramEnds());
    EXPECT_EQ(0, capture.DebuggerBreaks());
}

TEST(StringRefViews, Utf16ViewNeedsExactlyUtf16) {
    const char bytes[] = {'h', 0, 'i', 0};
    StringRef s;
    s.AssignBytes(bytes, 4);
    s.SetEncoding(EncodingUtf16);
    EXPECT_EQ('h', UnitAt(s.Utf16View(), 0));
    EXPECT_EQ('i', UnitAt(s.Utf16View(), 1));
    EXPECT_EQ(0u, UnitAt(s.Utf16View(), 2));
    EXPECT_EQ(s.WideChars(), s.Utf16View());

    AssertionCapture capture;
    EXPECT_EQ(0u, UnitAt(StringRef().Utf16View(), 0));
    EXPECT_TRUE(capture.Reports().empty());
    // A mismatched tag yields one report and a view that reads as empty, whereas a holder without
    // a record gives the empty view silently.
    s.SetEncoding(0x101);  // UTF-16 family, but not exactly UTF-16
    EXPECT_EQ(0u, UnitAt(s.Utf16View(), 0));
    ExpectReport(capture, "0", "QORAstring", 714);
    EXPECT_EQ('h', UnitAt(s.WideChars(), 0)) << "WideChars does not consult the encoding";
}

// Both tag and bytes decide: "ab" is refused under 0x1FF but accepted under 0x200. The
// twelve-letter case puts its high byte at index 12, which catches a scan that works in larger
// steps and skips the tail.
TEST(StringRefViews, IsAscii7) {
    struct Case {
        const char* bytes;
        HostEncoding encoding;
        bool ascii;
    } cases[] = {
        {"plain text", EncodingUnknown, true},
        {"plain text", EncodingUtf8, true},
        {"plain text", 0x500, true},
        {"caf\xE9", 0x500, false},
        {"\x80", EncodingAscii, false},
        {"twelve bytes\x80", EncodingUnknown, false},
        {"ab", EncodingUtf16, false},
        {"ab", 0x1FF, false},
        {"ab", 0x200, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.ascii, Tagged(c.bytes, c.encoding).IsAscii7()) << c.bytes << " " << c.encoding;
    EXPECT_TRUE(StringRef().IsAscii7());
}
