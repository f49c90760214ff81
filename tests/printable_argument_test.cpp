// How the error lines repeat an argument: whatever was typed, one line that
// shows it and does nothing to the terminal, no longer than a line need be.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "options.h"
#include "printable_argument.h"
#include "support/by_case_name.h"

namespace pompel {
namespace {

struct EchoCase {
    const char* name;   // the test's name
    std::string raw;    // the argument as it came
    std::string shown;  // as the error line repeats it
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

const EchoCase echo_cases[] = {
    {"PlainTextAsItIs", "--frobnicate=2x", "--frobnicate=2x"},
    {"EmptyStaysEmpty", "", ""},
    {"JapaneseAsItIs", "二倍の大きさ", "二倍の大きさ"},
    {"FourByteCharacterAsItIs", "\xF0\x9F\x9A\xB2", "\xF0\x9F\x9A\xB2"},
    // Retitles the terminal and clears it, when echoed raw.
    {"TerminalEscapes", "\x1B]0;PWNED\a\x1B[2J", "\\e]0;PWNED\\a\\e[2J"},
    {"NamedControls", "\a\b\t\n\v\f\r\x1B", "\\a\\b\\t\\n\\v\\f\\r\\e"},
    {"OtherControlsInHex", std::string("\x01\x1F\x7F", 3) + std::string(1, '\0'), "\\x01\\x1f\\x7f\\x00"},
    {"BackslashDoubled", "\\e is not ESC", "\\\\e is not ESC"},
    {"InvalidBytesInHex", "2\xFF\xFE", "2\\xff\\xfe"},
    {"LoneContinuationByte", "a\x80z", "a\\x80z"},
    {"CutShortSequence", "\xE3\x81", "\\xe3\\x81"},
    {"SequenceBrokenByASCII", "\xE3\x81" "a", "\\xe3\\x81a"},
    {"OverlongSlash", "\xC0\xAF", "\\xc0\\xaf"},
    {"OverlongThreeBytes", "\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
    {"Surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
    {"PastTheLastCharacter", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    // A C1 control introduces a sequence on some terminals, like ESC [.
    {"C1Control", "\xC2\x9B" "2J", "\\u009b2J"},
    {"LineSeparator", "a\xE2\x80\xA8z", "a\\u2028z"},
    {"RightToLeftOverride", "\xE2\x80\xAE" "2-", "\\u202e2-"},
    {"DirectionIsolate", "\xE2\x81\xA6x\xE2\x81\xA9", "\\u2066x\\u2069"},
    {"InvalidBytesAmongJapanese", "二\xFF倍", "二\\xff倍"},

    {"SixtyFourCharactersWhole", repeated("x", 64), repeated("x", 64)},
    {"SixtyFiveCutWithEllipsis", repeated("x", 65), repeated("x", 64) + "…"},
    {"HundredThousandCut", repeated("x", 100000), repeated("x", 64) + "…"},
    {"JapaneseCountedByCharacters", repeated("二", 65), repeated("二", 64) + "…"},
    {"EscapesCountedOnceEach", repeated("\x1B", 65), repeated("\\e", 64) + "…"},
    {"InvalidBytesCountedOnceEach", repeated("\xFF", 64), repeated("\\xff", 64)},
    {"InvalidBytesCut", repeated("\xFF", 200), repeated("\\xff", 64) + "…"},
};

class PrintableArgument : public ::testing::TestWithParam<EchoCase> {};

TEST_P(PrintableArgument, ShowsWhatWasTypedAndNothingMore) {
    const EchoCase& c = GetParam();
    EXPECT_EQ(printable_argument(c.raw), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, PrintableArgument, ::testing::ValuesIn(echo_cases), pompel::testing::ByCaseName());

// Both error lines that repeat an argument repeat it this way.
TEST(OptionsErrorLine, RepeatsTheArgumentEscapedAndCut) {
    const std::string hostile = "\x1B]0;PWNED\a\x1B[2J" + repeated("x", 100000);
    const std::string shown = printable_argument(hostile);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--scale", hostile}, {"--scale=" + hostile}, {hostile}}) {
        const OptionsResult result = parse_options(args);
        ASSERT_FALSE(result.options.has_value());
        EXPECT_NE(result.error.find("'" + shown + "'"), std::string::npos) << result.error;
        EXPECT_LT(result.error.size(), 200u);
        for (char ch : result.error) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F);
    }
}

}  // namespace
}  // namespace pompel
