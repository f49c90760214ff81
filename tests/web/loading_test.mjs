// The page's loading in headless Chromium: what it says when it cannot load
// and how it tries again, the loading sign, the page opened as a file or
// without scripts, the web app manifest and its icons, and the service
// worker that keeps the site for play without a network.
//
//   node loading_test.mjs CASE
//
// with the environment of player.mjs, POMPEL_NODE_MODULES (browser.mjs),
// and for the update cases those of builds.mjs.

import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { insecureHost, launchBrowser, openPage } from './browser.mjs';
import {
  buildOf, markedBuild, updateAsHostsDo, wholeBuild, workerList,
} from './builds.mjs';
import { decodePng } from './png.mjs';
import {
  Player, caption, check, freshTitle, need, runOnSite, site, within, words,
} from './player.mjs';
import { airColumnTop, allBlack, playField, readScreen } from './screen.mjs';

// Every page a case opened, for the problems it had.
const opened = [];
async function newPage(browser, contextOptions = {}, beforeLoad = undefined) {
  const page = await openPage(browser, contextOptions);
  if (beforeLoad) await page.addInitScript(beforeLoad);
  opened.push(page);
  return page;
}

// Problems a case brought about on purpose (a file it broke), taken off the
// page's list; any other problem stays a defect.
function expected(page, pattern) {
  const kept = page.problems.filter((p) => !pattern.test(p));
  page.problems.splice(0, page.problems.length, ...kept);
}
const brokenFileProblem = (file) =>
  new RegExp(`^(console error: Failed to load resource: .*|(HTTP \\d+|request failed): .*/${file}(\\?v=[0-9a-f]+)?)$`);

// What the notice over the picture shows, as the player sees it.
async function notice(page) {
  return page.evaluate(() => {
    const shown = (id) => {
      const element = document.getElementById(id);
      const style = element && getComputedStyle(element);
      return Boolean(element) && element.getClientRects().length > 0 && style.visibility === 'visible';
    };
    const text = (id) => document.getElementById(id).textContent;
    return {
      failure: shown('failure'),
      sign: document.querySelector('#failure .sign').textContent,
      reason: text('failure-reason'),
      retry: shown('failure-retry') ? text('failure-retry') : null,
      loading: shown('loading-sign'),
      fileSign: shown('file-sign'),
      lang: document.documentElement.lang,
    };
  });
}

async function waitForNotice(page, wanted, what, timeoutMs = 5000) {
  const until = Date.now() + timeoutMs;
  let seen;
  do {
    seen = await notice(page);
    if (wanted(seen)) return seen;
    await page.waitForTimeout(25);
  } while (Date.now() < until);
  need(false, `the page never showed ${what}: ${JSON.stringify(seen)}`);
}

// The pompel caches of the page's origin, with the paths and sizes each holds.
async function cachedBuilds(page) {
  return page.evaluate(async () => {
    const builds = [];
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const files = [];
      for (const request of await cache.keys()) {
        files.push({ path: new URL(request.url).pathname.slice(1), size: (await (await cache.match(request)).arrayBuffer()).byteLength });
      }
      builds.push({ name, files });
    }
    return builds;
  });
}

async function workerReady(page) {
  const ready = await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), 10000)),
  ]));
  need(ready, 'the service worker never became active');
}

// ------------------------------------------------------------------ cases

