// Gamepads, for the game to read. The Gamepad API tells of a pad's buttons
// only by a snapshot taken when asked, so while a pad is connected the page
// takes one every animation frame: once a game frame (67 ms) would miss a
// quick tap. Each button seen to go down or up since the last snapshot goes
// to the game's queue as it is, by its index in the standard layout, and the
// game maps it; the trigger and the stick wait in the snapshot until the
// game reads them. With no pad connected, nothing is read.

import { eventKind } from './input.js';

// The standard layout's Start: while no game runs, the closed shop, which
// is the page's alone, opens again when it is let go, as on Space.
const startButton = 9;

export class Gamepads {
  constructor(window, input) {
    this.window = window;
    this.input = input;
    // The latest snapshot of each connected pad of the standard layout:
    // { index, pressed, values, axes }.
    this.pads = [];
    this.frame = 0;  // the animation frame asked for, while pads are read
    // Called when Start is let go while no game runs.
    this.onIdleStart = null;
  }

  // Reads pads once the browser tells of one connected, which it does
  // when a button of it is first pressed. The page listens once its first
  // picture is shown: the first listener starts the browser's gamepad
  // service, which the picture need not wait for.
  listen() {
    this.window.addEventListener('gamepadconnected', () => this.watch());
  }

  watch() {
    if (!this.frame) this.frame = this.window.requestAnimationFrame(() => this.read());
  }

  read() {
    this.frame = 0;
    const { navigator } = this.window;
    const connected = Array.from(navigator.getGamepads ? navigator.getGamepads() : [])
      .filter((pad) => pad && pad.connected && pad.mapping === 'standard');
    const now = connected.map((pad) => ({
      index: pad.index,
      pressed: Array.from(pad.buttons, (button) => button.pressed),
      values: Array.from(pad.buttons, (button) => button.value),
      axes: Array.from(pad.axes),
    }));
    for (const pad of now) {
      const before = this.pads.find((p) => p.index === pad.index);
      pad.pressed.forEach((down, button) => {
        if (down !== Boolean(before && before.pressed[button])) this.button(pad.index, button, down);
      });
    }
    for (const before of this.pads) {
      if (!now.some((pad) => pad.index === before.index)) {
        this.input.queueEvent({ kind: eventKind.padGone, code: 0, repeat: false, pad: before.index });
      }
    }
    this.pads = now;
    if (now.length > 0) this.watch();
  }

  button(pad, button, down) {
    this.input.queueEvent({ kind: down ? eventKind.padDown : eventKind.padUp, code: button, repeat: false, pad });
    if (button === startButton && !down && !this.input.codes && this.onIdleStart) this.onIdleStart();
  }

  // The value of one button and one axis of the slot-th pad in the latest
  // snapshot, or null when there is no such pad.
  values(slot, button, axis) {
    const pad = this.pads[slot];
    if (!pad) return null;
    return { pad: pad.index, button: pad.values[button] ?? 0, axis: pad.axes[axis] ?? 0 };
  }
}
