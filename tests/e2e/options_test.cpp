// The command line: a larger window, help, version, and wrong arguments.

#include "game_on_xvfb.h"
#include "run_once.h"

namespace pompel::e2e {
namespace {

// Without a display: an option that wrongly opened a window would end with
// status 1 instead of the one expected.
const EnvChanges no_display = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};

class Options : public GameOnXvfb {};

TEST_F(Options, ScaleTwoDoublesTheWindowAndTheHandleStillFollows) {
    // A screen tall enough for the whole 848-pixel window.
    launch({{"--scale", "2"}, 2, "1280x1024x24", {}, -1, {}});
    const Placement client = game().placement();
    EXPECT_EQ(client.width, 512);
    EXPECT_EQ(client.height, 848);

    // Pixel for pixel, each image pixel a 2 x 2 block.
    const int title = expect_fresh_title();
    ASSERT_GE(title, 0);
    EXPECT_EQ(game().window_shot(), upscale(fresh_titles()[static_cast<std::size_t>(title)], 2));

    open_shop();
    struct Case {
        PointerMove how;
        int window_row;  // of the pointer
        int row;         // the image row it is over
    };
    // Each image row is shown by two window rows, the upper and the lower
    // one alike: window rows 2r and 2r + 1 are both over image row r.
    const Case cases[] = {
        {PointerMove::xtest, 500, 250}, {PointerMove::warp, 600, 300},
        {PointerMove::xtest, 503, 251}, {PointerMove::warp, 403, 201},
        {PointerMove::xtest, 405, 202}, {PointerMove::warp, 502, 251},
    };
    for (const auto& [how, window_row, row] : cases) {
        SCOPED_TRACE(window_row);
        game().pointer_to_window_row(window_row, how);
        wait_for([&](const testing::Image& s) { return screen::air_column_top(s) == row; },
                 "the air column's top at image row " + std::to_string(row));
        const std::optional<testing::Image> window = game().window_shot();
        ASSERT_TRUE(window);
        EXPECT_EQ(topmost_row(*window, 2 * screen::column_x, 2 * 171, 2 * 384, screen::air_blue), 2 * row);
    }
}

TEST(CommandLine, HelpAndVersionPrintAndExitWithStatus0) {
    const Outcome help = run_once({"--help"}, no_display);
    ASSERT_TRUE(help.status);
    EXPECT_TRUE(help.status->ok()) << describe(*help.status);
    EXPECT_EQ(help.err, "");
    // The usage, the option, and every control a player needs.
    for (const char* text : {"Usage: pompel", "--scale", "Space", "Esc", "X ", "Z ", "mouse"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;

    const Outcome version = run_once({"--version"}, no_display);
    ASSERT_TRUE(version.status);
    EXPECT_TRUE(version.status->ok()) << describe(*version.status);
    EXPECT_EQ(version.out, "pompel " POMPEL_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

// Output that cannot be written fails the command, as in the coreutils: a
// full disk, or no standard output at all.
TEST(CommandLine, HelpAndVersionThatCannotBeWrittenGiveOneLineAndStatus1) {
    struct Case {
        const char* redirection;  // of the shell that starts the game
        const char* why;          // the system's words for it
    };
    const Case cases[] = {{">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
    for (const Case& c : cases) {
        for (const char* option : {"--help", "--version"}) {
            SCOPED_TRACE(std::string(option) + " " + c.redirection);
            EnvChanges env = no_display;
            quiet_sanitizers(env);
            ChildProcess shell("/bin/sh", {"-c", std::string("exec \"$0\" ") + option + " " + c.redirection,
                                           POMPEL_BINARY},
                               env);
            const std::optional<ExitStatus> status = shell.wait_exit(milliseconds(10000));
            ASSERT_TRUE(status) << "the game did not end";
            EXPECT_TRUE(status->exited && status->code == 1) << describe(*status);
            const std::vector<std::string> lines = lines_of(shell.stderr_text());
            ASSERT_EQ(lines.size(), 1u) << shell.stderr_text();
            EXPECT_EQ(lines[0], std::string("pompel: write error: ") + c.why);
        }
    }
}

TEST(CommandLine, AnyOtherArgumentGivesOneLineAndStatus2) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"play"}, {"--scale"}, {"--scale", "0"}, {"--scale", "5"}, {"--scale=x"}, {"--help", "extra"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args.back() : ""));
        const Outcome outcome = run_once(args, no_display);
        ASSERT_TRUE(outcome.status);
        EXPECT_TRUE(outcome.status->exited && outcome.status->code == 2) << describe(*outcome.status);
        EXPECT_EQ(lines_of(outcome.err).size(), 1u) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

}  // namespace
}  // namespace pompel::e2e
