// The player's input as the game's seam wants it: a queue of the page's
// keyboard, focus and click events as the browser reports them, which the
// game takes from inside its dispatch and judges by its own rules, and the
// pointer's latest y. Only the notice of a load that failed, where no game
// runs to ask, reads a key here.

// Kinds of queued event, numbered as src/platform/web/page_imports.h does.
export const eventKind = {
  keyDown: 1, keyUp: 2, focusLost: 3, focusGained: 4, padDown: 5, padUp: 6, padGone: 7, click: 8,
};

// The page's names of the keys the game knows; their codes come from the
// game's module (game.js).
const nameByKey = new Map([
  ['x', 'x'],
  ['z', 'z'],
  [' ', 'space'],
  ['spacebar', 'space'],
  ['escape', 'escape'],
  ['esc', 'escape'],
]);
const nameByPhysicalKey = new Map([
  ['KeyX', 'x'],
  ['KeyZ', 'z'],
  ['Space', 'space'],
  ['Escape', 'escape'],
]);

// The name of the game's key for a keyboard event, or undefined for keys it
// ignores. The key's meaning counts, as on the desktop, whatever the
// modifiers (X and Shift+X alike); while an input method is composing the
// key reads "Process", and then the physical key stands in for it.
function gameKey(event) {
  const key = String(event.key || '').toLowerCase();
  if (nameByKey.has(key)) return nameByKey.get(key);
  if (key === 'process' || key === 'unidentified' || event.isComposing) return nameByPhysicalKey.get(event.code);
  return undefined;
}

export class Input {
  constructor(window, layout, speaker) {
    this.layout = layout;
    this.speaker = speaker;
    this.queue = [];
    // The running game's codes of its keys, by name.
    this.codes = null;
    // Keys seen going down in the page and not let go since, for the
    // notice of a failed load.
    this.down = new Set();
    this.clientY = null;
    // Set by a game asleep in its dispatch: called once when input arrives.
    this.waker = null;
    // Called with the name of a key let go in the page while no game runs.
    this.onIdleRelease = null;
    // Called once, when the first touch shows that touch is the input.
    this.onFirstTouch = null;

    window.addEventListener('keydown', (e) => this.keyboard(e, true));
    window.addEventListener('keyup', (e) => this.keyboard(e, false));
    window.addEventListener('blur', () => this.focus(false));
    window.addEventListener('focus', () => this.focus(true));
    window.addEventListener('click', () => this.push(eventKind.click));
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

  // Wires the on-screen keys: each is down while touched, and a click that
  // no pointer press came before (detail 0: what a screen reader, a switch
  // control or Enter on the focused key sends) is a press and a release of
  // its key. A tap has sent both already, and its click counts for nothing.
  addTouchKeys(buttons) {
    for (const button of buttons) {
      const name = button.dataset.key;
      button.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        button.setPointerCapture(e.pointerId);
        this.speaker.unlock(name);
        if (button.classList.contains('down')) return;
        button.classList.add('down');
        this.key(name, true, false);
      });
      const lift = () => {
        if (!button.classList.contains('down')) return;
        button.classList.remove('down');
        this.key(name, false, false);
      };
      button.addEventListener('pointerup', lift);
      button.addEventListener('pointercancel', lift);
      button.addEventListener('lostpointercapture', lift);
      button.addEventListener('click', (e) => {
        e.preventDefault();
        if (e.detail !== 0) return;
        this.speaker.unlock(name);
        this.key(name, true, false);
        this.key(name, false, false);
      });
    }
  }

  keyboard(event, down) {
    const name = gameKey(event);
    if (name === undefined) return;
    // The game's keys must not scroll the page or reach browser shortcuts.
    event.preventDefault();
    if (down) this.speaker.unlock(name);
    this.key(name, down, event.repeat);
  }

  // Every key-down, its auto-repeats marked, and every key-up go to the
  // game, which tells by itself which releases count.
  key(name, down, repeat) {
    this.push(down ? eventKind.keyDown : eventKind.keyUp, name, repeat);
    // With no game to ask, a keystroke made in the page tries the load
    // again.
    if (down) {
      if (!repeat) this.down.add(name);
    } else if (this.down.delete(name) && !this.codes && this.onIdleRelease) {
      this.onIdleRelease(name);
    }
  }

  focus(gained) {
    if (!gained) this.down.clear();
    this.push(gained ? eventKind.focusGained : eventKind.focusLost);
  }

  push(kind, name = undefined, repeat = false) {
    if (!this.codes) return;
    this.queueEvent({ kind, code: name === undefined ? 0 : this.codes[name], repeat, pad: 0 });
  }

  // Queues an event for the running game, and wakes it.
  queueEvent(event) {
    if (!this.codes) return;
    this.queue.push(event);
    const waker = this.waker;
    this.waker = null;
    if (waker) waker();
  }

  // --- for the running game ---
  // codes: the game's code of each key, by name.
  begin(codes) {
    this.queue = [];
    this.codes = codes;
  }
  end() {
    this.codes = null;
    this.queue = [];
    this.waker = null;
  }
  take() {
    return this.queue.shift();
  }
  pending() {
    return this.queue.length > 0;
  }
  // Where the pointer lies over the picture (layout.js), or null until it
  // has been seen.
  pointerPlace() {
    return this.clientY === null ? null : this.layout.pointerPlace(this.clientY);
  }
}
