// What every page test shares, whichever engine it drives: a case run on
// the site served afresh and its verdict, a player who reads the canvas
// and moves the pointer, and the fresh titles to compare with. A page is
// anything with playwright's page calls as far as these use them:
// evaluate(fn, arg), waitForTimeout(ms), mouse.move(x, y) and
// keyboard.press(key); browser.mjs gives Chromium's, engines.mjs Firefox's
// and WebKit's.
//
// The environment: POMPEL_SITE (the built site), POMPEL_WEB_FRAMES
// (frames.cpp's module) and POMPEL_ARTIFACTS (where a failing case leaves
// its last canvas).

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { encodePng } from './png.mjs';
import { readScreen, sameImage } from './screen.mjs';
import { serveSite } from './static_server.mjs';
import { drawFrames } from './wasm_frames.mjs';

export const site = process.env.POMPEL_SITE;
const framesWasm = process.env.POMPEL_WEB_FRAMES;
export const artifacts = process.env.POMPEL_ARTIFACTS;
const atlas = site && path.join(site, 'glyphs.atlas');

export const frameMs = 67;
export const caption = 'ぽこりん　ぺたらん';

// The page's sources, which the site's build bundles and writes out.
export const webSources = fileURLToPath(new URL('../../web', import.meta.url));

// The page's own words, from its module (read as source: node would take
// a .js file outside a module package for CommonJS).
export const { words } = await import(
  `data:text/javascript,${encodeURIComponent(fs.readFileSync(path.join(webSources, 'words.js'), 'utf8'))}`);

// ---------------------------------------------------------------- verdict

const failures = [];
let caseLabel = 'page';

export function check(ok, what) {
  if (!ok) failures.push(what);
  return ok;
}
export class Stop extends Error {}
export function need(ok, what) {
  if (!check(ok, what)) throw new Stop(what);
}

// What `promise` gives, if it settles within `ms`; otherwise the case stops
// there, saying that `what` took too long. Playwright's evaluate has no
// time limit of its own, and a page between two documents can keep one
// waiting for good.
export async function within(ms, what, promise) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => {
      check(false, `${what}: no answer in ${ms / 1000} s`);
      reject(new Stop(what));
    }, ms);
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}

// Keeps an image of the canvas as an artifact of the failing case.
export function keep(image, what) {
  if (!image || !artifacts) return;
  fs.mkdirSync(artifacts, { recursive: true });
  const file = path.join(artifacts, `${caseLabel}-${what.replace(/[^a-z0-9]+/gi, '-')}.png`);
  fs.writeFileSync(file, encodePng(image));
  console.error(`  last canvas: ${file}`);
}

// Runs cases[name](...start()) and exits: 0 when every check held. `label`
// names its artifacts; cleanUp(what the case returned) runs whatever
// happened and gives the problems it found.
async function runCase(cases, name, label, start, cleanUp) {
  if (!cases[name]) {
    console.error(`no case ${name}; the cases are ${Object.keys(cases).join(', ')}`);
    process.exit(2);
  }
  caseLabel = label;
  let result;
  try {
    const args = await start();
    result = await cases[name](...args);
  } catch (error) {
    if (!(error instanceof Stop)) failures.push(`${error.stack || error}`);
  } finally {
    for (const problem of await cleanUp(result)) check(false, problem);
  }
  for (const failure of failures) console.error(`FAILED: ${failure}`);
  if (!failures.length) console.log(`${label}: passed`);
  process.exit(failures.length ? 1 : 0);
}

// Runs cases[name](browser, server) as runCase does, on the site served
// afresh (static_server.mjs) in a browser from launch(). At the end,
// whatever happened: the problems of every page pagesOf(what the case
// returned, browser) lists, each gathered once settle(page, problems) has
// run; then the browser and the server closed, and each path the server
// could not find a problem too.
export async function runOnSite(cases, name, label, launch, { pagesOf, settle = async () => {} }) {
  let server;
  let browser;
  await runCase(cases, name, label,
    async () => {
      server = await serveSite(site);
      browser = await launch();
      return [browser, server];
    },
    async (result) => {
      const problems = [];
      for (const page of browser ? pagesOf(result, browser) : []) {
        await settle(page, problems);
        problems.push(...page.problems);
      }
      if (browser) await browser.close();
      if (server) {
        await server.close();
        problems.push(...server.missing.map((p) => `not found: ${p}`));
      }
      return problems;
    });
}

// ------------------------------------------------------- playing the page

export class Player {
  constructor(page) {
    this.page = page;
  }

  async geometry() {
    return this.page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height, scale: r.width / 256 };
    });
  }

  // Waits until the canvas shows what `wanted` accepts; keeps the last
  // canvas as an artifact when it never does.
  async waitForScreen(wanted, what, timeoutMs = 5000, stepMs = 25) {
    const until = Date.now() + timeoutMs;
    let shot;
    do {
      shot = await readScreen(this.page);
      if (wanted(shot)) return shot;
      await this.page.waitForTimeout(stepMs);
    } while (Date.now() < until);
    keep(shot, what);
    need(false, `the canvas never showed ${what}`);
  }

  // The pointer at a row of the picture, away to the left of it: the
  // handle follows the pointer anywhere on the page.
  async pointerTo(row) {
    const g = await this.geometry();
    await this.page.mouse.move(Math.max(1, Math.floor(g.left / 2)), g.top + row * g.scale);
  }

  // The pointer `offset` device pixels below the picture's top edge.
  async pointerBelowTop(offset) {
    const g = await this.geometry();
    await this.page.mouse.move(Math.max(1, Math.floor(g.left / 2)), g.top + offset);
  }

  // Sends the page keyboard and focus events as a browser reports them,
  // each of 'keydown', 'repeat' (an auto-repeat keydown), 'keyup', 'blur'
  // and 'focus'.
  async send(key, code, events) {
    await this.page.evaluate(({ key, code, events }) => {
      for (const type of events) {
        if (type === 'blur' || type === 'focus') {
          window.dispatchEvent(new Event(type));
        } else {
          const repeat = type === 'repeat';
          window.dispatchEvent(new KeyboardEvent(repeat ? 'keydown' : type, { key, code, repeat }));
        }
      }
    }, { key, code, events });
  }

  async frames(n) {
    await this.page.waitForTimeout(n * frameMs);
  }
}

// What the browser build draws of a scene of frames.cpp on the scripted
// platform, with the site's atlas: drawFrames's frames and output.
export function drawScene(...command) {
  return drawFrames(framesWasm, atlas, ...command);
}

// The two fresh titles (high score 0), one for each bicycle frame the run
// may pick, as the browser build draws them on the scripted platform.
let references;
export async function titles() {
  if (!references) references = [...(await drawScene('titles')).frames.values()];
  return references;
}

export async function whichTitle(shot) {
  return (await titles()).findIndex((t) => sameImage(t, shot));
}

// Waits for either fresh title; its index in titles().
export async function freshTitle(player, what = 'either fresh title (high score 0)', timeoutMs = 5000) {
  const all = await titles();
  const shot = await player.waitForScreen((s) => all.some((t) => sameImage(t, s)), what, timeoutMs);
  return all.findIndex((t) => sameImage(t, shot));
}
