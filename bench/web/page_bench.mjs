// The page in headless Chromium, measured: the time from navigation to the
// title on the canvas, the frame period over a whole shift on the page's
// own clock, the main thread's script time per frame, the frame period on
// a phone with and without a tap every 0.5 s, and the bytes of the site.
// Prints medians; its figures never fail anything.
//
//   node page_bench.mjs [--quick]    (--quick: two loads and 3 s of each shift)
//
// with POMPEL_SITE and POMPEL_NODE_MODULES as for the page tests.

import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser, openPage } from '../../tests/web/browser.mjs';
import { serveSite } from '../../tests/web/static_server.mjs';

const quick = process.argv.includes('--quick');
const site = process.env.POMPEL_SITE;
const loads = quick ? 2 : 9;
const shiftMs = quick ? 3000 : 62000;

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
// The value that `share` of the values do not exceed (nearest rank).
const percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.max(0, Math.ceil(share * sorted.length) - 1)];
};
const ms = (value) => `${value.toFixed(1)} ms`;
const pause = (msToWait) => new Promise((resolve) => setTimeout(resolve, msToWait));

// A shift on a phone held upright, played by touch: Space's key opens it,
// and with `tapping` a finger taps X's key every 0.5 s, down for 100 ms as a
// quick tap is, until the closing banner (or `forMs`). Gives the frame
// periods in game ticks and, for a whole shift, its length.
async function touchShift(url, tapping, forMs) {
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

const server = await serveSite(site);
const browser = await launchBrowser();
try {
  // Navigation to the title: a fresh context (no cache) each time.
  const toTitle = [];
  for (let i = 0; i < loads; ++i) {
    const page = await openPage(browser);
    await page.addInitScript(recordPresents);
    await page.goto(server.url);
    await page.waitForFunction(() => window.presents.length > 0);
    toTitle.push(await page.evaluate(() => window.presents[0]));
    await page.context().close();
  }
  console.log(`navigation to the title: median ${ms(median(toTitle))} over ${loads} loads (${toTitle.map((t) => t.toFixed(0)).join(', ')})`);

  // A shift at real speed.
  const page = await openPage(browser);
  await page.addInitScript(recordPresents);
  await page.goto(server.url);
  await page.waitForFunction(() => window.presents.length > 0);
  const devtools = await page.context().newCDPSession(page);
  await devtools.send('Performance.enable');
  const metric = async (name) => (await devtools.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  const scriptBefore = await metric('ScriptDuration');
  const taskBefore = await metric('TaskDuration');
  const first = await page.evaluate(() => window.presents.length);
  await page.mouse.move(10, 300);
  await page.keyboard.press('Space');
  // The pointer moves at 125 Hz all the while, as a real mouse reports.
  const until = Date.now() + shiftMs;
  for (let i = 0; Date.now() < until; ++i) {
    await page.mouse.move(10, 200 + (i % 100) * 3);
    await page.waitForTimeout(8);
  }
  const presents = (await page.evaluate(() => window.presents)).slice(first + 1);
  const frames = presents.length;
  const scriptS = (await metric('ScriptDuration')) - scriptBefore;
  const taskS = (await metric('TaskDuration')) - taskBefore;
  const periods = presents.slice(1).map((t, i) => t - presents[i]);
  // Whole ticks, as the game counts them (its tick is the page's clock floored).
  const origin = await page.evaluate(() => performance.timeOrigin);
  const ticks = presents.map((t) => Math.floor(origin + t));
  const tickPeriods = ticks.slice(1).map((t, i) => t - ticks[i]);
  // The shift's own frames: a whole shift ends with the banner, after which
  // nothing is presented until a key.
  const inShift = quick ? periods : periods.filter((p) => p < 1000);
  console.log(`frames presented: ${frames}`);
  console.log(`frame period: median ${ms(median(inShift))}, shortest ${ms(Math.min(...inShift))}, longest ${ms(Math.max(...inShift))}`);
  const tickShift = tickPeriods.filter((p) => p < 1000);
  const counts = {};
  for (const p of tickShift) counts[p] = (counts[p] || 0) + 1;
  console.log(`frame period in game ticks: median ${median(tickShift)}, shortest ${Math.min(...tickShift)}; ` +
    `how often: ${Object.entries(counts).map(([p, n]) => `${p} ms ${n}x`).join(', ')}`);
  console.log(`main thread per frame: script ${ms((scriptS * 1000) / frames)}, all tasks ${ms((taskS * 1000) / frames)}`);
  await page.context().close();

  // Touch: browsers hold some tasks back for a moment after each touch.
  for (const tapping of [false, true]) {
    const { periods: p, lengthMs } = await touchShift(server.url, tapping, quick ? shiftMs : 75000);
    const length = quick ? '' : `, the shift ${(lengthMs / 1000).toFixed(1)} s`;
    console.log(`touch, ${tapping ? 'a tap on X every 0.5 s' : 'no taps'}: ${p.length + 1} frames${length}; ` +
      `frame period in game ticks: median ${median(p)}, 95th percentile ${percentile(p, 0.95)}, longest ${Math.max(...p)}`);
  }
} finally {
  await browser.close();
  await server.close();
}

// The site's bytes by file.
const files = fs.readdirSync(site).map((f) => ({ f, bytes: fs.statSync(path.join(site, f)).size }));
files.sort((a, b) => b.bytes - a.bytes);
const total = files.reduce((sum, { bytes }) => sum + bytes, 0);
console.log(`site: ${total} bytes in ${files.length} files, no font file: ${files.every(({ f }) => !/\.(ttf|otf|woff2?)$/.test(f))}`);
for (const { f, bytes } of files) console.log(`  ${String(bytes).padStart(8)}  ${f}`);
