// The module's memory over a long run: 200 shifts, each played to its
// banner with a random hand on the pump, in one run of the browser build
// as the page runs it (web/game.js, sleeping through Asyncify), under node
// on a clock of its own. Whatever the game keeps must level off: the
// memory is as large after the 200th shift as after the 100th.
//
//   node memory_test.mjs WEB_SOURCES SITE
//
// It prints the memory after every 10th shift.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { importFromSources } from './page_scripts.mjs';

const [sources, site, shiftsAsked] = process.argv.slice(2);
const shifts = Number(shiftsAsked || 200);
const { GameRun } = await importFromSources(sources, 'game.js', 'wasi.js');

// The page's clock, moved on by the alarm alone: a shift takes a moment.
// The game's seed comes from it too, so every run plays the same.
let now = 0;
Date.now = () => 1.7e12 + now;
Object.defineProperty(globalThis, 'performance', {
  value: { timeOrigin: 1.7e12, now: () => now },
  configurable: true,
});
globalThis.document = { title: '' };
globalThis.ImageData = class {
  constructor(data, width, height) {
    Object.assign(this, { data, width, height });
  }
};

// A player with a random hand, the same in every run: the handle anywhere
// in its reach, X held and let go, Z tapped now and then, Space to open
// the shop and to leave the banner.
let seed = 12345;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
let row = 383;
let gripping = false;
const input = {
  queue: [],
  codes: null,
  waker: null,
  begin(codes) {
    this.codes = codes;
  },
  end() {
    this.codes = null;
  },
  take() {
    return this.queue.shift();
  },
  pending() {
    return this.queue.length > 0;
  },
  pointerPlace: () => ({ offset: row, scale: 1 }),
  press(name, down) {
    this.queue.push({ kind: down ? 1 : 2, code: this.codes[name], repeat: false, pad: 0 });
  },
  wake() {
    const waker = this.waker;
    this.waker = null;
    if (waker) waker();
  },
};
function playAFrame() {
  row = 172 + Math.floor(random() * 212);
  if (random() < 0.2) {
    gripping = !gripping;
    input.press('x', gripping);
  }
  if (random() < 0.05) {
    input.press('z', true);
    input.press('z', false);
  }
}

// The memory after each shift's banner, and when the run is over.
const sizes = [];
let finished;
const over = new Promise((resolve) => {
  finished = resolve;
});

// The alarm rings at once, its time passed on the clock; a wait without
// one is the title's or the banner's, which Space leaves.
let ringing = null;
const alarm = {
  set(ms, ring) {
    now += ms;
    clearImmediate(ringing);
    ringing = setImmediate(() => {
      playAFrame();
      ring();
    });
  },
  clear() {
    clearImmediate(ringing);
    ringing = setImmediate(() => {
      if (sizes.length >= shifts) {
        finished();
        return;
      }
      input.press('space', true);
      input.press('space', false);
      input.wake();
    });
  },
};

const closingNews = new Set([6, 7]);
const run = new GameRun({
  module: await WebAssembly.compile(fs.readFileSync(path.join(site, 'pompel.wasm'))),
  atlas: fs.readFileSync(path.join(site, 'glyphs.atlas')).buffer,
  canvas: { getContext: () => ({ putImageData() {}, canvas: { width: 256, height: 424 } }) },
  input,
  gamepads: { values: () => null },
  speaker: { beep() {} },
  alarm,
  onClosed: () => assert.fail('the shop closed'),
  onEnd: () => assert.fail('the game ended'),
  onNews: (kind) => {
    if (closingNews.has(kind)) sizes.push(run.memory().buffer.byteLength);
  },
});
await run.start();
await over;

const mib = (bytes) => (bytes / 1048576).toFixed(2);
for (let shift = 10; shift <= shifts; shift += 10) console.log(`after shift ${shift}: ${mib(sizes[shift - 1])} MiB`);
assert.equal(sizes[shifts - 1], sizes[shifts / 2 - 1],
  `the memory grew from ${mib(sizes[shifts / 2 - 1])} MiB after shift ${shifts / 2} to ${mib(sizes[shifts - 1])} MiB`);
console.log(`the module's memory stays at ${mib(sizes[shifts - 1])} MiB from shift ${shifts / 2} to ${shifts}`);
