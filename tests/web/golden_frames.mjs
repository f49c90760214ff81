// The golden frames drawn by the browser build, run under node's own WASI
// with no browser, compared pixel for pixel with tests/golden/.
//
//   node golden_frames.mjs GOLDEN_FRAMES_WASM ATLAS GOLDEN_DIR ARTIFACT_DIR
//
// A mismatch writes the frame as drawn into ARTIFACT_DIR as web-NAME.png.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { WASI } from 'node:wasi';
import { compareImages, decodePng, encodePng } from './png.mjs';

const [wasmPath, atlasPath, goldenDir, artifactDir] = process.argv.slice(2);
const width = 256, height = 424;

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pompel-golden-'));
const wasi = new WASI({
  version: 'preview1',
  args: ['golden-frames', '/atlas/' + path.basename(atlasPath), '/frames'],
  preopens: { '/atlas': path.dirname(path.resolve(atlasPath)), '/frames': work },
  returnOnExit: true,
});
const module = await WebAssembly.compile(fs.readFileSync(wasmPath));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
const status = wasi.start(instance);
if (status !== 0) {
  console.error(`the golden frames' program ended with status ${status}`);
  process.exit(1);
}

const goldens = fs.readdirSync(goldenDir).filter((f) => f.endsWith('.png')).map((f) => f.slice(0, -4)).sort();
const drawn = fs.readdirSync(work).filter((f) => f.endsWith('.argb')).map((f) => f.slice(0, -5)).sort();
let failed = false;
for (const name of new Set([...goldens, ...drawn])) {
  if (!goldens.includes(name) || !drawn.includes(name)) {
    console.error(`${name}: ${goldens.includes(name) ? 'not drawn by the browser build' : 'has no golden frame'}`);
    failed = true;
    continue;
  }
  const raw = fs.readFileSync(path.join(work, name + '.argb'));
  if (raw.length !== width * height * 4) {
    console.error(`${name}: ${raw.length} bytes drawn, not ${width * height * 4}`);
    failed = true;
    continue;
  }
  const actual = { width, height, pixels: Array.from({ length: width * height }, (_, i) => raw.readUInt32LE(4 * i) & 0xffffff) };
  const expected = decodePng(fs.readFileSync(path.join(goldenDir, name + '.png')));
  const { differing, box, sizes } = compareImages(expected, actual);
  if (differing === 0) {
    console.log(`${name}: identical`);
    continue;
  }
  failed = true;
  fs.mkdirSync(artifactDir, { recursive: true });
  const kept = path.join(artifactDir, `web-${name}.png`);
  fs.writeFileSync(kept, encodePng(actual));
  console.error(`${name}: ${sizes ? `sizes differ, ${sizes}` : `${differing} pixels differ within ${box}`}; drawn: ${kept}`);
}
fs.rmSync(work, { recursive: true, force: true });
process.exit(failed ? 1 : 0);
