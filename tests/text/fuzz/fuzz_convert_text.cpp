// ConvertText between any two encodings of a list that reaches every branch of the code-page
// mapping, the default code page of base 0xFFFF among them, with the stand-in's services
// either exact or writing one character short of what they reported (the short-write
// branches). Every result must be a sound record, tagged with its target, and a UTF-16
// result must end in a zero unit inside its record.
#include "fuzz_support.h"
#include "platform_stub.h"
#include "text/code_pages.h"
#include "text/text_conversion.h"
#include "text/utf16_record.h"

namespace {

const text::HostEncoding kEncodings[] = {
    0xFFFFFFFF, 0x0001FFFF, text::EncodingUnknown, 0xFFFF04E4, 0xFFFF0352, 0xFFFF03A4, 0xFFFFFDE9,
    text::EncodingAscii, text::EncodingUtf8, text::EncodingUtf7, text::EncodingUtf16, 0x101, 0x103, 0x102,
    0x500, 0x000, 0x420, 0xA01, 0x920, 0x820, 0xC01, 0x00020500,
};
constexpr size_t kCount = sizeof kEncodings / sizeof kEncodings[0];
constexpr size_t kLongest = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace textfuzz;
    if (size < 3 || size > kLongest) return 0;
    const text::HostEncoding from = kEncodings[data[0] % kCount];
    const text::HostEncoding to = kEncodings[data[1] % kCount];
    text::platform::stub::SetShortWrites(data[2] & 1);
    text::StringRef source = FromBytes(std::string(reinterpret_cast<const char*>(data + 3), size - 3));
    source.SetEncoding(from);
    text::StringRef result = text::ConvertText(source, from, to);
    CheckRecord(result);
    CheckRecord(source);
    Require(source.IsEmpty() || source.Encoding() == from, "the source keeps its tag");
    if (!result.IsEmpty() && from != to) {
        Require(result.Encoding() == to, "the result carries its target");
        uint32_t page = 0;
        if (text::CodePageForEncoding(to, 0, page) && page == 1200)
            Require(text::HasZeroUnitAfterUnits(result), "UTF-16 ends in a zero unit inside its record");
    }
    // Base 0xFFFF beyond EncodingUnknown itself maps to the default code page.
    uint32_t page = 0;
    Require(text::CodePageForEncoding(0xFFFFFFFF, 0, page) && page == 1252, "the default code page");
    text::platform::stub::SetShortWrites(false);
    return 0;
}
