// The golden frames drawn by the browser build, run under node's own WASI
// with no browser, compared pixel for pixel with tests/golden/.
//
//   node golden_frames.mjs FRAMES_WASM ATLAS GOLDEN_DIR ARTIFACT_DIR
//
// A mismatch writes the frame as drawn into ARTIFACT_DIR as web-NAME.png.

import fs from 'node:fs';
import path from 'node:path';
import { compareImages, decodePng, encodePng } from './png.mjs';
import { drawFrames } from './wasm_frames.mjs';

const [wasmPath, atlasPath, goldenDir, artifactDir] = process.argv.slice(2);

const { frames } = await drawFrames(wasmPath, atlasPath, 'golden');
const goldens = fs.readdirSync(goldenDir).filter((f) => f.endsWith('.png')).map((f) => f.slice(0, -4));
let failed = false;
for (const name of [...new Set([...goldens, ...frames.keys()])].sort()) {
  if (!goldens.includes(name) || !frames.has(name)) {
    console.error(`${name}: ${goldens.includes(name) ? 'not drawn by the browser build' : 'has no golden frame'}`);
    failed = true;
    continue;
  }
  const actual = frames.get(name);
  const { differing, box, sizes } = compareImages(decodePng(fs.readFileSync(path.join(goldenDir, name + '.png'))), actual);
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
process.exit(failed ? 1 : 0);
