// The page in headless Chromium, side by side with its floor: a page that
// does only what the game's page cannot leave out (floor/index.html). Both
// are loaded and played in turn, several rounds over, and each figure is
// printed for both with its ratio: navigation to the first picture on a
// first visit, the CPU of all of the browser's processes over a shift
// with the pointer moving and of its renderers alone, the main thread's
// script and task time per frame, the frame period. For the game alone:
// the idle title before the first key and after a shift, the frame period
// on a phone with and without a tap every 0.5 s, and the bytes of the
// site. Its figures never fail anything.
//
//   node page_bench.mjs [--quick] [--rounds N]   (--quick: one round, short)
//
// with POMPEL_SITE and POMPEL_NODE_MODULES as for the page tests.

import { execSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, openPage } from '../../tests/web/browser.mjs';
import { serveSiteApart } from './site_server.mjs';

const quick = process.argv.includes('--quick');
const roundsAt = process.argv.indexOf('--rounds');
const rounds = roundsAt > 0 ? Number(process.argv[roundsAt + 1]) : quick ? 1 : 3;
const site = process.env.POMPEL_SITE;
// The floor page wakes by the game's alarm, served beside it from the
// page's sources.
const here = path.dirname(fileURLToPath(import.meta.url));
const floorSite = fs.mkdtempSync(path.join(os.tmpdir(), 'pompel-floor-'));
fs.copyFileSync(path.join(here, 'floor', 'index.html'), path.join(floorSite, 'index.html'));
fs.copyFileSync(path.join(here, '..', '..', 'web', 'alarm.js'), path.join(floorSite, 'alarm.js'));
const loads = quick ? 2 : 7;  // first visits, a round, of each
const shiftMs = quick ? 3000 : 55000;  // measured, within the shift's 60 s
const idleMs = quick ? 1000 : 10000;

// Every putImageData of the page, on the page's clock (milliseconds since
// navigation began).
function recordPresents() {
  const present = CanvasRenderingContext2D.prototype.putImageData;
  window.presents = [];
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    present.apply(this, args);
    window.presents.push(performance.now());
  };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// CPU time of every process descended from this one, the browser's, in ms,
// by process id.
const ticksPerSecond = Number(execSync('getconf CLK_TCK').toString().trim()) || 100;
function browserCpuMs() {
  const children = new Map();
  const cpu = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;  // gone meanwhile
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
    cpu.set(Number(entry), ((Number(fields[11]) + Number(fields[12])) * 1000) / ticksPerSecond);
  }
  const byProcess = new Map();
  const walk = (pid) => {
    for (const child of children.get(pid) || []) {
      byProcess.set(child, cpu.get(child));
      walk(child);
    }
  };
  walk(process.pid);
  return byProcess;
}
// Whether a process is one of Chromium's renderers, which run the pages.
// Those its zygote starts write their command line anew, as one string.
function isRenderer(pid) {
  try {
    return /(^|[\s\0])--type=renderer([\s\0]|$)/.test(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
  } catch {
    return false;  // gone meanwhile
  }
}
// What the browser's processes used over `act`, as % of one core: all of
// them, and the renderers alone. The injected input costs the browser's
// own process alike for either page; the renderers are where the pages
// differ.
async function browserCpuPercent(act) {
  const before = browserCpuMs();
  const from = Date.now();
  await act();
  const after = browserCpuMs();
  const elapsed = Date.now() - from;
  let used = 0;
  let rendering = 0;
  for (const [pid, ms] of after) {
    const spent = ms - (before.get(pid) || 0);
    used += spent;
    if (isRenderer(pid)) rendering += spent;
  }
  return { all: (100 * used) / elapsed, renderers: (100 * rendering) / elapsed };
}

// The pointer moves at 125 Hz all the while, as a real mouse reports, each
// move sent when the clock says and not after the one before has been
// taken; X grips on the way down and Z hands back every two and a half
// seconds. Gives the moves sent a second.
const movePeriodMs = 8;
async function play(page, ms) {
  const began = Date.now();
  const sent = [];
  let gripping = false;
  let handBacks = 0;
  let moves = 0;
  for (let due = began; due - began < ms; due += movePeriodMs) {
    const t = (due - began) / 1200;
    const phase = t - Math.floor(t);
    const down = phase < 0.5;
    const along = down ? phase * 2 : 2 - phase * 2;
    sent.push(page.mouse.move(10, 172 + 211 * along));
    moves += 1;
    if (down !== gripping) {
      sent.push(down ? page.keyboard.down('x') : page.keyboard.up('x'));
      gripping = down;
    }
    const handBack = Math.floor((due - began) / 2500);
    if (handBack > handBacks) {
      sent.push(page.keyboard.press('z'));
      handBacks = handBack;
    }
    // Those sent are let go of once taken, a few at a time.
    if (sent.length > 64) await Promise.all(sent.splice(0, 32));
    await pause(due + movePeriodMs - Date.now());
  }
  await Promise.all(sent);
  if (gripping) await page.keyboard.up('x');
  return (1000 * moves) / (Date.now() - began);
}

// The value that `share` of the values do not exceed (nearest rank).
const percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.max(0, Math.ceil(share * sorted.length) - 1)];
};


