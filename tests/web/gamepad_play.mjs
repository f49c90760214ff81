// A gamepad in the page, for every engine that can run a script before the
// page's own: navigator.getGamepads stubbed by padStub, and a shift played
// with the pad alone by playWithPad. The page reads the pad in animation
// frames, so each press is held for a few of them.

import { check, freshTitle, need, titles } from './player.mjs';
import {
  airColumnTop, allBlack, gaugeBarTop, gaugeFloor, handleBottom, handleTop, playField, readScreen, region, sameImage,
  sameRegion, tyreKindAtPump,
} from './screen.mjs';

// Run in the page before its scripts: one pad of the standard layout that
// the test moves through window.pad, and a count of the page's reads of it.
export function padStub() {
  const pad = {
    index: 0,
    id: 'test pad',
    mapping: 'standard',
    connected: false,
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
    axes: [0, 0, 0, 0],
  };
  window.padReads = 0;
  // A snapshot, as the API gives: what the test changes later is not in it.
  const snapshot = () => ({ ...pad, buttons: pad.buttons.map((b) => ({ ...b })), axes: [...pad.axes] });
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true,
    value: () => {
      window.padReads += 1;
      return [pad.connected ? snapshot() : null, null, null, null];
    },
  });
  window.pad = {
    connect() {
      pad.connected = true;
      window.dispatchEvent(new Event('gamepadconnected'));
    },
    disconnect() {
      pad.connected = false;
      window.dispatchEvent(new Event('gamepaddisconnected'));
    },
    button(index, pressed, value = pressed ? 1 : 0) {
      pad.buttons[index] = { pressed, value };
    },
    axis(index, value) {
      pad.axes[index] = value;
    },
  };
}

// The standard layout's indices.
const button = { a: 0, b: 1, rightTrigger: 7, back: 8, start: 9 };
const leftStickY = 1;

const press = (page, index, pressed) => page.evaluate(([i, p]) => window.pad.button(i, p), [index, pressed]);
const trigger = (page, value) => page.evaluate((v) => window.pad.button(7, v > 0.5, v), value);
const stick = (page, value) => page.evaluate(([i, v]) => window.pad.axis(i, v), [leftStickY, value]);

// A tap, held for a few animation frames and well under a game frame.
async function tap(page, index) {
  await press(page, index, true);
  await page.waitForTimeout(40);
  await press(page, index, false);
}

// From a fresh title (`title`, its index in titles()) on a page set up by
// padStub: Start opens the shop; the trigger and the stick move the handle;
// A held through a squeeze pumps; B hands the bicycle back; Back returns to
// the title, and on it says goodbye; Start opens the closed shop again.
export async function playWithPad(page, player, title) {
  await page.waitForTimeout(200);
  check((await page.evaluate(() => window.padReads)) === 0, 'the page read the pads before one was connected');
  await page.evaluate(() => window.pad.connect());
  await tap(page, button.start);
  await player.waitForScreen(playField, 'the play field after Start');

  // Absolute: let go is the top of the travel, fully pressed the bottom;
  // the stick up is the top, down the bottom, and inside its dead zone it
  // has not moved.
  for (const [what, act, handle] of [
    ['the trigger fully pressed', () => trigger(page, 1), handleBottom],
    ['the trigger half pressed', () => trigger(page, 0.5), 278],
    ['the trigger let go', () => trigger(page, 0), handleTop],
    ['the stick down', () => stick(page, 1), handleBottom],
    ['the stick up', () => stick(page, -1), handleTop],
  ]) {
    await act();
    await player.waitForScreen((s) => airColumnTop(s) === handle, `the handle at ${handle} for ${what}`);
  }
  await stick(page, 0.1);
  await player.frames(3);
  check(airColumnTop(await readScreen(page)) === handleTop, 'the stick at rest moved the handle');
  // The pointer takes over as soon as it moves.
  await player.pointerTo(250);
  await player.waitForScreen((s) => airColumnTop(s) === 250, 'the handle following the pointer again');

  await player.waitForScreen((s) => tyreKindAtPump(s) !== undefined, 'a customer at the pump');
  // A small squeeze and back takes the handle from the pointer.
  await trigger(page, 0.01);
  await player.frames(2);
  await trigger(page, 0);
  await player.waitForScreen((s) => airColumnTop(s) === handleTop, 'the handle at the top for the trigger');
  await press(page, button.a, true);
  await player.frames(3);
  await trigger(page, 1);
  // 211 pixels of air are 42 %.
  await player.waitForScreen((s) => gaugeBarTop(s) === gaugeFloor - 42, 'the gauge at 42 % after one squeeze with A');
  await press(page, button.a, false);
  await player.frames(2);
  const before = await readScreen(page);
  await tap(page, button.b);
  await player.waitForScreen((s) => !sameRegion(s, before, region.countDigits), 'the count changed after B');

  await tap(page, button.back);
  const all = await titles();
  await player.waitForScreen((s) => sameImage(s, all[title]), 'the same title again after Back');

  await tap(page, button.back);
  const closed = () => page.evaluate(() => !document.getElementById('closed').hidden);
  for (const until = Date.now() + 8000; !(await closed()) && Date.now() < until;) await page.waitForTimeout(50);
  need(await closed(), 'the shop never closed after Back on the title');
  check(allBlack(await readScreen(page)), 'the picture was not cleared when the shop closed');
  await tap(page, button.start);
  await freshTitle(player, 'a fresh title after Start on the closed shop');

  // Pulled out, the pad is no longer read.
  await page.evaluate(() => window.pad.disconnect());
  await page.waitForTimeout(100);
  const reads = await page.evaluate(() => window.padReads);
  await page.waitForTimeout(300);
  check((await page.evaluate(() => window.padReads)) === reads, 'the page still reads the pads with none connected');
}
