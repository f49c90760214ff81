// One run of the game: a fresh instance of the module, as a fresh process
// would be on the desktop. The module runs the form exactly as the desktop
// does, shifts inside key handlers and all; when it waits it calls
// pompel_sleep, the one import that Asyncify lets suspend. Suspending
// unwinds the module's stack into a buffer and returns to the browser;
// when input arrives or the timer fires, the stack is rewound and the wait
// returns as if it had blocked. The alarm (alarm.js) wakes it at its
// deadline.

import { ProcessExit, wasiImports } from './wasi.js';

// Thrown by start when the module cannot read the glyph atlas it was given.
export class UnreadableAtlas extends Error {
  constructor() {
    super('the game could not read its glyph atlas');
  }
}

// The page's clock in milliseconds since 1970, as the game's tick reads it.
const nowMs = () => performance.timeOrigin + performance.now();

// The game's codes of its keys, by the page's names of them (input.js).
const keyCodes = (exports) => ({
  escape: exports.pompel_key_escape(),
  space: exports.pompel_key_space(),
  x: exports.pompel_key_x(),
  z: exports.pompel_key_z(),
});

export class GameRun {
  // module: the compiled WebAssembly.Module; atlas: the glyph atlas's bytes.
  // onClosed is called when the game shows the shop closed, onEnd once,
  // when the game has ended the process; onNews with each piece of news the
  // game tells in words: its kind and its figures.
  constructor({ module, atlas, canvas, input, gamepads, speaker, alarm, onClosed, onEnd, onNews }) {
    this.module = module;
    this.atlas = atlas;
    this.screen = canvas.getContext('2d');
    this.input = input;
    this.gamepads = gamepads;
    this.speaker = speaker;
    this.alarm = alarm;
    this.onClosed = onClosed;
    this.onEnd = onEnd;
    this.onNews = onNews;
    this.exports = null;
    this.sleeping = false;
    this.rewinding = false;
    this.atlasAt = 0;
    this.picture = null;  // the ImageData over the module's picture
    this.heapView = null;
  }

  async start() {
    const instance = await WebAssembly.instantiate(this.module, this.imports());
    this.exports = instance.exports;
    this.exports._initialize();
    this.atlasAt = this.exports.pompel_reserve(this.atlas.byteLength);
    // Null when the module's memory cannot grow; address 0 is the module's
    // own memory, and the atlas must not be written over it.
    if (!this.atlasAt) throw new Error(`no room for the glyph atlas (${this.atlas.byteLength} bytes) in the game's memory`);
    new Uint8Array(this.memory().buffer, this.atlasAt, this.atlas.byteLength).set(new Uint8Array(this.atlas));
    this.input.begin(keyCodes(this.exports));
    this.enter();
  }

  memory() {
    return this.exports.memory;
  }

  // The module's memory for the words the page writes into it, in the
  // module's byte order (little-endian). A memory that has grown is a new
  // buffer, with a view of its own.
  heap() {
    const { buffer } = this.memory();
    if (!this.heapView || this.heapView.buffer !== buffer) this.heapView = new DataView(buffer);
    return this.heapView;
  }

  imports() {
    return {
      env: {
        pompel_now_ms: nowMs,
        pompel_take_event: (at) => this.takeEvent(at),
        pompel_pointer: (at) => this.pointer(at),
        pompel_pad: (slot, button, axis, at) => this.pad(slot, button, axis, at),
        pompel_present: (at, width, height) => this.present(at, width, height),
        pompel_sleep: (timeout) => this.sleep(timeout),
        pompel_beep: (pitch, length, fade, loudness) => this.speaker.beep(pitch, length, fade, loudness),
        pompel_seed: () => (Date.now() ^ Math.floor(performance.now() * 1000)) >>> 0,
        pompel_tell: (kind, count, figure, takings) => this.onNews(kind, { count, figure, takings }),
        pompel_close_shop: () => this.onClosed(),
        pompel_set_title: (at, length) => {
          document.title = new TextDecoder().decode(new Uint8Array(this.memory().buffer, at, length));
        },
      },
      wasi_snapshot_preview1: wasiImports(),
    };
  }

  takeEvent(at) {
    const event = this.input.take();
    if (!event) return 0;
    const heap = this.heap();
    heap.setInt32(at, event.kind, true);
    heap.setInt32(at + 4, event.code, true);
    heap.setInt32(at + 8, event.repeat ? 1 : 0, true);
    heap.setInt32(at + 12, event.pad, true);
    return 1;
  }

  pad(slot, button, axis, at) {
    const values = this.gamepads.values(slot, button, axis);
    if (!values) return 0;
    const heap = this.heap();
    heap.setInt32(at, values.pad, true);
    heap.setFloat64(at + 8, values.button, true);
    heap.setFloat64(at + 16, values.axis, true);
    return 1;
  }

  pointer(at) {
    const place = this.input.pointerPlace();
    if (!place) return 0;
    const heap = this.heap();
    heap.setFloat64(at, place.offset, true);
    heap.setFloat64(at + 8, place.scale, true);
    return 1;
  }

  present(at, width, height) {
    // The picture stays where it is in the module's memory, so one
    // ImageData over it serves every frame; a memory that has grown is a
    // new buffer, and the old one's views are empty.
    const { buffer } = this.memory();
    const { picture } = this;
    if (!picture || picture.data.buffer !== buffer || picture.data.byteOffset !== at ||
        picture.width !== width || picture.height !== height) {
      this.picture = new ImageData(new Uint8ClampedArray(buffer, at, width * height * 4), width, height);
      const { canvas } = this.screen;
      if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
    }
    this.screen.putImageData(this.picture, 0, 0);
  }

  // Runs the module's entry, from its start or, while rewinding, back into
  // the wait it slept in, until it sleeps again or ends.
  enter() {
    try {
      this.exports.pompel_start(this.atlasAt, this.atlas.byteLength);
    } catch (error) {
      if (!(error instanceof ProcessExit)) throw error;
      this.end();
      return;
    }
    if (!this.sleeping) throw new UnreadableAtlas();
    this.exports.asyncify_stop_unwind();
  }

  sleep(timeout) {
    if (this.rewinding) {
      // Back in the wait: it returns now.
      this.exports.asyncify_stop_rewind();
      this.rewinding = false;
      return;
    }
    if (this.input.pending()) return;
    const buffer = this.exports.pompel_asyncify_buffer();
    const size = this.exports.pompel_asyncify_buffer_size();
    const heap = this.heap();
    heap.setInt32(buffer, buffer + 8, true);  // where the saved stack goes
    heap.setInt32(buffer + 4, buffer + size, true);  // and where it must end
    this.exports.asyncify_start_unwind(buffer);
    this.sleeping = true;
    this.input.waker = () => this.wake();
    if (timeout >= 0) {
      // The game counts whole milliseconds: wake just past the tick it
      // waits for, never before it.
      const now = nowMs();
      const due = Math.floor(now) + timeout;
      this.alarm.set(Math.max(1, Math.ceil(due - now)), () => this.wake());
    } else {
      this.alarm.clear();
    }
  }

  // Input woke the game, or the alarm did; an alarm still set when input
  // wakes it is replaced when the game sleeps again.
  wake() {
    if (!this.sleeping) return;
    this.sleeping = false;
    this.input.waker = null;
    this.rewinding = true;
    this.exports.asyncify_start_rewind(this.exports.pompel_asyncify_buffer());
    this.enter();
  }

  end() {
    this.alarm.clear();
    this.sleeping = false;
    this.input.end();
    this.onEnd();
  }
}
