// The command line: every way of asking for a scale, help or the version, and
// every way of getting it wrong, as one table.

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "options.h"
#include "support/by_case_name.h"

namespace pompel {
namespace {

struct OptionsCase {
    const char* name;               // the test's name
    std::vector<std::string> args;  // the arguments after the program name
    bool ok;                        // parse_options accepts them
    std::optional<int> scale;       // then: the scale they ask for; empty: the desktop's
    bool help;                      // then: --help or -h was given
    bool version;                   // then: --version was given
    const char* error_names;        // otherwise: text the error line must contain
};

void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

constexpr bool accepted = true;
constexpr bool rejected = false;

const OptionsCase options_cases[] = {
    // No --scale leaves the scale to the desktop; --scale 1 is a scale.
    {"NoArgumentsLeaveTheScaleToTheDesktop", {}, accepted, std::nullopt, false, false, ""},
    {"Scale1", {"--scale", "1"}, accepted, 1, false, false, ""},
    {"Scale2", {"--scale", "2"}, accepted, 2, false, false, ""},
    {"Scale3", {"--scale", "3"}, accepted, 3, false, false, ""},
    {"Scale4", {"--scale", "4"}, accepted, 4, false, false, ""},
    {"ScaleEquals1", {"--scale=1"}, accepted, 1, false, false, ""},
    {"ScaleEquals4", {"--scale=4"}, accepted, 4, false, false, ""},
    {"Help", {"--help"}, accepted, std::nullopt, true, false, ""},
    {"ShortHelp", {"-h"}, accepted, std::nullopt, true, false, ""},
    {"Version", {"--version"}, accepted, std::nullopt, false, true, ""},
    {"ScaleKeptBesideHelp", {"--scale", "3", "--help"}, accepted, 3, true, false, ""},

    {"ScaleZero", {"--scale", "0"}, rejected, 0, false, false, "'0'"},
    {"ScaleFive", {"--scale", "5"}, rejected, 0, false, false, "'5'"},
    {"ScaleNotANumber", {"--scale", "x"}, rejected, 0, false, false, "'x'"},
    {"ScaleTwoDigits", {"--scale", "12"}, rejected, 0, false, false, "'12'"},
    {"ScaleNegative", {"--scale", "-1"}, rejected, 0, false, false, "'-1'"},
    {"ScaleTrailingJunk", {"--scale=2x"}, rejected, 0, false, false, "'2x'"},
    {"ScaleEqualsFive", {"--scale=5"}, rejected, 0, false, false, "'5'"},
    {"ScaleEqualsNothing", {"--scale="}, rejected, 0, false, false, "--scale"},
    {"ScaleMissingValue", {"--scale"}, rejected, 0, false, false, "--scale"},
    // The next argument is taken as the value, not as an option of its own.
    {"ScaleValueIsAnOption", {"--scale", "--help"}, rejected, 0, false, false, "'--help'"},
    {"UnknownOption", {"--frobnicate"}, rejected, 0, false, false, "--frobnicate"},
    {"UnknownAfterHelp", {"--help", "--bogus"}, rejected, 0, false, false, "--bogus"},
    {"ScalePrefixIsNotScale", {"--scalex"}, rejected, 0, false, false, "--scalex"},
    {"SingleDashScale", {"-scale", "2"}, rejected, 0, false, false, "-scale"},
    {"BareNumber", {"2"}, rejected, 0, false, false, "'2'"},
    {"EmptyArgument", {""}, rejected, 0, false, false, "''"},
};

class ParseOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ParseOptions, GivesTheOptionsOrOneErrorLine) {
    const OptionsCase& c = GetParam();
    const OptionsResult result = parse_options(c.args);
    if (c.ok) {
        ASSERT_TRUE(result.options.has_value()) << result.error;
        EXPECT_EQ(result.options->scale, c.scale);
        EXPECT_EQ(result.options->help, c.help);
        EXPECT_EQ(result.options->version, c.version);
        EXPECT_TRUE(result.error.empty()) << result.error;
    } else {
        EXPECT_FALSE(result.options.has_value());
        EXPECT_NE(result.error.find(c.error_names), std::string::npos)
            << "error '" << result.error << "' should name " << c.error_names;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line: " << result.error;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseOptions, ::testing::ValuesIn(options_cases), pompel::testing::ByCaseName());

// True when `word` stands in `text` on its own, not inside a longer word, so
// that "X" is not found in "eXit".
bool mentions_word(const std::string& text, const std::string& word) {
    const auto is_word_char = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool starts = at == 0 || !is_word_char(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool ends = end == text.size() || !is_word_char(text[end]);
        if (starts && ends) return true;
    }
    return false;
}

TEST(UsageText, NamesEveryControlAndOption) {
    const std::string usage = usage_text();
    for (const char* word : {"mouse", "X", "Z", "Space", "Esc", "F11", "Alt+Enter", "Gamepad", "A", "B", "Start",
                             "Back", "trigger", "stick", "--scale", "--help", "--version"})
        EXPECT_TRUE(mentions_word(usage, word)) << "usage should mention " << word << ":\n" << usage;
}

TEST(UsageText, WordFinderNeedsAWholeWord) {
    EXPECT_TRUE(mentions_word("hold X to grip", "X"));
    EXPECT_TRUE(mentions_word("X", "X"));
    EXPECT_FALSE(mentions_word("eXit and eXtra", "X"));
    EXPECT_FALSE(mentions_word("Spaces", "Space"));
}

}  // namespace
}  // namespace pompel
