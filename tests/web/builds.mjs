// Two builds of the site, told apart from inside the page, and a host that
// replaces one with the other: each build's index.html, its script, its
// stylesheet and its module carry the build's name, and the build's own
// steps name its files and list them for its worker anew. What every
// engine's update case shares.
//
// The environment: POMPEL_CMAKE, POMPEL_SITE_PAGE (the build's script
// that writes the site's index.html) and POMPEL_WORKER_LIST (the one that
// lists the site's files into its service worker).

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { check, need, site, webSources } from './player.mjs';

const stepMs = 10000;

// The site's files as its service worker lists them.
export function workerList(dir) {
  const source = fs.readFileSync(path.join(dir, 'service_worker.js'), 'utf8');
  return {
    version: /version: '([0-9a-f]+)'/.exec(source)[1],
    files: [...source.matchAll(/path: '([^']+)', size: (\d+)/g)].map((m) => ({ path: m[1], size: Number(m[2]) })),
  };
}

// Put first in each of a build's scripts: the build's name, kept where
// the page's scripts meet, and each module the page compiles read for the
// name it carries.
function scriptMark(name) {
  return `(() => {
  const marks = (globalThis.pompelBuild ||= { scripts: [], modules: [] });
  marks.scripts.push(${JSON.stringify(name)});
  if (marks.compile) return;
  marks.compile = WebAssembly.compile;
  WebAssembly.compile = async (bytes) => {
    const module = await marks.compile.call(WebAssembly, bytes);
    for (const section of WebAssembly.Module.customSections(module, 'pompel-build')) {
      marks.modules.push(new TextDecoder().decode(section));
    }
    return module;
  };
})();
`;
}

// A WebAssembly custom section "pompel-build" holding `name`.
function moduleMark(name) {
  const leb = (n) => {
    const bytes = [];
    do {
      bytes.push((n & 0x7f) | (n > 0x7f ? 0x80 : 0));
      n >>>= 7;
    } while (n);
    return bytes;
  };
  const title = Buffer.from('pompel-build');
  const content = Buffer.concat([Buffer.from(leb(title.length)), title, Buffer.from(name)]);
  return Buffer.concat([Buffer.from([0, ...leb(content.length)]), content]);
}

const styleMark = (name) => `\n:root { --pompel-build: "${name}"; }\n`;

// A copy of the site marked as the build `name`: its script and module
// marked, and its page written again by the build's own step from the
// page and stylesheet marked, then its files listed for its worker.
export function markedBuild(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `pompel-site-${name}-`));
  fs.cpSync(site, dir, { recursive: true });
  for (const file of fs.readdirSync(dir)) {
    if (!file.endsWith('.js') || file === 'service_worker.js') continue;
    fs.writeFileSync(path.join(dir, file), scriptMark(name) + fs.readFileSync(path.join(dir, file), 'utf8'));
  }
  fs.appendFileSync(path.join(dir, 'pompel.wasm'), moduleMark(name));
  const sources = fs.mkdtempSync(path.join(os.tmpdir(), `pompel-page-${name}-`));
  const page = path.join(sources, 'index.html');
  const style = path.join(sources, 'page.css');
  fs.writeFileSync(page, fs.readFileSync(path.join(webSources, 'index.html'), 'utf8')
    .replace('<title>', `<meta name="pompel-build" content="${name}">\n<title>`));
  fs.writeFileSync(style, fs.readFileSync(path.join(webSources, 'page.css'), 'utf8') + styleMark(name));
  const cmake = (...args) => execFileSync(process.env.POMPEL_CMAKE, args, { timeout: stepMs });
  try {
    cmake(`-DPAGE=${page}`, `-DSTYLE=${style}`, `-DSITE=${dir}`, '-DSCRIPT=pompel.js', '-DNAMED=pompel.wasm,glyphs.atlas',
      `-DOUTPUT=${path.join(dir, 'index.html')}`, '-P', process.env.POMPEL_SITE_PAGE);
  } finally {
    fs.rmSync(sources, { recursive: true, force: true });
  }
  const names = workerList(site).files.map((f) => f.path);
  cmake(`-DSITE=${dir}`, `-DFILES=${names.join(',')}`, `-DWORKER=${path.join(webSources, 'service_worker.js')}`,
    `-DOUTPUT=${path.join(dir, 'service_worker.js')}`, '-P', process.env.POMPEL_WORKER_LIST);
  return dir;
}

