// Which key releases end a keystroke made in the game's window, told from
// the presses and releases the window receives and the keys held whenever
// it gains the focus.

#include <gtest/gtest.h>

#include <vector>

#include "platform/keystrokes.h"

namespace pompel {
namespace {

constexpr std::size_t key = 9;    // the key under test
constexpr std::size_t other = 65;  // another key

enum class Seen {
    press,        // the window receives a press of the key
    release,      // the window receives its release
    held,         // the window gains the focus with the key held
    not_held,     // the window gains the focus with the key up
    other_press,  // a press of another key
    other_release,
};

struct KeystrokeCase {
    const char* name;
    std::vector<Seen> seen;
    std::vector<bool> counts;  // for each release of the key, in order
};

void PrintTo(const KeystrokeCase& c, std::ostream* out) { *out << c.name; }

std::vector<bool> releases_counted(const std::vector<Seen>& seen) {
    Keystrokes strokes;
    std::vector<bool> counted;
    Keystrokes::KeySet held;
    for (const Seen s : seen) {
        switch (s) {
            case Seen::press: strokes.pressed(key); held.set(key); break;
            case Seen::release: counted.push_back(strokes.released(key)); held.reset(key); break;
            case Seen::held: held.set(key); strokes.held_now(held); break;
            case Seen::not_held: held.reset(key); strokes.held_now(held); break;
            case Seen::other_press: strokes.pressed(other); held.set(other); break;
            case Seen::other_release: strokes.released(other); held.reset(other); break;
        }
    }
    return counted;
}

class KeystrokeCases : public ::testing::TestWithParam<KeystrokeCase> {};

TEST_P(KeystrokeCases, OnlyReleasesOfPressesMadeHereCount) {
    EXPECT_EQ(releases_counted(GetParam().seen), GetParam().counts);
}

using enum Seen;

INSTANTIATE_TEST_SUITE_P(
    Cases, KeystrokeCases,
    ::testing::Values(
        KeystrokeCase{"ATap", {press, release}, {true}},
        KeystrokeCase{"TwoTaps", {press, release, press, release}, {true, true}},
        KeystrokeCase{"AutoRepeatIsOneKeystroke", {press, press, press, release}, {true}},
        KeystrokeCase{"AReleaseWithoutAPress", {release}, {false}},
        KeystrokeCase{"PressedElsewhereLetGoHere", {held, release}, {false}},
        KeystrokeCase{"PressedElsewhereRepeatingHere", {held, press, press, release}, {false}},
        KeystrokeCase{"HeldWhileAwayLetGoHere", {press, held, release}, {true}},
        KeystrokeCase{"LetGoWhileAway", {press, not_held, release}, {false}},
        KeystrokeCase{"LetGoWhileAwayThenTapped", {press, not_held, press, release}, {true}},
        KeystrokeCase{"OtherKeysDoNotMatter", {press, other_press, other_release, release}, {true}},
        KeystrokeCase{"HeldFromElsewhereThenTapped", {held, release, press, release}, {false, true}}),
    [](const ::testing::TestParamInfo<KeystrokeCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace pompel
