// The keyboard's rules, fed the events each platform really reports: the
// browser (key-downs marked as auto-repeats or not, key-ups, blur and focus,
// never which keys are held), X11 (presses without a repeat mark, the keys
// held whenever the focus comes, SDL's focus events) and SDL alone (which
// makes up a key-up for every held key and queues them just before the
// focus loss, in the same batch). Then the keyboard and gamepads together,
// each source held apart.

#include <gtest/gtest.h>

#include <vector>

#include "platform/keyboard.h"
#include "support/by_case_name.h"

namespace pompel {
namespace {

enum class Step {
    press,           // the key goes down (no repeat mark)
    repeat,          // a key-down marked as an auto-repeat
    release,         // the key comes up: records whether the release counts
    other_press,     // another key goes down
    other_release,   // and comes up
    blur,            // the focus goes
    focus,           // the focus comes back, the keys held not told
    focus_held,      // the focus comes back with the key held
    focus_not_held,  // the focus comes back with the key up
    sdl_focus_loss,  // one batch: SDL's key-up for the held key, then the focus loss;
                     // records whether that key-up counts
    poll,            // the game polls X: records the answer
};

struct KeyboardCase {
    const char* name;
    std::int32_t key;
    std::vector<Step> steps;
    std::vector<bool> seen;  // what the releases and polls recorded, in order
};

void PrintTo(const KeyboardCase& c, std::ostream* out) { *out << c.name; }

std::vector<bool> play(std::int32_t key, const std::vector<Step>& steps) {
    constexpr std::int32_t other = 'A';
    Keyboard keyboard;
    std::vector<bool> seen;
    const auto take = [&](KeyEvent event) { return keyboard.take(event).has_value(); };
    const auto focus_with = [&](bool held) {
        KeySet keys;
        keys[static_cast<std::size_t>(key)] = held;
        take(KeyEvent::focus_gained(keys));
    };
    for (const Step s : steps) {
        switch (s) {
            case Step::press: take(KeyEvent::down(key, false)); break;
            case Step::repeat: take(KeyEvent::down(key, true)); break;
            case Step::release: seen.push_back(take(KeyEvent::up(key))); break;
            case Step::other_press: take(KeyEvent::down(other, false)); break;
            case Step::other_release: take(KeyEvent::up(other)); break;
            case Step::blur: take(KeyEvent::focus_lost()); break;
            case Step::focus: take(KeyEvent::focus_gained(std::nullopt)); break;
            case Step::focus_held: focus_with(true); break;
            case Step::focus_not_held: focus_with(false); break;
            case Step::sdl_focus_loss:
                keyboard.focus_loss_ahead();
                seen.push_back(take(KeyEvent::up(key)));
                take(KeyEvent::focus_lost());
                break;
            case Step::poll: seen.push_back(keyboard.poll(PolledKey::grip)); break;
        }
    }
    return seen;
}

class KeyboardCases : public ::testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardCases, OnlyKeystrokesMadeHereCountAndPollsForgetTheFocus) {
    EXPECT_EQ(play(GetParam().key, GetParam().steps), GetParam().seen);
}

using enum Step;

INSTANTIATE_TEST_SUITE_P(
    Browser, KeyboardCases,
    ::testing::Values(
        KeyboardCase{"ATap", key_space, {press, release}, {true}},
        KeyboardCase{"AutoRepeatIsOneKeystroke", key_space, {press, repeat, repeat, release}, {true}},
        KeyboardCase{"HeldWhileAwayLetGoHere", key_space, {press, blur, focus, release}, {true}},
        KeyboardCase{"HeldWhileAwayRepeatingHere", key_escape, {press, blur, focus, repeat, release}, {true}},
        KeyboardCase{"LetGoHereWithoutTheFocusEvent", key_space, {press, blur, release}, {true}},
        KeyboardCase{"PressedElsewhereLetGoHere", key_space, {blur, focus, release}, {false}},
        KeyboardCase{"PressedElsewhereRepeatingHere", key_space, {blur, focus, repeat, repeat, release}, {false}},
        KeyboardCase{"LetGoElsewhereThenTappedHere", key_space, {press, blur, focus, press, release}, {true}},
        KeyboardCase{"XTappedBetweenTwoPolls", key_x, {poll, press, release, poll, poll},
                     {false, true, true, false}},
        KeyboardCase{"XHeldForManyPolls", key_x, {press, poll, repeat, poll, release, poll},
                     {true, true, true, false}},
        KeyboardCase{"XLetGoBetweenTwoPollsAfterItsAutoRepeat", key_x, {press, poll, repeat, release, poll},
                     {true, true, false}},
        KeyboardCase{"XTapForgottenWithTheFocus", key_x, {press, release, blur, poll}, {true, false}},
        KeyboardCase{"XHeldLetsGoWithTheFocus", key_x, {press, poll, blur, poll, focus, poll}, {true, false, false}},
        KeyboardCase{"XHeldThroughTheFocusGripsByItsAutoRepeat", key_x, {press, blur, focus, repeat, poll, poll},
                     {true, true}},
        KeyboardCase{"XLetGoElsewhereThenTappedHere", key_x, {press, blur, focus, press, release, poll},
                     {true, true}}),
    pompel::testing::ByCaseName());

INSTANTIATE_TEST_SUITE_P(
    X11, KeyboardCases,
    ::testing::Values(
        KeyboardCase{"ATap", key_space, {press, release}, {true}},
        KeyboardCase{"TwoTaps", key_space, {press, release, press, release}, {true, true}},
        KeyboardCase{"AutoRepeatIsOneKeystroke", key_space, {press, press, press, release}, {true}},
        KeyboardCase{"AReleaseWithoutAPress", key_space, {release}, {false}},
        KeyboardCase{"OtherKeysDoNotMatter", key_space, {press, other_press, other_release, release}, {true}},
        KeyboardCase{"XLetGoBetweenTwoPollsAfterItsAutoRepeat", key_x, {press, poll, press, release, poll},
                     {true, true, false}},
        KeyboardCase{"PressedElsewhereLetGoHere", key_space, {blur, focus, focus_held, release}, {false}},
        KeyboardCase{"PressedElsewhereRepeatingHere", key_space, {blur, focus, focus_held, press, press, release},
                     {false}},
        KeyboardCase{"HeldWhileAwayLetGoHere", key_escape, {press, blur, focus, focus_held, release}, {true}},
        KeyboardCase{"LetGoWhileAway", key_space, {press, blur, focus, focus_not_held, release}, {false}},
        KeyboardCase{"LetGoWhileAwayThenTapped", key_space, {press, blur, focus, focus_not_held, press, release},
                     {true}},
        KeyboardCase{"HeldFromElsewhereThenTapped", key_space, {blur, focus, focus_held, release, press, release},
                     {false, true}},
        KeyboardCase{"XHeldThroughTheFocusGripsByItsAutoRepeat", key_x,
                     {press, poll, blur, focus, focus_held, poll, press, poll}, {true, false, true}},
        KeyboardCase{"XPressedElsewhereGripsByItsAutoRepeat", key_x, {blur, focus, focus_held, poll, press, poll},
                     {false, true}}),
    pompel::testing::ByCaseName());

INSTANTIATE_TEST_SUITE_P(
    Sdl, KeyboardCases,
    ::testing::Values(
        KeyboardCase{"ATap", key_space, {press, release}, {true}},
        KeyboardCase{"MadeUpAtAFocusLoss", key_space, {press, sdl_focus_loss}, {false}},
        KeyboardCase{"ATapAfterTheFocusCameBack", key_escape, {press, sdl_focus_loss, focus, press, release},
                     {false, true}},
        KeyboardCase{"ReleasedBeforeTheFocusWent", key_space, {press, release, blur}, {true}},
        KeyboardCase{"XMadeUpAtAFocusLoss", key_x, {press, poll, sdl_focus_loss, poll}, {true, false, false}}),
    pompel::testing::ByCaseName());

// The keyboard and two pads, whose buttons stand for the same keys.
enum class SourceStep {
    key_press,     // the keyboard's key goes down
    key_release,   // and comes up: records whether the release counts
    pad_press,     // the first pad's button for the key goes down
    pad_release,   // and comes up: records whether the release counts
    pad2_press,    // the second pad's
    pad2_release,  // records whether the release counts
    pad_gone,      // the first pad is pulled out
    sdl_focus_loss,  // SDL's batch: a focus loss ahead, the first pad's release (recorded), the loss
    blur,          // the focus goes
    poll,          // the game polls the key: records the answer
};

struct SourceCase {
    const char* name;
    std::int32_t key;
    std::vector<SourceStep> steps;
    std::vector<bool> seen;
};

void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.name; }

