// The player's input as the game's seam wants it: a queue of key events
// that the game takes from inside its dispatch, and the pointer's latest y.
// Keys count only while the page has the focus, as the desktop's do while
// its window has it.

import { screenHeight } from './layout.js';

// Kinds of queued event, numbered as src/platform/web/page_imports.h does.
export const eventKind = { keyDown: 1, keyUp: 2, focusLost: 3 };

// The form's codes of the keys the game reads.
export const keyCode = { x: 88, z: 90, space: 32, escape: 27 };

const codeByKey = new Map([
  ['x', keyCode.x],
  ['z', keyCode.z],
  [' ', keyCode.space],
  ['spacebar', keyCode.space],
  ['escape', keyCode.escape],
  ['esc', keyCode.escape],
]);
const codeByPhysicalKey = new Map([
  ['KeyX', keyCode.x],
  ['KeyZ', keyCode.z],
  ['Space', keyCode.space],
  ['Escape', keyCode.escape],
]);

// The game's code for a keyboard event, or undefined for keys it ignores.
// The key's meaning counts, as on the desktop, whatever the modifiers (X
// and Shift+X alike); while an input method is composing the key reads
// "Process", and then the physical key stands in for it.
export function gameKeyCode(event) {
  const key = String(event.key || '').toLowerCase();
  if (codeByKey.has(key)) return codeByKey.get(key);
  if (key === 'process' || key === 'unidentified' || event.isComposing) return codeByPhysicalKey.get(event.code);
  return undefined;
}

export class Input {
  constructor(window, layout, speaker) {
    this.layout = layout;
    this.speaker = speaker;
    this.queue = [];
    this.held = new Set();
    this.clientY = null;
    // Set by a game asleep in its dispatch: called once when input arrives.
    this.waker = null;
    // Whether a game is running to take the events.
    this.accepting = false;
    // Called with a key code released while no game runs.
    this.onIdleRelease = null;
    // Called once, when the first touch shows that touch is the input.
    this.onFirstTouch = null;

    window.addEventListener('keydown', (e) => this.keyboard(e, true));
    window.addEventListener('keyup', (e) => this.keyboard(e, false));
    window.addEventListener('blur', () => this.focusLost());
    const follow = (e) => {
      if (e.pointerType === 'touch' && this.onFirstTouch) {
        const first = this.onFirstTouch;
        this.onFirstTouch = null;
        first();
      }
      // Touches on the on-screen keys press keys; they do not drag.
      if (e.target instanceof window.Element && e.target.closest('.key')) return;
      this.clientY = e.clientY;
    };
    window.addEventListener('pointermove', follow);
    window.addEventListener('pointerdown', (e) => {
      follow(e);
      if (e.pointerType === 'touch') this.speaker.unlock();
    });
    // A touch counts as a gesture for sound only when it lifts.
    window.addEventListener('pointerup', (e) => {
      if (e.pointerType === 'touch') this.speaker.unlock();
    });
  }

  // Wires the on-screen keys: each is down while touched.
  addTouchKeys(buttons) {
    for (const button of buttons) {
      const code = Number(button.dataset.keyCode);
      button.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        button.setPointerCapture(e.pointerId);
        this.speaker.unlock(code);
        if (button.classList.contains('down')) return;
        button.classList.add('down');
        this.press(code);
      });
      const lift = () => {
        if (!button.classList.contains('down')) return;
        button.classList.remove('down');
        this.release(code);
      };
      button.addEventListener('pointerup', lift);
      button.addEventListener('pointercancel', lift);
      button.addEventListener('lostpointercapture', lift);
      // A touch key is not a page button: no focus ring, no click.
      button.addEventListener('click', (e) => e.preventDefault());
    }
  }

  keyboard(event, down) {
    const code = gameKeyCode(event);
    if (code === undefined) return;
    // The game's keys must not scroll the page or reach browser shortcuts.
    event.preventDefault();
    if (!down) {
      this.release(code);
      return;
    }
    this.speaker.unlock(code);
    if (!event.repeat) this.press(code);
  }

  press(code) {
    if (this.held.has(code)) return;
    this.held.add(code);
    this.push(eventKind.keyDown, code);
  }

  // Releases of keys that were never seen going down do not count: the
  // desktop's key events behave the same way.
  release(code) {
    if (!this.held.delete(code)) return;
    if (this.accepting) {
      this.push(eventKind.keyUp, code);
    } else if (this.onIdleRelease) {
      this.onIdleRelease(code);
    }
  }

  // Keys held when the focus goes are let go of without a release: the
  // player did not release them here, and a Space or Esc that acted now
  // would start or end a shift nobody asked to. Their later keyup finds
  // them no longer held and is ignored. The press memory of X and Z is
  // forgotten too.
  focusLost() {
    this.held.clear();
    this.push(eventKind.focusLost, 0);
  }

  push(kind, code) {
    if (!this.accepting) return;
    this.queue.push({ kind, code });
    const waker = this.waker;
    this.waker = null;
    if (waker) waker();
  }

  // --- for the running game ---
  begin() {
    this.queue = [];
    this.accepting = true;
  }
  end() {
    this.accepting = false;
    this.queue = [];
    this.waker = null;
  }
  take() {
    return this.queue.shift();
  }
  pending() {
    return this.queue.length > 0;
  }
  // The pointer's y in picture pixels; below the picture until the pointer
  // has been seen, which leaves the handle at rest.
  pointerY() {
    return this.clientY === null ? screenHeight : this.layout.pictureY(this.clientY);
  }
}
