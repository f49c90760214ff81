// The page's run of the game (web/game.js) under node, with a stand-in
// module: when the module has no room for the glyph atlas, starting fails
// with a message that says so, before anything is written into the
// module's memory and before the page listens to the player.
//
//   node game_run_test.mjs WEB_SOURCES NO_ROOM_WASM

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { importFromSources } from './page_scripts.mjs';

const [sources, noRoomWasm] = process.argv.slice(2);
const { GameRun } = await importFromSources(sources, 'game.js', 'wasi.js');

const module = await WebAssembly.compile(fs.readFileSync(noRoomWasm));
const atlas = new Uint8Array(4096).fill(0xa5).buffer;
const listened = [];
const run = new GameRun({
  module,
  atlas,
  canvas: { getContext: () => ({}) },
  input: { begin: () => listened.push('begin'), end: () => listened.push('end') },
  speaker: {},
  onEnd: () => listened.push('ended'),
});

await assert.rejects(run.start(), (error) => {
  assert.match(String(error.message), /no room for the glyph atlas/);
  return true;
});
assert.deepEqual(listened, [], 'the page does not listen to a game that never started');
const memory = new Uint8Array(run.memory().buffer, 0, atlas.byteLength);
assert.ok(!memory.includes(0xa5), 'nothing of the atlas was written into the module');
console.log('a module without room for the atlas fails to start, cleanly');