std::vector<bool> play_sources(std::int32_t key, const std::vector<SourceStep>& steps) {
    constexpr InputSource pad = 1;
    constexpr InputSource pad2 = 2;
    Keyboard keyboard;
    std::vector<bool> seen;
    const auto take = [&](KeyEvent event) { return keyboard.take(event).has_value(); };
    const PolledKey polled = key == key_z ? PolledKey::hand_back : PolledKey::grip;
    for (const SourceStep s : steps) {
        switch (s) {
            case SourceStep::key_press: take(KeyEvent::down(key, false)); break;
            case SourceStep::key_release: seen.push_back(take(KeyEvent::up(key))); break;
            case SourceStep::pad_press: take(KeyEvent::down(key, false, pad)); break;
            case SourceStep::pad_release: seen.push_back(take(KeyEvent::up(key, pad))); break;
            case SourceStep::pad2_press: take(KeyEvent::down(key, false, pad2)); break;
            case SourceStep::pad2_release: seen.push_back(take(KeyEvent::up(key, pad2))); break;
            case SourceStep::pad_gone: take(KeyEvent::source_gone(pad)); break;
            case SourceStep::sdl_focus_loss:
                keyboard.focus_loss_ahead();
                seen.push_back(take(KeyEvent::up(key, pad)));
                take(KeyEvent::focus_lost());
                break;
            case SourceStep::blur: take(KeyEvent::focus_lost()); break;
            case SourceStep::poll: seen.push_back(keyboard.poll(polled)); break;
        }
    }
    return seen;
}

