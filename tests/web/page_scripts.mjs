// The page's scripts under node. They are modules by the page's say-so;
// outside a module package node would read them as CommonJS, so they are
// copied into one and imported from there.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

// The exports of `file` of the page's sources (web/), which imports the
// `alongside` files.
export async function importFromSources(sources, file, ...alongside) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pompel-page-scripts-'));
  try {
    fs.writeFileSync(path.join(dir, 'package.json'), '{ "type": "module" }\n');
    for (const name of [file, ...alongside]) fs.copyFileSync(path.join(sources, name), path.join(dir, name));
    return await import(pathToFileURL(path.join(dir, file)));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
