#pragma once
// Xlib's types by their plain shapes, so that headers a test includes do
// not pull in Xlib's macros (None, Bool, Status), which clash with
// GoogleTest's names.

struct _XDisplay;

namespace pompel::e2e {

using XDisplay = ::_XDisplay;   // Xlib's Display
using XWindow = unsigned long;  // Xlib's Window, an XID

// The keys the game knows.
enum class Key { space, escape, grip_x, hand_back_z, f11, alt, enter };

}  // namespace pompel::e2e