// Every file of `dir` last changed `minutes` ago, as a host's copy is
// some time after it was put there.
export function agedBy(dir, minutes) {
  const then = new Date(Date.now() - minutes * 60000);
  for (const file of fs.readdirSync(dir)) fs.utimesSync(path.join(dir, file), then, then);
  return dir;
}

// The build the page runs, as the page itself tells it: its index.html,
// its stylesheet, the scripts it ran and the modules it compiled, each a
// build's name, or 'none', or names joined by '+' where it has several.
export async function buildOf(page) {
  return page.evaluate(() => {
    const marks = globalThis.pompelBuild || { scripts: [], modules: [] };
    const names = (list) => [...new Set(list)].join('+') || 'none';
    const meta = document.querySelector('meta[name="pompel-build"]');
    const style = getComputedStyle(document.documentElement).getPropertyValue('--pompel-build').trim().replace(/"/g, '');
    return {
      page: meta ? meta.content : 'none',
      style: style || 'none',
      scripts: names(marks.scripts),
      module: names(marks.modules),
    };
  });
}

// 'name' when everything the page runs is of the build `name`; otherwise
// what it runs, part by part.
export const wholeBuild = (seen) => {
  const parts = new Set(Object.values(seen));
  return parts.size === 1 ? [...parts][0] : JSON.stringify(seen);
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Reads the page's build once the page has loaded the game, across the
// page's own reloads (a page may load again by itself as a new build takes
// over): `loaded(page)` resolves once the page shows its title.
export async function buildOnceLoaded(page, loaded, what) {
  let last;
  for (const until = Date.now() + 20000; Date.now() < until; await sleep(100)) {
    try {
      await Promise.race([loaded(page), sleep(8000).then(() => {
        throw new Error('no title yet');
      })]);
      const seen = await Promise.race([buildOf(page), sleep(2000).then(() => null)]);
      if (seen && seen.module !== 'none') return seen;
      last = seen;
    } catch (error) {
      last = String(error.message || error);
    }
  }
  need(false, `${what}: the page never loaded the game (${JSON.stringify(last)})`);
}

// The host serves the build `first` as python's http.server would, the
// page visits it, its worker takes over, and then the host serves the
// build `second` instead: at every load of the page after that, the page
// runs one build whole, and after `loads` loads it runs the second.
// `page` has goto(url), reload() and evaluate(fn); `loaded(page)` resolves
// once it shows the game's title.
export async function updateAsHostsDo(page, server, loaded, loads = 5) {
  const first = agedBy(markedBuild('first'), 60);
  const second = agedBy(markedBuild('second'), 25);
  try {
    server.serveFrom(first, { lastModified: true });
    await page.goto(server.url);
    let seen = await buildOnceLoaded(page, loaded, 'the first visit');
    check(wholeBuild(seen) === 'first', `the first visit runs ${wholeBuild(seen)}`);
    const controlled = await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    need(controlled, 'the service worker never became active');
    await page.reload();
    seen = await buildOnceLoaded(page, loaded, 'the second visit');
    check(wholeBuild(seen) === 'first', `the page under its worker runs ${wholeBuild(seen)}`);
    need(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker never took control');

    server.serveFrom(second, { lastModified: true });
    const runs = [];
    for (let load = 0; load < loads; ++load) {
      await page.reload();
      seen = await buildOnceLoaded(page, loaded, `load ${load + 1} after the update`);
      runs.push(wholeBuild(seen));
      // The browser checks the worker's script on a load, in a while; a
      // changed one installs. The case checks it at once.
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        if (registration) await registration.update().catch(() => {});
        for (let i = 0; i < 200 && registration && registration.installing; ++i) {
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
      });
    }
    const mixed = runs.filter((run) => run !== 'first' && run !== 'second');
    check(mixed.length === 0, `after the update the page ran parts of both builds: ${runs.join(', ')}`);
    check(runs.at(-1) === 'second', `after ${loads} loads the page runs ${runs.at(-1)}: ${runs.join(', ')}`);
    // The hidden frames that hurry the new build along are given up when
    // the page loads again, or for the next one.
    const kept = page.problems.filter((p) => !/^request failed: .*\/pompel-32\.png\?take-over$/.test(p));
    page.problems.splice(0, page.problems.length, ...kept);
  } finally {
    // The browser may still check the worker's script: the site as built
    // is there for it.
    server.serveFrom(site);
    for (const dir of [first, second]) fs.rmSync(dir, { recursive: true, force: true });
  }
}
