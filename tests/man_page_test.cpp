// The manual pages as `man -l` shows them, at terminal widths from narrow to
// wide: no warning from man or groff, no line wider than the terminal, and in
// the Japanese page no line that starts with closing punctuation or ends
// with an opening bracket, the two line breaks Japanese typesetting forbids.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "support/by_case_name.h"

namespace pompel::e2e {
namespace {

// The code points of a UTF-8 text; a broken sequence counts as U+FFFD.
std::vector<char32_t> code_points(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80        ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size()) {
            points.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t point = length == 1 ? lead : lead & (char32_t{0x7F} >> length);
        for (std::size_t k = 1; k < length; ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & char32_t{0x3F});
        points.push_back(point);
        i += length;
    }
    return points;
}

// Terminal cells: two for the East Asian wide and full-width forms.
int cells(char32_t c) {
    constexpr std::pair<char32_t, char32_t> wide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6},
    };
    for (const auto& [first, last] : wide)
        if (c >= first && c <= last) return 2;
    return 1;
}

int width(const std::vector<char32_t>& line) {
    int column = 0;
    for (char32_t c : line) column = c == U'\t' ? (column / 8 + 1) * 8 : column + cells(c);
    return column;
}

constexpr std::u32string_view no_line_starts_with = U"、。，．・：；？！）〕］｝」』】ぁぃぅぇぉっゃゅょーァィゥェォッャュョ";
constexpr std::u32string_view no_line_ends_with = U"（〔［｛「『【";

struct PageCase {
    const char* name;       // the test's name
    const char* page;       // the built page, under the build tree
    const char* lang;       // the locale man runs under
    int narrowest, widest;  // the terminal widths to try, each of them
    bool japanese;          // also check where Japanese lines break
    bool ascii;             // the terminal shows ASCII only
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

const PageCase page_cases[] = {
    {"Japanese", "man/ja/man6/pompel.6.gz", "ja_JP.UTF-8", 60, 120, true, false},
    {"EnglishUtf8", "man/man6/pompel.6.gz", "C.UTF-8", 60, 120, false, false},
    {"EnglishAscii", "man/man6/pompel.6.gz", "C", 80, 80, false, true},
};

class ManPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(ManPage, RendersCleanlyAtEveryWidth) {
    const PageCase& c = GetParam();
    const std::string page = std::string(POMPEL_BUILD_DIR) + "/" + c.page;
    for (int columns = c.narrowest; columns <= c.widest; ++columns) {
        SCOPED_TRACE("MANWIDTH=" + std::to_string(columns));
        EnvChanges env = {{"LOCPATH", POMPEL_TEST_LOCALES}, {"LANG", c.lang},           {"LC_ALL", std::nullopt},
                          {"LANGUAGE", std::nullopt},       {"MANWIDTH", std::to_string(columns)},
                          {"MANOPT", std::nullopt},         {"MAN_KEEP_FORMATTING", std::nullopt}};
        ChildProcess man(POMPEL_MAN, {"--warnings=w", "-l", page}, env);
        const std::optional<ExitStatus> status = man.wait_exit(milliseconds(10000));
        ASSERT_TRUE(status && status->ok()) << man.stderr_text();
        ASSERT_EQ(man.stderr_text(), "");
        const std::vector<std::string> lines = lines_of(man.stdout_text());
        ASSERT_GT(lines.size(), 50u);
        for (const std::string& text : lines) {
            const std::vector<char32_t> line = code_points(text);
            EXPECT_LE(width(line), columns) << text;
            if (c.ascii) {
                for (char32_t ch : line) EXPECT_LT(ch, 0x80u) << text;
            }
            if (!c.japanese) continue;
            std::size_t first = 0;
            while (first < line.size() && line[first] == U' ') ++first;
            if (first == line.size()) continue;
            EXPECT_EQ(no_line_starts_with.find(line[first]), std::u32string_view::npos) << text;
            EXPECT_EQ(no_line_ends_with.find(line.back()), std::u32string_view::npos) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ManPage, ::testing::ValuesIn(page_cases), pompel::testing::ByCaseName());

}  // namespace
}  // namespace pompel::e2e
