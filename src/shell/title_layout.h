#pragma once
// The title screen's texts and where they go.

namespace pompel::title_layout {

// The name in blue, then again in white 4 pixels up and left so that the
// blue copy shows as its shadow; the series label; the key help; the best
// takings of the run.
inline constexpr const char* markup =
    "m65,28c127,127,255s24d1p7,4 m65,61p11,4 m61,24c255,255,255p7,4 m61,57p11,4 "
    "m92,12s9dp,6 m5,118p15,31 m56,178p46";
inline constexpr const char16_t* text =
    u"ぴぽろんぱす"                       // 1-6: the series label
    u"ぽこりん"                           // 7-10: first half of the name
    u"ぺたらん"                           // 11-14: second half
    u"<}開店：[Space]キー{> <}閉店：[Esc]キー{>"  // 15-45: the key help
    u"本日の最高収入：";                  // 46-: the high score line

// The bicycle, round-tyred, low on the screen.
inline constexpr int bike_x = 194;
inline constexpr int bike_top = 301;

}  // namespace pompel::title_layout
