#include "text/assertion_report.h"

#include "text/platform/text_platform.h"

namespace text {
namespace {

// The message is put together by hand: the C runtime's formatting would bring mingw's C99
// printf wrapper, which looks msvcrt up at run time (GetModuleHandleW), for one line of text.
// Too long a message is cut at the end of the buffer; it always ends in a NUL.
class MessageText {
public:
    MessageText& operator<<(const char* text) {
        if (!text) text = "(null)";
        while (*text && length_ + 1 < sizeof text_) text_[length_++] = *text++;
        text_[length_] = '\0';
        return *this;
    }
    MessageText& operator<<(int number) {
        char digits[12];
        int count = 0;
        // Through unsigned, so that the most negative int has a magnitude too.
        unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (number < 0) digits[count++] = '-';
        char reversed[12];
        for (int i = 0; i < count; ++i) reversed[i] = digits[count - 1 - i];
        reversed[count] = '\0';
        return *this << static_cast<const char*>(reversed);
    }
    const char* Text() const { return text_; }

private:
    char text_[512] = {};
    unsigned length_ = 0;
};

}  // namespace

void ReportAssertion(const char* condition, const char* module, int line) {
    MessageText message;
    message << "Assertion failed!\n\nModule: " << module << "\nLine: " << line << "\n\nExpression: " << condition
            << "\n\nAbort ends the program, Retry breaks into the debugger, Ignore continues.";
    switch (platform::AskAboutAssertion("Assertion Failure", message.Text())) {
    case platform::AssertionChoice::Abort:
        platform::EndProgram();
    case platform::AssertionChoice::Retry:
        platform::BreakIntoDebugger();
        break;
    case platform::AssertionChoice::Ignore:
        break;
    }
}

}  // namespace text
