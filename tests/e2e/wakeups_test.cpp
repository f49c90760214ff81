// How often the game's main thread sleeps and wakes in a shift. Each frame
// it presents (one round trip to the X server), reads the pointer (one
// more), waits for the frame's end and sleeps its last stretch: about four
// wake-ups a frame, and one or two for each key event. Anything far above
// that is the loop waking itself.

#include <thread>

#include "game_on_xvfb.h"
#include "proc_stats.h"

namespace pompel::e2e {
namespace {

class Wakeups : public GameOnXvfb {};

// X gripped and let go a few times a second, the pointer still. Any event
// that reached the game while it waited could set off a run of wake-ups
// that lasted for seconds. A bound on a count, not a timing: no frame of a
// shift ends sooner than 67 ms after it began, so the frames in a stretch
// are at most its length over 67 ms, plus the one under way.
TEST_F(Wakeups, AShiftWakesTheGameAFewTimesAFrame) {
    launch();
    ASSERT_GE(expect_fresh_title(), 0);
    game().pointer_to_row(250, PointerMove::xtest);
    open_shop();
    wait_for([](const testing::Image& s) { return screen::air_column_top(s) == 250; }, "the shift under way");
    const pid_t pid = game().game().pid();
    const Clock::time_point from = Clock::now();
    const long long before = voluntary_switches(pid);
    for (int stroke = 0; stroke < 16; ++stroke) {
        game().press(Key::grip_x);
        std::this_thread::sleep_for(milliseconds(150));
        game().release(Key::grip_x);
        std::this_thread::sleep_for(milliseconds(150));
    }
    const long long woken = voluntary_switches(pid) - before;
    const double frames = elapsed_ms(from) / 67.0 + 1;
    constexpr double per_frame = 5;
    EXPECT_LE(static_cast<double>(woken), per_frame * frames)
        << "the main thread woke " << woken << " times in about " << static_cast<int>(frames) << " frames";
    EXPECT_TRUE(game().game().running());
}

}  // namespace
}  // namespace pompel::e2e
