// A sound server that stops answering holds up nothing: the window shows,
// a shift plays with its beeps, and every way of ending the game ends it.
// A server that comes back is heard again.

#include <signal.h>

#include <cstdio>

#include "game_on_xvfb.h"
#include "pulse_server.h"

namespace pompel::e2e {
namespace {

class StuckSound : public GameOnXvfb {
protected:
    // The game on `pulse` alone, never on another of SDL's audio drivers.
    void launch_on(const PulseServer& pulse) {
        SessionSetup setup;
        setup.env = pulse.client_environment();
        setup.env["SDL_AUDIODRIVER"] = "pulseaudio";
        launch(setup);
    }

    // Waits for a bicycle at the pump and hands it back with Z, which beeps.
    void hand_back_one() {
        wait_for([](const testing::Image& s) { return screen::tyre_kind_at_pump(s).has_value(); },
                 "a bicycle at the pump");
        game().tap(Key::hand_back_z);
        wait_for([](const testing::Image& s) { return !screen::tyre_kind_at_pump(s).has_value(); },
                 "the bicycle handed back");
    }

    // Waits for the game to end, well within the farewell's 2 s and a
    // generous bound, and says how long it took from `asked`.
    void expect_end_after(Clock::time_point asked, const char* what) {
        expect_clean_exit();
        const double ms = elapsed_ms(asked, game().game().ended());
        std::printf("[ figures  ] %s: ended %.0f ms after the request\n", what, ms);
        EXPECT_LT(ms, 10000.0) << what;
    }
};

TEST_F(StuckSound, AStoppedServerHoldsUpNoScreenNorTheEnd) {
    struct End {
        const char* what;
        void (*ask)(GameSession& game);
    };
    const End ends[] = {
        {"Esc on the title", [](GameSession& g) { g.tap(Key::escape); }},
        {"the window closed", [](GameSession& g) { g.close(); }},
        {"SIGTERM", [](GameSession& g) { kill(g.game().pid(), SIGTERM); }},
    };
    for (const bool before_the_start : {true, false}) {
        for (const End& end : ends) {
            const std::string what =
                std::string(before_the_start ? "stopped before the start, " : "stopped after a beep, ") + end.what;
            SCOPED_TRACE(what);
            PulseServer pulse;
            if (before_the_start) pulse.stop();
            const Clock::time_point started = Clock::now();
            launch_on(pulse);
            const int title = expect_fresh_title();
            ASSERT_GE(title, 0);
            std::printf("[ figures  ] %s: the title %.0f ms after the start\n", what.c_str(), elapsed_ms(started));
            open_shop();
            hand_back_one();
            if (!before_the_start) pulse.stop();
            hand_back_one();
            game().tap(Key::escape);
            expect_screen(fresh_titles()[static_cast<std::size_t>(title)], "the title after Esc");
            const Clock::time_point asked = Clock::now();
            end.ask(game());
            expect_end_after(asked, what.c_str());
            TearDown();
        }
    }
}

TEST_F(StuckSound, AServerAwayDuringABeepIsHeardAgainOnceItIsBack) {
    struct Case {
        const char* what;
        bool killed;  // gone, rather than stopped
    };
    const Case cases[] = {
        {"stopped for 2 s as a beep plays", false},
        {"gone for 2 s as a beep asks for it", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PulseServer pulse;
        launch_on(pulse);
        ASSERT_GE(expect_fresh_title(), 0);
        open_shop();
        hand_back_one();
        ASSERT_TRUE(poll_until([&] { return pulse.streams_opened() == 1; }, screen_timeout))
            << "the first beep opened no stream";

        // The game plays on while the server is away.
        if (c.killed) {
            pulse.kill_server();
            hand_back_one();
        } else {
            wait_for([](const testing::Image& s) { return screen::tyre_kind_at_pump(s).has_value(); },
                     "a bicycle at the pump");
            game().tap(Key::hand_back_z);
            poll_until([&] { return pulse.streams_opened() > 1; }, milliseconds(2000), milliseconds(1));
            pulse.stop();
        }
        std::this_thread::sleep_for(milliseconds(2000));
        pulse.go_on();
        pulse.start();

        // Later beeps reach it again, within a few seconds' retries.
        const int before = pulse.streams_opened();
        const bool heard = poll_until(
            [&] {
                hand_back_one();
                return pulse.streams_opened() > before;
            },
            milliseconds(30000), milliseconds(0));
        EXPECT_TRUE(heard) << "no beep opened a stream once the server was back";
        game().tap(Key::escape);
        ASSERT_GE(expect_fresh_title(), 0);
        game().tap(Key::escape);
        expect_clean_exit();
        TearDown();
    }
}

// While the beeper's thread waits on the server, the main thread's last
// word still reaches stderr: Xlib's, when the X server goes away.
TEST_F(StuckSound, TheLastLineWhileTheBeeperWaitsReachesStderr) {
    PulseServer pulse;
    pulse.stop();
    launch_on(pulse);
    ASSERT_GE(expect_fresh_title(), 0);
    const std::string display = game().server().display_name();
    game().server().kill_now();
    const std::optional<ExitStatus> status = game().game().wait_exit(exit_timeout);
    ASSERT_TRUE(status) << "the game did not end with its X server";
    EXPECT_TRUE(status->exited && status->code == 1) << describe(*status);
    const std::string said = game().game().stderr_text();
    EXPECT_NE(said.find("X connection to " + display), std::string::npos) << "stderr was: " << said;
}

}  // namespace
}  // namespace pompel::e2e
