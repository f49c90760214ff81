// What the real program says outside its window, in the language the locale
// asks for: Japanese under a Japanese locale, English under every other. The
// locales come from the build tree (LOCPATH), so none need be installed. The
// game's own picture stays the same in every locale.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game_on_xvfb.h"
#include "run_once.h"
#include "xvfb_server.h"

namespace pompel::e2e {
namespace {

enum class Language { english, japanese };

struct LocaleCase {
    const char* name;   // the test's name
    EnvChanges env;     // the locale variables set; all others are unset
    Language expected;  // the language the program must speak
};

const LocaleCase locale_cases[] = {
    {"JapaneseLocale", {{"LANG", "ja_JP.UTF-8"}}, Language::japanese},
    {"CLocale", {{"LANG", "C"}}, Language::english},
    {"NoLocaleVariables", {}, Language::english},
    // A locale that is there, in a language that has no catalogue.
    {"FrenchLocale", {{"LANG", "fr_FR.UTF-8"}}, Language::english},
    // A locale that is not on the machine: the program runs in C.
    {"LocaleNotOnTheMachine", {{"LANG", "xx_XX.UTF-8"}}, Language::english},
    {"LcAllOverridesLang", {{"LANG", "C"}, {"LC_ALL", "ja_JP.UTF-8"}}, Language::japanese},
    {"LcMessagesC", {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "C"}}, Language::english},
    // gettext ignores the language list where the locale is C.
    {"LanguageListUnderC", {{"LANG", "C"}, {"LANGUAGE", "ja"}}, Language::english},
};

enum class Stream { out, err };

// What the machine offers the program besides the locale.
enum class Machine {
    as_it_is,               // whatever the test runs under
    display_without_fonts,  // a display, and a font configuration that finds no font
    no_display,             // nothing to open a window on
};

struct SituationCase {
    const char* name;                 // the test's name
    std::vector<std::string> args;    // the command line
    Machine machine;                  // what else is there
    int status;                       // the exit status
    Stream says_on;                   // where it speaks; the other stream stays empty
    bool one_line;                    // an error is one line
    std::vector<const char*> always;  // texts in every language: names, values, options
    const char* english;              // English only
    const char* japanese;             // Japanese only
};

const SituationCase situation_cases[] = {
    {"Help", {"--help"}, Machine::as_it_is, 0, Stream::out, false,
     {"pompel [--scale N] [--help] [--version]", "--scale N", "Space", "Esc", "Z "},
     "Usage: pompel", "使い方: pompel"},
    {"ScaleOutOfRange", {"--scale", "9"}, Machine::as_it_is, 2, Stream::err, true,
     {"pompel: --scale", "'9'"},
     "needs a number from 1 to 4", "1 から 4 までの数"},
    {"UnknownArgument", {"--frobnicate"}, Machine::as_it_is, 2, Stream::err, true,
     {"pompel: ", "'--frobnicate'", "--help"},
     "unknown argument", "不明な引数"},
    {"NoFittingFont", {}, Machine::display_without_fonts, 1, Stream::err, true,
     {"pompel: ", "ＭＳ ゴシック", "fonts-ipafont-gothic"},
     "no fixed-pitch Japanese font found", "等幅の日本語フォントが見つかりません"},
    // What follows the colon may be SDL's own words, which stay English.
    {"NoDisplay", {}, Machine::no_display, 1, Stream::err, true,
     {"pompel: "},
     "no window could be opened", "ウィンドウを開けませんでした"},
};

// The environment of one run: the build tree's locales, no locale variable
// but the case's own.
EnvChanges locale_env(const LocaleCase& locale) {
    EnvChanges env = {{"LOCPATH", POMPEL_TEST_LOCALES}, {"LANG", std::nullopt},     {"LANGUAGE", std::nullopt},
                      {"LC_ALL", std::nullopt},         {"LC_MESSAGES", std::nullopt}, {"LC_CTYPE", std::nullopt}};
    for (const auto& [name, value] : locale.env) env[name] = value;
    return env;
}

// One X server for every case that needs a display.
const XvfbServer& shared_display() {
    static const XvfbServer xvfb;
    return xvfb;
}

class SaysItInTheLocalesLanguage : public ::testing::TestWithParam<std::tuple<LocaleCase, SituationCase>> {};

TEST_P(SaysItInTheLocalesLanguage, WithTheRightStatus) {
    const auto& [locale, situation] = GetParam();
    const TempDir config;
    EnvChanges env = locale_env(locale);
    if (situation.machine == Machine::display_without_fonts) {
        env["DISPLAY"] = shared_display().display_name();
        env["FONTCONFIG_FILE"] = config.write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n");
        env["SDL_AUDIODRIVER"] = "dummy";
    } else if (situation.machine == Machine::no_display) {
        env["DISPLAY"] = std::nullopt;
        env["WAYLAND_DISPLAY"] = std::nullopt;
        env["SDL_VIDEODRIVER"] = std::nullopt;
    }

    const Outcome outcome = run_once(situation.args, env);
    ASSERT_TRUE(outcome.status) << "the program did not end";
    EXPECT_TRUE(outcome.status->exited && outcome.status->code == situation.status) << describe(*outcome.status);
    const std::string& said = situation.says_on == Stream::out ? outcome.out : outcome.err;
    const std::string& silent = situation.says_on == Stream::out ? outcome.err : outcome.out;
    EXPECT_EQ(silent, "");
    if (situation.one_line) {
        EXPECT_EQ(lines_of(said).size(), 1u) << said;
    }
    for (const char* text : situation.always) EXPECT_NE(said.find(text), std::string::npos) << text << " in:\n" << said;
    const bool japanese = locale.expected == Language::japanese;
    const char* wanted = japanese ? situation.japanese : situation.english;
    const char* unwanted = japanese ? situation.english : situation.japanese;
    EXPECT_NE(said.find(wanted), std::string::npos) << "should say " << wanted << ":\n" << said;
    EXPECT_EQ(said.find(unwanted), std::string::npos) << "should not say " << unwanted << ":\n" << said;
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<LocaleCase, SituationCase>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Table, SaysItInTheLocalesLanguage,
                         ::testing::Combine(::testing::ValuesIn(locale_cases), ::testing::ValuesIn(situation_cases)),
                         case_name);

// The window's caption and the title are the game's own picture, not
// messages: under a Japanese locale they are exactly what they always are.
class PictureUnderJapaneseLocale : public GameOnXvfb {};

TEST_F(PictureUnderJapaneseLocale, IsTheSameAsEverywhere) {
    SessionSetup setup;
    setup.env = locale_env(locale_cases[0]);
    launch(setup);
    EXPECT_EQ(window_name(game().display(), game().window()), "ぽこりん\u3000ぺたらん");
    EXPECT_GE(expect_fresh_title(), 0);
}

}  // namespace
}  // namespace pompel::e2e
