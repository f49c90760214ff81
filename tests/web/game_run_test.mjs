// The page's run of the game (web/game.js) under node, with a stand-in
// module: when the module has no room for the glyph atlas, starting fails
// with a message that says so, before anything is written into the
// module's memory and before the page listens to the player.
//
//   node game_run_test.mjs WEB_SOURCES NO_ROOM_WASM

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [sources, noRoomWasm] = process.argv.slice(2);

// The page's scripts are modules by the page's say-so; outside a module
// package node would read them as CommonJS, so they are copied into one.
async function importFromSources(file, ...alongside) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pompel-game-run-'));
  try {
    fs.writeFileSync(path.join(dir, 'package.json'), '{ "type": "module" }\n');
    for (const name of [file, ...alongside]) fs.copyFileSync(path.join(sources, name), path.join(dir, name));
    return await import(pathToFileURL(path.join(dir, file)));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
const { GameRun } = await importFromSources('game.js', 'wasi.js');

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