const pause = (msToWait) => new Promise((resolve) => setTimeout(resolve, Math.max(0, msToWait)));

// A shift on a phone held upright, played by touch: Space's key opens it,
// and with `tapping` a finger taps X's key every 0.5 s, down for 100 ms as a
// quick tap is, until the closing banner (or `forMs`). Gives the frame
// periods in game ticks and, for a whole shift, its length.
async function touchShift(browser, url, tapping, forMs) {
  const page = await openPage(browser, {
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  await page.addInitScript(recordPresents);
  await page.goto(url);
  await page.waitForFunction(() => window.presents.length > 0);
  const devtools = await page.context().newCDPSession(page);
  const touch = (type, touchPoints) => devtools.send('Input.dispatchTouchEvent', { type, touchPoints });
  const keyAt = (name) => page.$eval(`.key[data-key="${name}"]`, (key) => {
    const r = key.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  const first = await page.evaluate(() => window.presents.length);
  await touch('touchStart', [{ ...(await keyAt('space')), id: 1 }]);
  await touch('touchEnd', []);
  const x = await keyAt('x');
  const until = Date.now() + forMs;
  // The banner is the last picture until a key: no present for a second.
  const ended = () => page.evaluate(() => window.presents.length > 2 && performance.now() - window.presents.at(-1) > 1000);
  for (let next = Date.now(); Date.now() < until && !(await ended()); next += 500) {
    if (tapping) {
      await touch('touchStart', [{ ...x, id: 2 }]);
      await pause(100);
      await touch('touchEnd', []);
    }
    await pause(next + 500 - Date.now());
  }
  const presents = (await page.evaluate(() => window.presents)).slice(first + 1);
  const origin = await page.evaluate(() => performance.timeOrigin);
  const ticks = presents.map((t) => Math.floor(origin + t));
  const periods = ticks.slice(1).map((t, i) => t - ticks[i]).filter((p) => p < 1000);
  await page.context().close();
  return { periods, lengthMs: periods.reduce((sum, p) => sum + p, 0) };
}

async function firstVisit(browser, url) {
  const page = await openPage(browser);
  await page.addInitScript(recordPresents);
  await page.goto(url);
  await page.waitForFunction(() => window.presents.length > 0);
  const ms = await page.evaluate(() => window.presents[0]);
  await page.context().close();
  return ms;
}

// A shift on a browser of its own, so that nothing else runs in it.
async function shift(url, isGame) {
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser);
    await page.addInitScript(recordPresents);
    await page.goto(url);
    await page.waitForFunction(() => window.presents.length > 0);
    await page.waitForTimeout(500);
    const figures = {};
    if (isGame) figures.idleBefore = (await browserCpuPercent(() => page.waitForTimeout(idleMs))).all;
    const devtools = await page.context().newCDPSession(page);
    await devtools.send('Performance.enable');
    const metric = async (name) => (await devtools.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
    const scriptBefore = await metric('ScriptDuration');
    const taskBefore = await metric('TaskDuration');
    await page.mouse.move(10, 300);
    if (isGame) await page.keyboard.press('Space');
    const first = await page.evaluate(() => window.presents.length);
    let moves = 0;
    const cpu = await browserCpuPercent(async () => {
      moves = await play(page, shiftMs);
    });
    figures.cpu = cpu.all;
    figures.rendererCpu = cpu.renderers;
    figures.moves = moves;
    const presents = (await page.evaluate(() => window.presents)).slice(first);
    figures.frames = presents.length;
    figures.script = ((await metric('ScriptDuration')) - scriptBefore) * 1000 / presents.length;
    figures.task = ((await metric('TaskDuration')) - taskBefore) * 1000 / presents.length;
    const periods = presents.slice(1).map((t, i) => t - presents[i]);
    figures.period = median(periods);
    // Whole ticks, as the game counts them (its tick is the page's clock floored).
    const origin = await page.evaluate(() => performance.timeOrigin);
    const ticks = presents.map((t) => Math.floor(origin + t));
    figures.shortestTick = Math.min(...ticks.slice(1).map((t, i) => t - ticks[i]));
    figures.tick = median(ticks.slice(1).map((t, i) => t - ticks[i]));
    if (isGame) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(2000);
      figures.idleAfter = (await browserCpuPercent(() => page.waitForTimeout(idleMs))).all;
    }
    return figures;
  } finally {
    await browser.close();
  }
}

const game = await serveSiteApart(site);
const floor = await serveSiteApart(floorSite);
const of = { game: {}, floor: {} };
const note = (who, name, value) => (of[who][name] ||= []).push(value);
try {
  for (let round = 0; round < rounds; ++round) {
    const order = round % 2 === 0 ? ['game', 'floor'] : ['floor', 'game'];
    const browser = await launchBrowser();
    // A browser just started is slow at its first pages, whatever they are.
    for (const who of order) await firstVisit(browser, who === 'game' ? game.url : floor.url);
    const visits = { game: [], floor: [] };
    for (let i = 0; i < loads; ++i) {
      for (const who of order) visits[who].push(await firstVisit(browser, who === 'game' ? game.url : floor.url));
    }
    for (const who of order) note(who, 'navigation', median(visits[who]));
    await browser.close();
    for (const who of order) {
      const figures = await shift(who === 'game' ? game.url : floor.url, who === 'game');
      for (const [name, value] of Object.entries(figures)) note(who, name, value);
      console.error(`round ${round + 1}: ${who} ${figures.cpu.toFixed(2)} % (renderers ${figures.rendererCpu.toFixed(2)} %) ` +
        `over ${figures.frames} frames, ${figures.moves.toFixed(0)} moves a second`);
    }
  }
} finally {
  await game.close();
  await floor.close();
  fs.rmSync(floorSite, { recursive: true, force: true });
}

// Each figure's median for both, and the median of the ratios of the
// rounds: the two of a round ran side by side, on the same machine's mood.
const row = (what, name, unit, digits) => {
  const g = median(of.game[name]);
  const f = median(of.floor[name]);
  const ratio = median(of.game[name].map((value, round) => value / of.floor[name][round]));
  console.log(`  ${what.padEnd(44)} ${g.toFixed(digits).padStart(8)} ${unit.padEnd(3)} ${f.toFixed(digits).padStart(8)} ${unit.padEnd(3)} ${ratio.toFixed(2).padStart(6)}x`);
};
console.log(`the page and its floor in headless Chromium: medians of ${rounds} rounds, played in turn`);
console.log(`  ${''.padEnd(44)} ${'game'.padStart(12)} ${'floor'.padStart(12)}  ratio`);
row('navigation to the first picture, first visit', 'navigation', 'ms', 1);  // the median of each round's visits
row('all browser processes over a shift', 'cpu', '%', 2);
row('the renderers alone', 'rendererCpu', '%', 2);
row('pointer moves sent a second', 'moves', '/s', 0);
row('main thread per frame: script', 'script', 'ms', 2);
row('main thread per frame: all tasks', 'task', 'ms', 2);
row('frame period (present to present), median', 'period', 'ms', 1);
row('the same in whole ticks, median', 'tick', 'ms', 0);
console.log('the game alone');
// Between two presents: a frame is presented once drawn, so a frame drawn
// faster than the one before comes sooner after it than 67 ms, though it
// began more than 66 ms after it did, as the shared wait makes it.
console.log(`  ${'shortest time between presents, whole ticks'.padEnd(44)} ${Math.min(...of.game.shortestTick)} ms`);
console.log(`  ${'idle title, before the first key -> after a shift'.padEnd(44)} ${median(of.game.idleBefore).toFixed(2)} % -> ${median(of.game.idleAfter).toFixed(2)} % of a core`);

// Touch: browsers hold some tasks back for a moment after each touch; a
// tap every 0.5 s must not make the shift longer or a frame late.
{
  const server = await serveSiteApart(site);
  const browser = await launchBrowser();
  try {
    for (const tapping of [false, true]) {
      const { periods: p, lengthMs } = await touchShift(browser, server.url, tapping, quick ? shiftMs : 75000);
      const length = quick ? '' : `, the shift ${(lengthMs / 1000).toFixed(1)} s`;
      console.log(`touch, ${tapping ? 'a tap on X every 0.5 s' : 'no taps'}: ${p.length + 1} frames${length}; ` +
        `frame period in game ticks: median ${median(p)}, 95th percentile ${percentile(p, 0.95)}, longest ${Math.max(...p)}`);
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

// The site's bytes by file.
const files = fs.readdirSync(site).map((f) => ({ f, bytes: fs.statSync(path.join(site, f)).size }));
files.sort((a, b) => b.bytes - a.bytes);
const total = files.reduce((sum, { bytes }) => sum + bytes, 0);
console.log(`site: ${total} bytes in ${files.length} files, no font file: ${files.every(({ f }) => !/\.(ttf|otf|woff2?)$/.test(f))}`);
for (const { f, bytes } of files) console.log(`  ${String(bytes).padStart(8)}  ${f}`);