class SourceCases : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceCases, ACodeIsDownWhileAnySourceHoldsIt) {
    EXPECT_EQ(play_sources(GetParam().key, GetParam().steps), GetParam().seen);
}

// The steps' names hide those of the single keyboard's above.
namespace sources {
using enum SourceStep;

INSTANTIATE_TEST_SUITE_P(
    KeyboardAndPads, SourceCases,
    ::testing::Values(
        SourceCase{"APadTap", key_space, {pad_press, pad_release}, {true}},
        SourceCase{"APadGripsWhileHeld", key_x, {pad_press, poll, poll, pad_release, poll}, {true, true, true, false}},
        SourceCase{"APadTapBetweenTwoPolls", key_z, {poll, pad_press, pad_release, poll, poll},
                   {false, true, true, false}},
        SourceCase{"LettingGoOfThePadKeepsTheKeyboardsGrip", key_x,
                   {key_press, poll, pad_press, pad_release, poll, key_release, poll},
                   {true, false, true, true, false}},
        SourceCase{"LettingGoOfTheKeyboardKeepsThePadsGrip", key_x,
                   {pad_press, poll, key_press, key_release, poll, pad_release, poll},
                   {true, false, true, true, false}},
        SourceCase{"TwoPadsHoldApart", key_x, {pad_press, pad2_press, poll, pad_release, poll, pad2_release, poll},
                   {true, false, true, true, false}},
        SourceCase{"TheReleaseCountsWhenTheLastSourceLetsGo", key_space,
                   {key_press, pad_press, key_release, pad_release}, {false, true}},
        SourceCase{"PressedFirstOnThePadLetGoLastOnTheKeyboard", key_escape,
                   {pad_press, key_press, pad_release, key_release}, {false, true}},
        SourceCase{"APadPulledOutLetsGoOfItsGrip", key_x, {pad_press, poll, pad_gone, poll}, {true, false}},
        SourceCase{"APadPulledOutMakesNoRelease", key_space, {pad_press, pad_gone, pad_release}, {false}},
        SourceCase{"APadPulledOutLeavesTheKeyboardsGrip", key_x, {key_press, pad_press, poll, pad_gone, poll},
                   {true, true}},
        SourceCase{"APadsReleaseInSdlsFocusLossBatchIsReal", key_space, {pad_press, sdl_focus_loss}, {true}},
        SourceCase{"TheFocusLossLetsGoOfThePadsGrip", key_x, {pad_press, poll, blur, poll}, {true, false}}),
    [](const ::testing::TestParamInfo<SourceCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace sources

}  // namespace
}  // namespace pompel
