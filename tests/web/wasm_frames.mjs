// Runs the browser build's frames program (frames.cpp) under node's own
// WASI, with no browser, and reads the frames it draws.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { WASI } from 'node:wasi';

export const width = 256;
export const height = 424;

// { frames: Map name -> { width, height, pixels }, output }: the program's
// frames and what it printed. Throws when it fails.
export async function drawFrames(wasmPath, atlasPath, ...command) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pompel-frames-'));
  const printed = path.join(work, 'printed.txt');
  const stdout = fs.openSync(printed, 'w');
  try {
    const wasi = new WASI({
      version: 'preview1',
      args: ['web-frames', '/atlas/' + path.basename(atlasPath), '/frames', ...command.map(String)],
      preopens: { '/atlas': path.dirname(path.resolve(atlasPath)), '/frames': work },
      stdout,
      returnOnExit: true,
    });
    const module = await WebAssembly.compile(fs.readFileSync(wasmPath));
    const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
    const status = wasi.start(instance);
    fs.closeSync(stdout);
    if (status !== 0) throw new Error(`web-frames ${command.join(' ')} ended with status ${status}`);
    const frames = new Map();
    for (const file of fs.readdirSync(work).filter((f) => f.endsWith('.argb')).sort()) {
      const raw = fs.readFileSync(path.join(work, file));
      if (raw.length !== width * height * 4) throw new Error(`${file}: ${raw.length} bytes, not ${width * height * 4}`);
      const pixels = Array.from({ length: width * height }, (_, i) => raw.readUInt32LE(4 * i) & 0xffffff);
      frames.set(file.slice(0, -'.argb'.length), { width, height, pixels });
    }
    return { frames, output: fs.readFileSync(printed, 'utf8') };
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}