const cases = {
  // Each file broken in each way the player may meet, and no WebAssembly:
  // the notice says why in the page's language; Space, a click or a tap
  // tries again, and once the file is whole again the title shows.
  async load_failures(browser, server) {
    const table = [
      { file: 'pompel.wasm', how: 'missing', word: 'moduleMissing', status: '404', retry: 'Space' },
      { file: 'pompel.wasm', how: 'truncated', word: 'moduleDamaged', retry: 'click' },
      { file: 'pompel.wasm', how: 'dropped', word: 'moduleUnreachable', retry: 'Space', locale: 'ja-JP' },
      { file: 'glyphs.atlas', how: 'missing', word: 'atlasMissing', status: '404', retry: 'tap', locale: 'ja-JP' },
      { file: 'glyphs.atlas', how: 'truncated', word: 'atlasDamaged', retry: 'Space' },
      { file: 'glyphs.atlas', how: 'dropped', word: 'atlasUnreachable', retry: 'tap' },
    ];
    for (const c of table) {
      const touch = c.retry === 'tap';
      const page = await newPage(browser, { locale: c.locale || 'en-US', hasTouch: touch });
      const own = words[c.locale ? 'ja' : 'en'];
      const what = `${c.file} ${c.how}`;
      server.break(`/${c.file}`, c.how);
      await page.goto(server.url);
      const seen = await waitForNotice(page, (n) => n.failure, `the failure notice for ${what}`);
      check(seen.sign === own.loadFailed, `${what}: the notice's heading is "${seen.sign}"`);
      const reason = own[c.word].replace('{status}', c.status);
      check(seen.reason === reason, `${what}: the reason is "${seen.reason}", not "${reason}"`);
      const retryWord = touch ? own.retryTouch : own.retryLine;
      check(seen.retry === retryWord, `${what}: the retry line is "${seen.retry}", not "${retryWord}"`);
      check(!seen.loading, `${what}: the loading sign still shows`);
      check(allBlack(await readScreen(page)), `${what}: the picture is not black`);

      // A retry while the file is still broken fails the same way.
      const player = new Player(page);
      const retry = async () => {
        if (c.retry === 'Space') await page.keyboard.press('Space');
        else if (c.retry === 'click') await page.mouse.click(20, 20);
        else await page.touchscreen.tap(20, 20);
      };
      await retry();
      await page.waitForTimeout(300);
      const again = await waitForNotice(page, (n) => n.failure, `the failure notice again for ${what}`);
      check(again.reason === reason, `${what}: a second try says "${again.reason}"`);

      server.mend(`/${c.file}`);
      await retry();
      await freshTitle(player, `the title after ${what} was mended and ${c.retry} retried`);
      const after = await notice(page);
      check(!after.failure && !after.loading, `${what}: the notice stays after the retry: ${JSON.stringify(after)}`);
      expected(page, brokenFileProblem(c.file));
      await page.context().close();
    }

    // No WebAssembly: nothing to try again.
    const page = await newPage(browser, {}, () => {
      delete globalThis.WebAssembly;
    });
    await page.goto(server.url);
    const seen = await waitForNotice(page, (n) => n.failure, 'the notice without WebAssembly');
    check(seen.reason === words.en.noWasm && seen.retry === null, `without WebAssembly the notice is ${JSON.stringify(seen)}`);
  },

  // The loading sign shows only after a moment and goes with the title;
  // a page opened as a file says how to serve it, in its language; with
  // scripts off, the message is in view.
  async notices(browser, server) {
    server.break('/pompel.wasm', 'slow');
    const page = await newPage(browser);
    await page.goto(server.url, { waitUntil: 'commit' });
    const samples = [];
    for (let until = Date.now() + 1000; Date.now() < until;) {
      try {
        samples.push(await page.evaluate(() => ({
          at: performance.now(),
          shown: getComputedStyle(document.getElementById('loading-sign')).visibility === 'visible' &&
            document.getElementById('loading-sign').getClientRects().length > 0,
        })));
      } catch {
        // the document is not there yet
      }
      await page.waitForTimeout(20);
    }
    check(samples.every((s) => s.at > 250 || !s.shown), `the loading sign showed early: ${JSON.stringify(samples.filter((s) => s.shown)[0])}`);
    check(samples.some((s) => s.at > 350 && s.shown), 'the loading sign never showed while the module took 1.5 s');
    server.mend('/pompel.wasm');
    await freshTitle(new Player(page));
    check(!(await notice(page)).loading, 'the loading sign stayed over the title');

    const index = pathToFileURL(path.join(site, 'index.html')).href;
    for (const { locale, language } of [{ locale: 'en-US', language: 'en' }, { locale: 'ja-JP', language: 'ja' }]) {
      const file = await newPage(browser, { locale });
      await file.goto(index);
      await file.waitForTimeout(500);
      const seen = await notice(file);
      check(seen.fileSign && !seen.loading && !seen.failure, `opened as a file (${language}) the notice is ${JSON.stringify(seen)}`);
      check(seen.lang === language, `opened as a file the page's language is ${seen.lang}, not ${language}`);
      // innerText leaves out what is not shown, but only inside a shown element.
      const lines = await file.$$eval('#file-sign p', (all) => all.filter((p) => p.getClientRects().length > 0).map((p) => p.innerText));
      const japanese = /[\u3040-\u30ff]/;
      check(lines.length >= 2 && lines.every((l) => japanese.test(l) === (language === 'ja')), `opened as a file it says ${JSON.stringify(lines)}`);
      check(lines.some((l) => l.includes('scripts/web.sh')), 'opened as a file it does not name scripts/web.sh');
      check((await file.title()) === caption, `opened as a file the title is ${await file.title()}`);
      // The browser's own complaint about the module script is expected, and
      // so is its refusal of every fetch that the page's preloads ask for.
      expected(file, /pompel\.js|origin 'null'|ERR_FAILED|CORS/);
      expected(file, /^request failed: file:\/\/.*\/(pompel\.wasm|glyphs\.atlas|pompel\.js)(\?v=[0-9a-f]+)?$/);
    }

    const off = await newPage(browser, { javaScriptEnabled: false, viewport: { width: 390, height: 600 } });
    await off.goto(server.url);
    // With scripts off, the browser drops what the scripts' preloads asked for.
    expected(off, /^request failed: http:\/\/.*\/pompel\.js(\?v=[0-9a-f]+)?$/);
    const lines = off.locator('noscript .notice p');
    check((await lines.count()) === 2, 'with scripts off there is not a line in each language');
    for (let i = 0; i < (await lines.count()); ++i) {
      const box = await lines.nth(i).boundingBox();
      check(box && box.y >= 0 && box.y + box.height <= 600 && box.x >= 0 && box.x + box.width <= 390,
        `with scripts off the message is at ${JSON.stringify(box)}, not in view`);
      check(await lines.nth(i).isVisible(), 'with scripts off the message does not show');
    }
    check(!(await off.locator('#loading-sign').isVisible()), 'with scripts off the loading sign shows');
  },

  // The manifest that makes the site installable, its icons drawn from the
  // game's icon, and Chromium's own verdict on it.
  async manifest(browser, server) {
    const page = await newPage(browser);
    await page.goto(server.url);
    await freshTitle(new Player(page));
    const href = await page.getAttribute('link[rel="manifest"]', 'href');
    need(href, 'no manifest link');
    const manifestUrl = new URL(href, server.url).href;
    const response = await page.request.get(manifestUrl);
    need(response.ok(), `the manifest: HTTP ${response.status()}`);
    check(/^application\/manifest\+json/.test(response.headers()['content-type']), 'the manifest is not served as one');
    const manifest = JSON.parse(await response.text());
    check(manifest.name === caption && typeof manifest.short_name === 'string' && manifest.short_name.length > 0 &&
      manifest.short_name.length <= 12, `name "${manifest.name}", short name "${manifest.short_name}"`);
    check(['standalone', 'fullscreen'].includes(manifest.display), `display ${manifest.display}`);
    check(manifest.background_color === '#000000' && manifest.theme_color === '#000000',
      `colours ${manifest.background_color} ${manifest.theme_color}`);
    check(!('orientation' in manifest), `the manifest locks the orientation to ${manifest.orientation}`);
    for (const key of ['start_url', 'scope']) {
      const value = manifest[key];
      check(typeof value === 'string' && !/^([a-z]+:|\/)/i.test(value) && new URL(value, manifestUrl).href === server.url,
        `${key} "${value}" is not relative to the site's folder`);
    }

    const small = decodePng(await (await page.request.get(new URL('pompel-32.png', server.url).href)).body());
    // The game's icon, each pixel scale x scale, `margin` pixels in from
    // each edge, on black.
    const enlarged = (image, scale, margin = 0) => image.pixels.every((p, i) => {
      const x = (i % image.width) - margin, y = Math.floor(i / image.width) - margin;
      const art = 32 * scale;
      const inArt = x >= 0 && y >= 0 && x < art && y < art;
      return p === (inArt ? small.pixels[Math.floor(y / scale) * 32 + Math.floor(x / scale)] : 0);
    });
    const sizes = new Set();
    for (const icon of manifest.icons || []) {
      const got = await page.request.get(new URL(icon.src, manifestUrl).href);
      if (!check(got.ok(), `icon ${icon.src}: HTTP ${got.status()}`)) continue;
      const image = decodePng(await got.body());
      check(`${image.width}x${image.height}` === icon.sizes && icon.type === 'image/png', `icon ${icon.src} is ${image.width}x${image.height}, not ${icon.sizes}`);
      if (icon.purpose === 'maskable') {
        // A shape cut out of it keeps a circle of 80 % of its side: the
        // art, at the largest whole scale with its corners in that
        // circle, centred.
        const side = image.width;
        let scale = Math.floor(side / 32);
        while (scale > 1 && Math.hypot(16 * scale, 16 * scale) > 0.4 * side) --scale;
        check(image.height === side && enlarged(image, scale, (side - 32 * scale) / 2),
          `the maskable icon ${icon.src} is not the game's icon, ${scale} times, in its safe circle`);
        sizes.add('maskable');
        continue;
      }
      check(enlarged(image, image.width / 32), `icon ${icon.src} is not the game's icon enlarged`);
      sizes.add(image.width);
    }
    check(sizes.has(192) && sizes.has(512) && sizes.has('maskable'), `the manifest's icons are ${[...sizes]}`);
    const touchIcon = await page.getAttribute('link[rel="apple-touch-icon"]', 'href');
    if (check(touchIcon, 'no apple-touch-icon')) {
      const image = decodePng(await (await page.request.get(new URL(touchIcon, server.url).href)).body());
      check(image.width === image.height && image.width >= 180 && enlarged(image, image.width / 32),
        `the apple-touch-icon is ${image.width}x${image.height}`);
    }

    // Chromium reads the manifest without errors and finds the site installable.
    await workerReady(page);
    const devtools = await page.context().newCDPSession(page);
    const parsed = await devtools.send('Page.getAppManifest', {});
    // Its errors, warnings (critical 0) included.
    check(parsed.errors.length === 0, `Chromium's manifest errors: ${JSON.stringify(parsed.errors)}`);
    // The app's id is the manifest's own, and the one Chromium recommends:
    // without one it derives it from start_url and says so.
    const { appId, recommendedId } = await devtools.send('Page.getAppId');
    check(typeof manifest.id === 'string' && new URL(manifest.id, manifestUrl).href === appId &&
      new URL(recommendedId, manifestUrl).href === appId, `the app's id ${appId}, recommended ${recommendedId}, in the manifest ${manifest.id}`);
    // A test's browser context is incognito, where nothing installs.
    const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
    const errors = installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
    check(errors.length === 0, `Chromium finds it not installable: ${JSON.stringify(errors)}`);
  },

  // Without a secure context the page plays and registers nothing, silently.
  // In one, a visit keeps the whole site, and with the server gone a reload
  // loads the game and plays a shift.
  async offline(browser, server) {
    const plain = await newPage(browser);
    await plain.goto(server.url.replace('127.0.0.1', insecureHost));
    await freshTitle(new Player(plain));
    const insecure = await plain.evaluate(() => ({ secure: isSecureContext, workers: 'serviceWorker' in navigator }));
    check(!insecure.secure && !insecure.workers, `over plain http elsewhere: ${JSON.stringify(insecure)}`);
    await plain.waitForTimeout(300);

    const page = await newPage(browser);
    const player = new Player(page);
    await page.goto(server.url);
    await freshTitle(player);
    await workerReady(page);
    const list = workerList(site);
    const builds = await cachedBuilds(page);
    check(builds.length === 1 && builds[0].name.endsWith(list.version), `the caches: ${builds.map((b) => b.name)}`);
    const kept = new Map((builds[0] ? builds[0].files : []).map((f) => [f.path, f.size]));
    check(list.files.length >= 10 && list.files.every((f) => kept.get(f.path) === f.size) && kept.size === list.files.length,
      `the cache holds ${JSON.stringify([...kept])}, not the build's ${list.files.length} files`);

    await server.offline();
    await page.reload();
    await freshTitle(player, 'the title with the network gone');
    check(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the reloaded page has no service worker');
    await page.keyboard.press('Space');
    await player.waitForScreen(playField, 'the play field offline');
    await player.pointerTo(250);
    await player.waitForScreen((s) => airColumnTop(s) === 250, 'the handle at 250 offline');
    await page.keyboard.press('Escape');
    await freshTitle(player, 'the title after Esc offline');
    await server.online();
  },

  // A new build is taken whole, on a load after it has been fetched whole:
  // a build with a broken file is never installed, and the page goes on
  // with the one it has; a complete one waits while two pages are open,
  // and the next load of a page open alone is all of the new build.
  async update(browser, server) {
    const run = await updateRun(browser, server);
    const { page, step } = run;
    server.serveFrom(run.builds.second);
    server.break('/pompel.js', 'truncated');
    await run.reload('the page while a broken build is served');
    check((await run.onScreen('the kept build')) === 'first', 'the page left its kept build for a broken one');
    const broken = await run.update('the update to the broken build');
    check(!broken.waiting && !broken.installing, `a build with a broken file was installed: ${JSON.stringify(broken)}`);
    check((await run.cachedBuilds()).length === 1, 'a broken build left a cache');

    server.mend('/pompel.js');
    await run.reload('the page once the new build is whole');
    check((await run.onScreen('the kept build')) === 'first', 'the page left its build before the new one was fetched');
    const whole = await run.update('the update to the whole build');
    need(whole.waiting, `the whole new build is not waiting: ${JSON.stringify(whole)}`);
    // The old page still gets the old files: the script without the new
    // build's mark (the page's words say "seconds" too).
    const served = await step('the old page fetching pompel.js', page.evaluate(() => fetch('pompel.js').then((r) => r.text())));
    check(!served.includes('scripts.push("second")'), 'the old page was given a new file');

    const other = await step('opening a second page', page.context().newPage());
    await step('loading the second page', other.goto(server.url));
    await run.reload('the first page beside the second');
    check((await run.onScreen('a page beside another')) === 'first', 'the new build took over while two pages were open');
    await step('closing the second page', other.close());

    await run.takeOver();
  },

  // The same take-over while the page asks for one of its files every few
  // milliseconds, as the browser may fetch the page's icon just then: a
  // request that starts the old build's worker again keeps the new build
  // waiting in Chromium, and the page must neither load again before the
  // new build serves it nor stay with the old one.
  async update_busy(browser, server) {
    const run = await updateRun(browser, server);
    server.serveFrom(run.builds.second);
    // A page of the kept build, for the new one to wait for.
    await run.reload('the page while the new build is served');
    check((await run.onScreen('the kept build')) === 'first', 'the page left its build before the new one was fetched');
    const whole = await run.update('the update to the new build');
    need(whole.waiting, `the new build is not waiting: ${JSON.stringify(whole)}`);
    await run.step('adding the requests to the page', run.page.addInitScript(requestsWhileLoading));
    await run.takeOver();
    // Those the page's own reload cuts short.
    expected(run.page, /^request failed: .*\?while-loading$/);
  },
};

// A new build put where the old one was, on a host that sends no
// Cache-Control, as python's http.server: every load runs one build
// whole, and soon the new one.
cases.update_plain_host = async (browser, server) => {
  const page = await newPage(browser);
  await updateAsHostsDo(page, server, (p) => freshTitle(new Player(p), 'either fresh title', 8000));
};

// How long one step of an update case may take, beyond the waits of its own.
const stepMs = 10000;

// A page that has visited the first of two builds of the site and keeps it
// for offline play, and the steps of an update case, each bounded in time
// and named in the failure when it is not done in time.
async function updateRun(browser, server) {
  const builds = { first: markedBuild('first'), second: markedBuild('second') };
  const step = (what, promise, ms = stepMs) => within(ms, what, promise);
  server.serveFrom(builds.first);
  const page = await step('opening a page', newPage(browser));
  const player = new Player(page);
  const run = {
    builds,
    page,
    step,
    // The title on the canvas, and the build the page shows it with.
    onScreen: async (what) => {
      await step(`the title of ${what}`, freshTitle(player, `the title of ${what}`, 8000), 8000 + stepMs);
      return wholeBuild(await step(`reading the build of ${what}`, buildOf(page)));
    },
    reload: (what) => step(`reloading ${what}`, page.reload()),
    // The browser checks the worker's script; a changed one installs.
    update: (what) => step(what, page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update().catch(() => {});
      for (let i = 0; i < 200 && registration.installing; ++i) await new Promise((resolve) => setTimeout(resolve, 50));
      return { waiting: Boolean(registration.waiting), installing: Boolean(registration.installing) };
    }), 10000 + stepMs),
    cachedBuilds: () => step('reading the caches', cachedBuilds(page)),
    // The page alone loads again with the new build waiting: it lets it take
    // over, loads again by itself, and is all of the new build, the old
    // one's cache gone.
    takeOver: async () => {
      await run.reload('the page alone with the new build waiting');
      const seen = await untilBuild(page, 'second');
      need(seen === 'second', `after the reload the page is the build ${seen}`);
      await run.onScreen('the second build');
      const kept = await run.cachedBuilds();
      check(kept.length === 1 && kept[0].name.endsWith(workerList(builds.second).version), `the caches after the update: ${kept.map((c) => c.name)}`);
      // The hidden frames that hurry the new build along are given up when
      // the page loads again, or for the next one.
      expected(page, /^request failed: .*\/pompel-32\.png\?take-over$/);
      for (const dir of Object.values(builds)) fs.rmSync(dir, { recursive: true, force: true });
    },
  };
  await step('loading the first build', page.goto(server.url));
  check((await run.onScreen('the first build')) === 'first', 'the first visit is not the first build');
  await step('waiting for the service worker', workerReady(page), 10000 + stepMs);
  return run;
}

// In each document the page loads (not in its frames): its icon fetched
// every 5 ms for the first 1.5 s, as the browser may fetch it while the page
// loads. The query marks them; the worker serves them as the icon.
function requestsWhileLoading() {
  if (window !== window.top) return;
  addEventListener('DOMContentLoaded', () => {
    for (let at = 0; at < 1500; at += 5) {
      setTimeout(() => fetch('pompel-32.png?while-loading').catch(() => {}), at);
    }
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Reads the page's build across its own reloads until it is `wanted`, for
// 10 s at most; the build it read last. Between two documents a reading
// may fail, or never answer, so each is given 2 s.
async function untilBuild(page, wanted) {
  let seen = 'never read';
  for (let until = Date.now() + 10000; Date.now() < until;) {
    try {
      seen = await Promise.race([buildOf(page).then(wholeBuild), sleep(2000).then(() => seen)]);
      if (seen === wanted) return seen;
    } catch {
      // between two documents
    }
    await sleep(50);
  }
  return seen;
}

// ------------------------------------------------------------------- main

const caseName = process.argv[2];
await runOnSite(cases, caseName, `web-loading-${caseName}`, launchBrowser, { pagesOf: () => opened });
