// What a player sees when the game cannot start: one line saying why, and
// exit status 1.

#include <gtest/gtest.h>

#include <filesystem>

#include "run_once.h"
#include "xvfb_server.h"

namespace pompel::e2e {
namespace {

// A display number that no X server on this machine answers to.
std::string unused_display() {
    for (int n = 4000;; ++n)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
}

void expect_one_line_and_status_1(const Outcome& outcome, const std::string& must_say) {
    ASSERT_TRUE(outcome.status) << "the game did not end";
    EXPECT_TRUE(outcome.status->exited && outcome.status->code == 1) << describe(*outcome.status);
    const std::vector<std::string> lines = lines_of(outcome.err);
    ASSERT_EQ(lines.size(), 1u) << "stderr was:\n" << outcome.err;
    EXPECT_NE(lines[0].find(must_say), std::string::npos) << lines[0];
    EXPECT_EQ(outcome.out, "");
}

TEST(StartupErrors, NoDisplayGivesOneLineWithTheReason) {
    const TempDir session;  // a login session's runtime directory, with no display server in it
    struct Case {
        const char* what;
        EnvChanges env;
    };
    const Case cases[] = {
        {"DISPLAY unset", {{"DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", session.path()}}},
        {"DISPLAY unset, no runtime directory", {{"DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", std::nullopt}}},
        {"DISPLAY names no server", {{"DISPLAY", unused_display()}, {"XDG_RUNTIME_DIR", session.path()}}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        c.env["WAYLAND_DISPLAY"] = std::nullopt;
        c.env["SDL_VIDEODRIVER"] = std::nullopt;
        const Outcome outcome = run_once({}, c.env);
        expect_one_line_and_status_1(outcome, "no window could be opened");
        // ... and why: something follows the colon.
        const std::string line = lines_of(outcome.err).empty() ? "" : lines_of(outcome.err)[0];
        const std::size_t colon = line.find("opened: ");
        ASSERT_NE(colon, std::string::npos) << line;
        EXPECT_GT(line.size(), colon + 8) << line;
    }
}

TEST(StartupErrors, NoFittingFontNamesTheFontAndItsPackage) {
    const TempDir config;
    const std::string empty = config.write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n");
    // A display is there, so the font is all that is missing.
    const XvfbServer xvfb;
    const Outcome outcome = run_once({}, {{"FONTCONFIG_FILE", empty},
                                          {"DISPLAY", xvfb.display_name()},
                                          {"SDL_AUDIODRIVER", "dummy"}});
    expect_one_line_and_status_1(outcome, "fonts-ipafont-gothic");
    EXPECT_NE(outcome.err.find("ＭＳ ゴシック"), std::string::npos) << outcome.err;
}

}  // namespace
}  // namespace pompel::e2e
