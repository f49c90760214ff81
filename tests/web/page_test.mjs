// The page in the system's headless Chromium, played as a player would:
// keyboard, pointer and touch, with the canvas read back and compared with
// frames the browser build draws on the scripted platform.
//
//   node page_test.mjs CASE
//
// with the environment of player.mjs and POMPEL_NODE_MODULES (where npm
// ci put playwright-core).

import path from 'node:path';
import { launchBrowser, openPage } from './browser.mjs';
import { padStub, playWithPad } from './gamepad_play.mjs';
import { decodePng } from './png.mjs';
import {
  Player, artifacts, caption, check, drawScene, freshTitle, need, runOnSite, titles, whichTitle, words,
} from './player.mjs';
import {
  airColumnTop, allBlack, anyPixel, colour, gaugeBarTop, gaugeFloor, handleBottom, handleTop, imageFromDataUrl,
  canvasOnScreen, playField, readScreen, region, sameImage, sameRegion, tyreKindAtPump, wholeBlocksDifference,
} from './screen.mjs';

// ------------------------------------------------------- playing the page

// A new page of the site, showing either fresh title: `title` is its index
// in titles(). `beforeLoad` runs in the page before its own scripts.
async function openGame(browser, url, contextOptions = {}, beforeLoad = undefined) {
  const page = await openPage(browser, contextOptions);
  if (beforeLoad) await page.addInitScript(beforeLoad);
  const player = new Player(page);
  await page.goto(url);
  const title = await freshTitle(player);
  return { page, player, title };
}

// Closes a page a case is done with before it opens the next: its
// problems are checked here, as the tear-down checks those of the page a
// case returns.
async function closeGame(page, what) {
  check(page.problems.length === 0, `${what}: ${page.problems.join('; ')}`);
  await page.context().close();
}

// Calls `act` in the page just after the game has presented a frame, so
// that everything it does falls between two frames, and returns the next
// frame, read as soon as it is presented. Key events draw nothing, so the
// next picture the game presents is the next frame's.
async function frameAfter(page, act, argument) {
  const url = await page.evaluate(
    ([source, arg]) => new Promise((resolve) => {
      const canvas = document.getElementById('screen');
      const screen = canvas.getContext('2d');
      const present = screen.putImageData;
      let acted = false;
      screen.putImageData = function (...args) {
        present.apply(this, args);
        if (acted) {
          screen.putImageData = present;
          resolve(canvas.toDataURL('image/png'));
          return;
        }
        acted = true;
        setTimeout(() => new Function('arg', source)(arg), 5);
      };
    }),
    [`(${act.toString()})(arg)`, argument]);
  return imageFromDataUrl(url);
}

// Run in the page before its scripts: every tone the page starts, with its
// pitch and length, in window.tones, and the states of the audio contexts
// it made from window.audioStates().
function listenToTones() {
  window.tones = [];
  const contexts = [];
  window.audioStates = () => contexts.map((c) => c.state);
  const Made = window.AudioContext;
  window.AudioContext = class extends Made {
    constructor(...args) {
      super(...args);
      contexts.push(this);
    }
  };
  const create = BaseAudioContext.prototype.createOscillator;
  BaseAudioContext.prototype.createOscillator = function () {
    const tone = create.call(this);
    const [start, stop] = [tone.start, tone.stop];
    const heard = { hz: 0, from: 0, to: 0 };
    tone.start = function (when) {
      Object.assign(heard, { hz: tone.frequency.value, from: when });
      window.tones.push(heard);
      return start.call(this, when);
    };
    tone.stop = function (when) {
      heard.to = when;
      return stop.call(this, when);
    };
    return tone;
  };
}

// What the game's words beside the picture say, in English: a word of the
// page's news with its figures.
function newsSaid(word, figures) {
  return words.en[word].replace(/\{(\w+)\}/g, (_, name) => String(figures[name]));
}

// Keeps every text the live region beside the picture takes, from now on
// and the one it holds, in window.news.
async function listenToNews(page) {
  await page.evaluate(() => {
    const region = document.getElementById('game-state');
    window.news = region.textContent ? [region.textContent] : [];
    new MutationObserver(() => {
      if (region.textContent) window.news.push(region.textContent);
    }).observe(region, { childList: true, characterData: true, subtree: true });
  });
}

// Waits until the live region has said `text`; all it said.
async function waitForNews(page, text, what, timeoutMs = 5000) {
  let heard;
  for (const until = Date.now() + timeoutMs; Date.now() < until; await page.waitForTimeout(25)) {
    heard = await page.evaluate(() => window.news);
    if (heard.includes(text)) return heard;
  }
  need(false, `the words beside the picture never said ${what} ("${text}"): ${JSON.stringify(heard)}`);
}

// The game's controls as a player with a keyboard and a mouse uses them:
// the pointer at a row of the picture, and keys by playwright's names.
function keyboardControls(page, player) {
  return {
    pointTo: (row) => player.pointerTo(row),
    down: (key) => page.keyboard.down(key),
    up: (key) => page.keyboard.up(key),
    press: (key) => page.keyboard.press(key),
    // The closed shop opens again on Space.
    reopen: () => page.keyboard.press('Space'),
  };
}

// The same controls on a touch screen: one finger drags the pump handle
// over the left of the picture, another holds or taps the touch keys.
async function touchControls(page, player) {
  const devtools = await page.context().newCDPSession(page);
  // Every finger down, by id. A start or a move lists them all, and the
  // browser works out which changed; an end lists those that lift.
  const fingers = new Map();
  const point = (id) => ({ id, ...fingers.get(id) });
  const send = (type, touchPoints = [...fingers.keys()].map(point)) =>
    devtools.send('Input.dispatchTouchEvent', { type, touchPoints });
  const lift = async (id) => {
    const lifting = [point(id)];
    fingers.delete(id);
    await send('touchEnd', lifting);
  };
  const drag = 1, tap = 2;
  const keyNames = { Space: 'space', Escape: 'escape', x: 'x', z: 'z' };
  const keyCentres = {};  // where each key was touched
  const controls = {
    // The middle of the row, clear of the rounding of either edge.
    async pointTo(row) {
      const g = await player.geometry();
      const moving = fingers.has(drag);
      fingers.set(drag, { x: g.left + 8, y: g.top + (row + 0.5) * g.scale });
      await send(moving ? 'touchMove' : 'touchStart');
    },
    async down(key) {
      keyCentres[key] = await touchKeyCentre(page, keyNames[key]);
      fingers.set(tap, keyCentres[key]);
      await send('touchStart');
    },
    up: () => lift(tap),
    async press(key) {
      await controls.down(key);
      await controls.up(key);
    },
    // A tap anywhere opens the closed shop again: here where X's key was.
    async reopen() {
      if (fingers.has(drag)) await lift(drag);
      fingers.set(tap, keyCentres.x);
      await send('touchStart');
      await lift(tap);
    },
  };
  return controls;
}

// The centre of the touch key of a key name, in CSS pixels.
function touchKeyCentre(page, name) {
  return page.$eval(`.key[data-key="${name}"]`, (b) => {
    const r = b.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
}

// ------------------------------------------------------------------ cases

const cases = {
  // The page's title and icons, one canvas of 256 x 424 showing a title.
  async title(browser, { url }) {
    const { page } = await openGame(browser, url);
    check((await page.title()) === caption, `the page's title is "${await page.title()}"`);
    const canvases = await page.$$eval('canvas', (all) => all.map((c) => ({ id: c.id, width: c.width, height: c.height })));
    check(canvases.length === 1, `${canvases.length} canvases`);
    check(canvases[0].id === 'screen' && canvases[0].width === 256 && canvases[0].height === 424,
      `the canvas is ${JSON.stringify(canvases[0])}`);
    check((await page.getAttribute('html', 'lang')) === 'en', 'the page is not marked English');
    check(await page.isHidden('#keys'), 'the touch keys show without a touch screen');

    // The load in one round: the module and the atlas asked for by the
    // page's own preloads, each once (a preload that asks another way than
    // the script's fetch is fetched again); one script, and no stylesheet
    // to wait for. The script, the module and the atlas are named by the
    // same version of the build.
    const load = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => {
      const address = new URL(e.name);
      return { file: address.pathname.slice(1), version: address.search, by: e.initiatorType };
    }));
    for (const file of ['pompel.wasm', 'glyphs.atlas']) {
      const fetches = load.filter((r) => r.file === file);
      check(fetches.length === 1 && fetches[0].by === 'link', `${file} was fetched as ${JSON.stringify(fetches)}`);
    }
    const scripts = load.filter((r) => r.file.endsWith('.js'));
    check(scripts.length === 1 && scripts[0].by === 'script', `the page's scripts: ${JSON.stringify(scripts)}`);
    check(!load.some((r) => r.file.endsWith('.css')), `a stylesheet was fetched: ${JSON.stringify(load)}`);
    const versions = new Set(load.filter((r) => /\.(js|wasm|atlas)$/.test(r.file)).map((r) => r.version));
    check(versions.size === 1 && /^\?v=[0-9a-f]{16}$/.test([...versions][0]), `the build's files are named ${[...versions]}`);

    const icons = await page.$$eval('link[rel~="icon"]', (all) => all.map((l) => ({ href: l.href, sizes: l.sizes.value })));
    check(icons.length > 0, 'no icon');
    const pngs = {};
    for (const icon of icons) {
      const response = await page.request.get(icon.href);
      if (!check(response.ok(), `icon ${icon.href}: HTTP ${response.status()}`)) continue;
      const image = decodePng(await response.body());
      check(`${image.width}x${image.height}` === icon.sizes, `icon ${icon.href} is ${image.width}x${image.height}, not ${icon.sizes}`);
      pngs[image.width] = { image, bytes: await response.body() };
    }
    // The large icon is the small one, each pixel four times across and down.
    if (check(pngs[32] && pngs[128], 'no 32 and 128 pixel icons')) {
      const small = pngs[32].image, large = pngs[128].image;
      check(large.pixels.every((p, i) => p === small.pixels[Math.floor(Math.floor(i / 128) / 4) * 32 + Math.floor((i % 128) / 4)]),
        'the 128 pixel icon is not the 32 pixel one enlarged');
      check(!small.pixels.every((p) => p === small.pixels[0]), 'the icon is blank');
      // favicon.ico, which browsers ask for by name, holds the same image.
      const ico = await page.request.get(new URL('favicon.ico', url).href);
      const body = ico.ok() ? await ico.body() : Buffer.alloc(0);
      check(body.length > 22 && body.readUInt16LE(2) === 1 && body.subarray(22).equals(pngs[32].bytes),
        'favicon.ico does not hold the 32 pixel icon');
    }
    return page;
  },

  // The picture at the largest whole scale that fits, centred on black,
  // nearest-neighbour.
  async scale(browser, { url }) {
    const { page } = await openGame(browser, url);
    const table = [
      { width: 1280, height: 720, scale: 1 },
      { width: 800, height: 900, scale: 2 },
      { width: 1400, height: 1300, scale: 3 },
      { width: 600, height: 849, scale: 2 },  // 849 / 424 is just over 2
      { width: 600, height: 847, scale: 1 },  // and 847 / 424 just under
      { width: 520, height: 1400, scale: 2 },  // narrow: the width decides
      // Smaller than the picture: it shrinks to fit, whole.
      { width: 300, height: 400, scale: 400 / 424 },
      { width: 200, height: 800, scale: 200 / 256 },
    ];
    for (const c of table) {
      await page.setViewportSize({ width: c.width, height: c.height });
      await page.waitForTimeout(50);
      const g = await new Player(page).geometry();
      // Layout keeps sizes in 1/64 pixel.
      check(Math.abs(g.width - 256 * c.scale) < 0.05 && Math.abs(g.height - 424 * c.scale) < 0.05,
        `at ${c.width}x${c.height} the canvas is ${g.width}x${g.height}, not at scale ${c.scale}`);
      check(Math.abs(g.left + g.width / 2 - c.width / 2) <= 1 && Math.abs(g.top + g.height / 2 - c.height / 2) <= 1,
        `at ${c.width}x${c.height} the canvas is not centred (${g.left}, ${g.top})`);
    }
    const style = await page.evaluate(() => ({
      rendering: getComputedStyle(document.getElementById('screen')).imageRendering,
      background: getComputedStyle(document.body).backgroundColor,
    }));
    check(style.rendering === 'pixelated', `image-rendering is ${style.rendering}`);
    check(style.background === 'rgb(0, 0, 0)', `the page's background is ${style.background}`);
    return page;
  },

  // The full-screen button, in a corner off the picture; in full screen the
  // picture at the largest whole scale in device pixels, centred; the
  // button again to leave. Where the engine has no Fullscreen API (an
  // iPhone's), no button.
  async full_screen(browser, { url }) {
    const place = (page) => page.evaluate(() => {
      const box = (e) => {
        const r = e.getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      };
      const button = document.getElementById('full-screen');
      return {
        picture: box(document.getElementById('screen')), button: box(button), hidden: button.hidden,
        text: button.getAttribute('aria-label'), pressed: button.getAttribute('aria-pressed'), full: document.fullscreenElement !== null,
        width: innerWidth, height: innerHeight, ratio: devicePixelRatio,
      };
    });
    const off = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    const whole = (p) => {
      const k = ((p.picture.right - p.picture.left) * p.ratio) / 256;
      const fits = Math.floor(Math.min((p.width * p.ratio) / 256, (p.height * p.ratio) / 424));
      return Math.abs(k - Math.round(k)) < 0.01 && Math.round(k) === fits;
    };
    const { page, player } = await openGame(browser, url, { viewport: { width: 800, height: 900 } });
    let p = await place(page);
    check(!p.hidden && p.text === words.en.fullScreen, `the button: ${JSON.stringify(p)}`);
    check(off(p.button, p.picture), `the button covers the picture: ${JSON.stringify(p)}`);
    check(p.pressed === 'false', `the button is marked pressed before full screen: ${p.pressed}`);
    await page.click('#full-screen');
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 3000 });
    await page.waitForTimeout(200);
    p = await place(page);
    check(p.full && p.pressed === 'true', `not in full screen after the button: ${JSON.stringify(p)}`);
    // Headless, the viewport keeps its size in full screen; a screen's,
    // 1920 x 1080 at 150 %, stands in for the one a player's would take.
    const devtools = await page.context().newCDPSession(page);
    await devtools.send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 720, deviceScaleFactor: 1.5, mobile: false });
    await page.waitForFunction(() => innerWidth === 1280, null, { timeout: 3000 });
    await page.waitForTimeout(200);
    p = await place(page);
    check(p.full && whole(p), `in full screen the picture is not at the largest whole scale: ${JSON.stringify(p)}`);
    check(Math.abs((p.picture.left + p.picture.right) / 2 - p.width / 2) <= 1 &&
      Math.abs((p.picture.top + p.picture.bottom) / 2 - p.height / 2) <= 1, `not centred: ${JSON.stringify(p)}`);
    check(off(p.button, p.picture), `in full screen the button covers the picture: ${JSON.stringify(p)}`);
    // The keys stay the game's: Space after the button opens the shop.
    await page.keyboard.press('Space');
    await player.waitForScreen(playField, 'the play field after Space in full screen');
    check((await place(page)).full, 'Space left full screen');
    await page.click('#full-screen');
    await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 3000 });
    await closeGame(page, 'with the Fullscreen API');

    const { page: without } = await openGame(browser, url, { viewport: { width: 800, height: 900 } }, () => {
      delete Element.prototype.requestFullscreen;
      Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
    });
    check((await place(without)).hidden, 'the button shows without a Fullscreen API');
    return without;
  },

  // Whole device pixels, on screens where CSS pixels are not: the picture
  // at the largest whole scale k in device pixels that fits (beside or
  // under the touch keys on a phone), so that a screenshot in device pixels
  // is the canvas with each pixel a k x k block. A change of the device
  // pixels to the CSS pixel (a zoom, another screen) is followed.
  async device_pixels(browser, { url }) {
    const phone = { isMobile: true, hasTouch: true };
    const table = [
      { what: '1920 x 1080 at 125 %', viewport: { width: 1536, height: 864 }, deviceScaleFactor: 1.25, k: 2 },
      { what: '1920 x 1080 at 150 %', viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1.5, k: 2 },
      { what: '3840 x 2160 at 300 %', viewport: { width: 1280, height: 720 }, deviceScaleFactor: 3, k: 5 },
      // Too small for the picture in CSS pixels, not in device pixels.
      { what: 'a small window at 300 %', viewport: { width: 600, height: 400 }, deviceScaleFactor: 3, k: 2 },
      { what: 'a phone held upright', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, k: 4, ...phone },
      { what: 'a phone held sideways', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, k: 2, ...phone },
    ];
    // A screenshot in device pixels: playwright's, or, once the test has
    // changed the scale through a DevTools session of its own, that
    // session's (playwright's would put back the scale it opened with).
    const screenshot = async (page, devtools) => decodePng(devtools
      ? Buffer.from((await devtools.send('Page.captureScreenshot')).data, 'base64') : await page.screenshot());
    const shows = async (page, devtools, k, what) => {
      const at = await canvasOnScreen(page);
      const difference = wholeBlocksDifference(await screenshot(page, devtools), await readScreen(page), at, k);
      return check(difference === null, `${what}: ${difference}`);
    };
    for (const { what, k, ...contextOptions } of table) {
      const { page } = await openGame(browser, url, contextOptions);
      await shows(page, null, k, what);
      await closeGame(page, what);
    }

    // 1280 x 720 at 100 %, then at 150 %: from scale 1 to 2. The window
    // keeps its size in CSS pixels, so no resize event comes; the browser
    // tells the page of the change when it next draws, which a screenshot
    // makes it do.
    const { page } = await openGame(browser, url, { viewport: { width: 1280, height: 720 } });
    await shows(page, null, 1, 'at 100 %');
    const devtools = await page.context().newCDPSession(page);
    await devtools.send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 720, deviceScaleFactor: 1.5, mobile: false });
    await screenshot(page, devtools);
    await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().width > 300, null, { timeout: 3000 })
      .catch(() => {});
    await shows(page, devtools, 2, 'after a change to 150 %');
    return page;
  },

  // The touch keys where the thumbs are, none over the picture: under it
  // on a screen held upright, beside it on one held sideways, and on the
  // screen. X, held all through a stroke, is the largest and lowest; Esc,
  // which ends the shift, is the farthest from it. The picture is as large
  // as the keys leave room for (k device pixels a picture pixel).
  async touch_keys(browser, { url }) {
    const touch = { isMobile: true, hasTouch: true };
    const table = [
      { what: 'a phone held upright', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, side: 'under', k: 4 },
      { what: 'a phone held sideways', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, side: 'beside', k: 2 },
      { what: 'a small phone upright', viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, side: 'under', k: 2 },
      { what: 'a small phone sideways', viewport: { width: 568, height: 320 }, deviceScaleFactor: 2, side: 'beside', k: 1 },
      { what: 'a tablet held sideways', viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, side: 'beside', k: 3 },
    ];
    const placed = async (page, { what, side, k, ...contextOptions }) => {
      const { width, height } = contextOptions.viewport;
      const [picture, keys] = await page.evaluate(() => {
        const box = (e) => {
          const r = e.getBoundingClientRect();
          return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, name: e.dataset.key };
        };
        return [box(document.getElementById('screen')), [...document.querySelectorAll('#keys .key')].map(box)];
      });
      const scale = ((picture.right - picture.left) * contextOptions.deviceScaleFactor) / 256;
      check(Math.abs(scale - k) < 0.01, `${what}: the picture at ${scale} device pixels a pixel, not ${k}`);
      const area = (b) => (b.right - b.left) * (b.bottom - b.top);
      const centre = (b) => ({ x: (b.left + b.right) / 2, y: (b.top + b.bottom) / 2 });
      const apart = (a, b) => Math.hypot(centre(a).x - centre(b).x, centre(a).y - centre(b).y);
      const x = keys.find((b) => b.name === 'x');
      const escape = keys.find((b) => b.name === 'escape');
      if (!check(keys.length === 4 && x && escape && area(x) > 0, `${what}: the keys are ${JSON.stringify(keys)}`)) return;
      // The page's order, which Tab and a screen reader follow, is the
      // order the keys read on screen: row by row, left to right.
      const reading = [...keys].sort((a, b) => (Math.abs(a.top - b.top) > 1 ? a.top - b.top : a.left - b.left));
      check(reading.map((b) => b.name).join() === keys.map((b) => b.name).join(),
        `${what}: the keys read ${reading.map((b) => b.name)} on screen, ${keys.map((b) => b.name)} in the page`);
      for (const key of keys) {
        const where = `${what}: the key ${key.name} at ${JSON.stringify(key)}, the picture at ${JSON.stringify(picture)}`;
        check(key.left >= 0 && key.top >= 0 && key.right <= width && key.bottom <= height, `${where} is off the screen`);
        // A fingertip's size.
        check(key.right - key.left >= 48 && key.bottom - key.top >= 48, `${where} is smaller than 48 x 48`);
        check(side === 'under' ? key.top >= picture.bottom : key.left >= picture.right, `${where} is not ${side} the picture`);
        if (key === x) continue;
        check(area(x) > area(key), `${what}: ${key.name} is as large as X`);
        check(x.bottom >= key.bottom, `${what}: ${key.name} lies lower than X`);
        if (key !== escape) check(apart(escape, x) > apart(key, x), `${what}: ${key.name} lies farther from X than Esc`);
      }
    };
    for (const c of table) {
      const { viewport, deviceScaleFactor } = c;
      const { page } = await openGame(browser, url, { viewport, deviceScaleFactor, ...touch });
      await placed(page, c);
      await closeGame(page, c.what);
    }
  },

  // Space opens the shop, the handle follows the pointer anywhere on the
  // page at scale 2, the game's keys reach no browser default, Esc returns.
  async shift(browser, { url }) {
    const { page, player, title } = await openGame(browser, url, { viewport: { width: 800, height: 900 } });
    await page.evaluate(() => {
      window.seenKeys = [];
      for (const type of ['keydown', 'keyup']) {
        window.addEventListener(type, (e) => window.seenKeys.push({ type, key: e.key, prevented: e.defaultPrevented }));
      }
    });
    await page.keyboard.press('Space');
    await player.waitForScreen(playField, 'the play field after Space');
    need((await player.geometry()).scale === 2, 'not at scale 2');
    const rows = [
      { row: 250, handle: 250 },
      { row: handleTop, handle: handleTop },
      { row: handleBottom, handle: handleBottom },
      { row: 100, handle: handleTop },  // above the reach
      { row: 410, handle: handleBottom },  // below it
      { row: 5, handle: handleTop },
    ];
    for (const { row, handle } of rows) {
      await player.pointerTo(row);
      await player.waitForScreen((s) => airColumnTop(s) === handle, `the handle at ${handle} for the pointer at ${row}`);
    }
    await page.keyboard.press('x');
    await page.keyboard.press('z');
    await page.keyboard.press('Shift+Z');
    await page.keyboard.press('a');  // not the game's: the browser keeps it
    await page.keyboard.press('Escape');
    const all = await titles();
    await player.waitForScreen((s) => sameImage(s, all[title]), 'the same title again after Esc');
    const seen = await page.evaluate(() => window.seenKeys);
    for (const key of [' ', 'x', 'z', 'Z', 'Escape']) {
      const events = seen.filter((e) => e.key === key);
      check(events.length >= 2 && events.every((e) => e.prevented), `${key}: ${JSON.stringify(events)}`);
    }
    check(seen.filter((e) => e.key === 'a').every((e) => !e.prevented), 'a key the game ignores lost its default');
    check((await page.evaluate(() => [window.scrollX, window.scrollY].join())) === '0,0', 'the page scrolled');
    return page;
  },

  // A shift played with a gamepad alone (gamepad_play.mjs).
  async gamepad(browser, { url }) {
    const { page, player, title } = await openGame(browser, url, { viewport: { width: 800, height: 900 } }, padStub);
    await playWithPad(page, player, title);
    return page;
  },

  // The handle under the pointer: each picture row owns exactly `scale`
  // device rows at a whole scale, every one of them pointed at for odd
  // picture rows, and rows are floored where the picture is shrunk to fit.
  // Each pointer row is met with a different handle row than the one
  // before, so that each is seen to be read.

  async pointer(browser, { url }) {
    const table = [
      { width: 800, height: 900, scale: 2,
        rows: [[402, 201], [404, 202], [403, 201], [406, 203], [405, 202], [407, 203], [602, 301], [600, 300],
          [603, 301], [601, 300]] },
      { width: 1400, height: 1300, scale: 3,
        rows: [[603, 201], [606, 202], [605, 201], [609, 203], [608, 202], [611, 203], [604, 201], [903, 301],
          [902, 300], [905, 301]] },
      // 424 picture rows in 400 device rows: row = floor(offset * 424 / 400).
      { width: 300, height: 400, scale: 400 / 424, rows: [[193, 204], [190, 201], [195, 206]] },
    ];
    const { page, player } = await openGame(browser, url, { viewport: { width: table[0].width, height: table[0].height } });
    await page.keyboard.press('Space');
    await player.waitForScreen(playField, 'the play field after Space');
    for (const c of table) {
      await page.setViewportSize({ width: c.width, height: c.height });
      await page.waitForTimeout(50);
      need(Math.abs((await player.geometry()).scale - c.scale) < 1e-4, `not at scale ${c.scale} in ${c.width}x${c.height}`);
      for (const [offset, handle] of c.rows) {
        await player.pointerBelowTop(offset);
        await player.waitForScreen((s) => airColumnTop(s) === handle,
          `the handle at ${handle} for the pointer ${offset} device rows down at scale ${c.scale.toFixed(3)}`, 3000);
      }
    }
    await page.keyboard.press('Escape');
    await freshTitle(player);
    return page;
  },

  // The audio rests but for the beeps: the context the first key makes
  // rests while the title waits, and after the tone of a hand-back by Z,
  // and after that of a burst's hand-back, which no key leads to, it is
  // suspended again. Both tones are played.
  async beeps(browser, { url }) {
    const { page, player } = await openGame(browser, url, {}, listenToTones);
    await page.keyboard.press('x');
    await page.waitForTimeout(400);
    check((await page.evaluate(() => window.audioStates())).join() === 'suspended',
      `the title waits with the audio ${await page.evaluate(() => window.audioStates())}`);
    await player.pointerTo(handleBottom);
    await page.keyboard.press('Space');
    const atPump = () => player.waitForScreen((s) => tyreKindAtPump(s) !== undefined, 'a customer at the pump');
    const served = async (act, what) => {
      const before = await readScreen(page);
      await act();
      await player.waitForScreen((s) => !sameRegion(s, before, region.countDigits), `the count changed after ${what}`);
      await page.waitForTimeout(400);
    };

    await atPump();
    await served(() => page.keyboard.press('z'), 'Z');
    check((await page.evaluate(() => window.tones.length)) === 1, 'Z handed back without a tone');
    check((await page.evaluate(() => window.audioStates())).join() === 'suspended',
      `after the tone of Z the audio is ${await page.evaluate(() => window.audioStates())}`);

    // Three full strokes are 633 pixels of air: the tyre bursts on the third.
    await atPump();
    await served(async () => {
      for (let stroke = 1; stroke <= 3; ++stroke) {
        await player.pointerTo(handleTop);
        await player.frames(2);
        await page.keyboard.down('x');
        await player.frames(2);
        await player.pointerTo(handleBottom);
        if (stroke === 3) return;  // X stays down until the burst shows
        await player.waitForScreen((s) => gaugeBarTop(s) === gaugeFloor - 42 * stroke, `stroke ${stroke}`);
        await page.keyboard.up('x');
      }
    }, 'a burst');
    await page.keyboard.up('x');
    const tones = await page.evaluate(() => window.tones);
    check(tones.length === 2 && tones.every((t) => t.hz === 880), `the tones played: ${JSON.stringify(tones)}`);
    check((await page.evaluate(() => window.audioStates())).join() === 'suspended',
      `after the tone of a burst the audio is ${await page.evaluate(() => window.audioStates())}`);
    return page;
  },

  // Focus lost between a tap of X or Z and the next frame: the tap is
  // forgotten, as on the desktop. With the focus kept, the tap counts: Z
  // hands the bicycle back, X grips the handle (its arrow shows).
  async focus(browser, { url }) {
    const { page, player } = await openGame(browser, url);
    const table = [
      { key: 'z', code: 'KeyZ', blur: true, counts: false },
      { key: 'z', code: 'KeyZ', blur: false, counts: true },
      { key: 'x', code: 'KeyX', blur: true, counts: false },
      { key: 'x', code: 'KeyX', blur: false, counts: true },
    ];
    for (const c of table) {
      await page.keyboard.press('Space');
      await player.waitForScreen((s) => tyreKindAtPump(s) !== undefined, 'a customer at the pump');
      const before = await readScreen(page);
      const next = await frameAfter(page, ({ key, code, blur }) => {
        const send = (type) => window.dispatchEvent(new KeyboardEvent(type, { key, code }));
        send('keydown');
        send('keyup');
        if (blur) window.dispatchEvent(new Event('blur'));
      }, c);
      const counted = c.key === 'z' ? !sameRegion(next, before, region.countDigits)
        : anyPixel(next, region.gripArrow, colour.white);
      check(counted === c.counts,
        `a tap of ${c.key.toUpperCase()} ${c.blur ? 'before the focus was lost' : 'with the focus kept'} was ${counted ? '' : 'not '}counted`);
      await page.keyboard.press('Escape');
      await freshTitle(player);
    }

    // Keys held while the focus goes, as a browser reports them: the page
    // sees a key go down and then the blur; a key let go in another window
    // sends the page nothing, one let go back in the page sends its keyup
    // there, after the focus event. Space and Esc act on a keystroke made in
    // the page, held or not while the focus was away, as on the desktop;
    // the blur itself lets go of nothing.
    const held = [
      { name: 'Space held while away and let go here', start: 'title', key: ' ', code: 'Space',
        events: ['keydown', 'blur', 'focus', 'keyup'], acts: true },
      { name: 'Esc held while away and let go here', start: 'shift', key: 'Escape', code: 'Escape',
        events: ['keydown', 'blur', 'focus', 'repeat', 'keyup'], acts: true },
      { name: 'Space let go while away', start: 'title', key: ' ', code: 'Space', events: ['keydown', 'blur'], acts: false },
      { name: 'Esc let go while away', start: 'shift', key: 'Escape', code: 'Escape',
        events: ['keydown', 'blur', 'focus'], acts: false },
      { name: 'Space pressed elsewhere and let go here', start: 'title', key: ' ', code: 'Space',
        events: ['blur', 'focus', 'keyup'], acts: false },
      { name: 'Space pressed elsewhere, repeating here', start: 'title', key: ' ', code: 'Space',
        events: ['blur', 'focus', 'repeat', 'repeat', 'keyup'], acts: false },
      // The closed shop opens again by the same rule.
      { name: 'Space held on the closed shop while away and let go here', start: 'closed', key: ' ', code: 'Space',
        events: ['keydown', 'blur', 'focus', 'keyup'], acts: true },
      { name: 'Space let go while away from the closed shop', start: 'closed', key: ' ', code: 'Space',
        events: ['keydown', 'blur'], acts: false },
      { name: 'Space pressed elsewhere and let go on the closed shop', start: 'closed', key: ' ', code: 'Space',
        events: ['blur', 'focus', 'keyup'], acts: false },
    ];
    const all = await titles();
    const closedShows = () => page.isVisible('#closed');
    for (const c of held) {
      let title;
      if (c.start === 'shift') {
        await page.keyboard.press('Space');
        await player.waitForScreen(playField, `the play field before "${c.name}"`);
      } else if (c.start === 'closed') {
        await page.keyboard.press('Escape');
        await page.waitForSelector('#closed:not([hidden])', { timeout: 6000 });
      } else {
        title = all[await freshTitle(player)];
      }
      const before = await readScreen(page);
      await player.send(c.key, c.code, c.events);
      const acted = {
        shift: (s) => all.some((t) => sameImage(s, t)),
        title: playField,
        closed: (s) => all.some((t) => sameImage(s, t)),
      }[c.start];
      if (c.acts) {
        await player.waitForScreen(acted, `what the key does after "${c.name}"`, 3000);
      } else {
        // The screen goes on as it was: the shift's clock runs on, the title
        // or the closed shop stays.
        const goesOn = {
          shift: (s) => playField(s) && !sameRegion(s, before, region.time),
          title: (s) => sameImage(s, title),
          closed: allBlack,
        }[c.start];
        await player.waitForScreen(goesOn, `the screen going on after "${c.name}"`, 3000);
        await player.frames(3);
        check(!acted(await readScreen(page)) && (c.start !== 'closed' || await closedShows()), `"${c.name}" acted`);
      }
      // Back to the title for the next case.
      if (playField(await readScreen(page))) await page.keyboard.press('Escape');
      if (await closedShows()) await page.keyboard.press('Space');
      await freshTitle(player);
    }

    // X held through a focus loss: the grip lets go with the blur, since
    // the page cannot tell whether the key is still down when the focus
    // comes back; the key's next auto-repeat grips again.
    const gripping = (s) => anyPixel(s, region.gripArrow, colour.white);
    await page.keyboard.press('Space');
    await player.waitForScreen(playField, 'the play field for X held through a focus loss');
    await player.send('x', 'KeyX', ['keydown']);
    await player.waitForScreen(gripping, 'the grip with X held');
    await player.send('x', 'KeyX', ['blur']);
    await player.waitForScreen((s) => !gripping(s), 'the grip let go when the focus went', 2000);
    await player.send('x', 'KeyX', ['focus']);
    await player.frames(3);
    check(!gripping(await readScreen(page)), 'the grip came back with the focus alone');
    await player.send('x', 'KeyX', ['repeat']);
    await player.waitForScreen(gripping, 'the grip again after the auto-repeat of X held through the focus loss', 2000);
    await player.send('x', 'KeyX', ['keyup']);
    await player.waitForScreen((s) => !gripping(s), 'the grip let go with X', 2000);
    await page.keyboard.press('Escape');
    await freshTitle(player);
    return page;
  },

  // A tab whose timers stop (frozen, as a hidden tab may be) picks the
  // shift up again where it was.
  async hidden(browser, { url }) {
    const { page, player } = await openGame(browser, url);
    await page.keyboard.press('Space');
    await player.waitForScreen(playField, 'the play field');
    const devtools = await page.context().newCDPSession(page);
    await devtools.send('Page.setWebLifecycleState', { state: 'frozen' });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await devtools.send('Page.setWebLifecycleState', { state: 'active' });
    await player.frames(2);
    const resumed = await readScreen(page);
    await player.waitForScreen((s) => playField(s) && !sameRegion(s, resumed, region.time), 'the clock going on', 3000);
    await page.keyboard.press('Escape');
    await freshTitle(player);
    return page;
  },

  // The page's alarm, which wakes the game at the end of each frame's
  // wait, rings from a worker and from the page's own timer, whichever is
  // first. With the page's timers held back (as Chromium holds them after
  // a touch) the worker rings; where no worker can be made, or the one made
  // cannot run, the page's timer does. Either way the shift's clock goes on
  // at its pace (a second shown per 15 frames).
  async clock(browser, { url }) {
    const table = [
      { what: "with the page's timers held back 10 s", beforeLoad: () => {
        const set = window.setTimeout;
        window.setTimeout = (call, ms, ...args) => set(call, (ms || 0) + 10000, ...args);
      } },
      { what: 'without workers', beforeLoad: () => {
        delete window.Worker;
      } },
      { what: 'with a worker that cannot run', beforeLoad: () => {
        const Made = window.Worker;
        window.Worker = class extends Made {
          constructor() {
            super(URL.createObjectURL(new Blob(['this is no script'], { type: 'text/javascript' })));
          }
        };
      } },
    ];
    for (const { what, beforeLoad } of table) {
      const { page, player } = await openGame(browser, url, {}, beforeLoad);
      await page.keyboard.press('Space');
      const shown = await player.waitForScreen(playField, `the play field ${what}`);
      await player.waitForScreen((s) => playField(s) && !sameRegion(s, shown, region.time), `the clock going on ${what}`, 2500);
      await closeGame(page, what);
    }
  },

  // On a touch screen that is no phone's: the four keys beside the
  // picture, a drag anywhere (here left of the picture) puts the handle at
  // the finger's row, X stays down while its key is touched, and Esc's key
  // ends the shift.
  async touch(browser, { url }) {
    const { page, player, title } = await openGame(browser, url, { hasTouch: true, viewport: { width: 900, height: 900 } });
    check(await page.isVisible('#keys'), 'no touch keys on a touch screen');
    const devtools = await page.context().newCDPSession(page);
    // touchPoints lists every finger down; the browser works out which changed.
    const touch = (type, touchPoints) => devtools.send('Input.dispatchTouchEvent', { type, touchPoints });
    const key = (name) => touchKeyCentre(page, name);
    const tapKey = async (name) => {
      const { x, y } = await key(name);
      await touch('touchStart', [{ x, y, id: 9 }]);
      await touch('touchEnd', []);
    };
    const g = await player.geometry();
    check(g.left + g.width <= (await key('x')).x, 'the touch keys are not beside the picture');
    const at = (row) => g.top + row * g.scale;

    await tapKey('space');
    await player.waitForScreen(playField, 'the play field after touching Space');
    await touch('touchStart', [{ x: 10, y: at(250), id: 1 }]);
    await player.waitForScreen((s) => airColumnTop(s) === 250, 'the handle at 250 under the finger');
    await touch('touchMove', [{ x: 10, y: at(300), id: 1 }]);
    await player.waitForScreen((s) => airColumnTop(s) === 300, 'the handle at 300 after a drag');
    await touch('touchEnd', []);

    await player.waitForScreen((s) => tyreKindAtPump(s) !== undefined, 'a customer at the pump');
    const x = await key('x');
    await touch('touchStart', [{ x: 10, y: at(handleTop), id: 1 }]);
    await player.frames(3);
    await touch('touchStart', [{ x: 10, y: at(handleTop), id: 1 }, { x: x.x, y: x.y, id: 2 }]);
    await player.frames(3);
    await touch('touchMove', [{ x: 10, y: at(handleBottom), id: 1 }, { x: x.x, y: x.y, id: 2 }]);
    await player.waitForScreen((s) => gaugeBarTop(s) === gaugeFloor - 42, 'the gauge at 42 % with X touched');
    await touch('touchEnd', []);

    await tapKey('escape');
    const all = await titles();
    await player.waitForScreen((s) => sameImage(s, all[title]), 'the title after touching Esc');
    return page;
  },
};

// The touch keys on a phone as assistive technology and a keyboard use
// them, and as a finger does: a click that no touch came before (a screen
// reader's, a switch control's) presses and lets go of its key, and so
// does Enter on the focused key; a tap's own click counts for nothing
// more, so a tap on Esc leaves a shift and does not go on to quit. The
// focused key shows it, and a long press brings up no menu.
cases.touch_clicks = async (browser, { url }) => {
  const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const { page, player, title } = await openGame(browser, url, phone);
  const all = await titles();
  const key = (name) => `.key[data-key="${name}"]`;
  await page.$eval(key('space'), (b) => b.click());
  await player.waitForScreen(playField, 'the play field after a click on Space');

  const devtools = await page.context().newCDPSession(page);
  const escape = await touchKeyCentre(page, 'escape');
  await devtools.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...escape, id: 1 }] });
  await devtools.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await player.waitForScreen((s) => sameImage(s, all[title]), 'the title after a tap on Esc');
  await player.frames(10);
  check(sameImage(await readScreen(page), all[title]) && (await page.isHidden('#closed')),
    'a tap on Esc left the shift and went on to quit');

  await page.$eval(key('space'), (b) => b.click());
  await player.waitForScreen(playField, 'the play field after a second click on Space');
  await page.focus(key('escape'));
  await page.keyboard.press('Enter');
  await player.waitForScreen((s) => sameImage(s, all[title]), 'the title after Enter on the focused Esc');

  // Tab moves on to the next key in reading order, X, which shows a ring
  // that stands out from the keys' white borders.
  await page.keyboard.press('Tab');
  const ring = await page.evaluate(() => {
    const focused = document.activeElement;
    const style = getComputedStyle(focused);
    return { key: focused.dataset.key, style: style.outlineStyle, width: parseFloat(style.outlineWidth),
      colour: style.outlineColor, border: style.borderTopColor };
  });
  check(ring.key === 'x' && ring.style !== 'none' && ring.width >= 3 && ring.colour !== ring.border,
    `the focused key's ring: ${JSON.stringify(ring)}`);

  // The browser's menu comes only where the page lets the contextmenu
  // event through.
  const menus = await page.evaluate(() => ['#screen', '.key[data-key="x"]'].map((selector) => {
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    return { selector, shown: document.querySelector(selector).dispatchEvent(event) };
  }));
  for (const { selector, shown } of menus) check(!shown, `a long press on ${selector} brings up the browser's menu`);
  return page;
};

// A whole shift at real speed: a customer served with one stroke and Z,
// the banner after 900 frames, the title with the new high score; then
// the farewell, the closed shop, and a new run with high score 0. Played
// with keyboard and mouse, and by touch on a phone held upright, where the
// closed shop shows no touch keys. Each leaves the README a picture.
for (const { name, contextOptions, controlsFor, picture } of [
  { name: 'whole_shift', contextOptions: { viewport: { width: 760, height: 900 } }, controlsFor: keyboardControls,
    picture: 'web-page.png' },
  { name: 'whole_shift_touch', controlsFor: touchControls, picture: 'web-phone.png',
    contextOptions: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
]) {
  cases[name] = async (browser, { url }) => {
    const { page, player, title } = await openGame(browser, url, contextOptions, listenToTones);
    await listenToNews(page);
    const controls = await controlsFor(page, player);
    await controls.pointTo(handleBottom);
    await controls.press('Space');
    const opened = Date.now();
    let kind;
    await player.waitForScreen((s) => (kind = tyreKindAtPump(s)) !== undefined, 'a customer at the pump');

    // Grip at the top, push to the bottom: 211 pixels of air, 42 %.
    await controls.pointTo(handleTop);
    await player.frames(3);
    await controls.down('x');
    await player.frames(3);
    await controls.pointTo(handleBottom);
    await player.waitForScreen((s) => gaugeBarTop(s) === gaugeFloor - 42, 'the gauge at 42 % after one stroke');
    // The README's picture of the page: the stroke held, the frame rate counted.
    await player.frames(12);
    if (artifacts) await page.screenshot({ path: path.join(artifacts, picture) });
    await controls.up('x');

    const before = await readScreen(page);
    const sale = await drawScene('sale', title, kind, handleBottom - handleTop);
    const pay = Number(sale.output.trim());
    await controls.press('z');
    await player.waitForScreen((s) => !sameRegion(s, before, region.countDigits), 'the count changed after Z');
    const paid = newsSaid('newsPaid', { count: 1, figure: pay, takings: pay });
    await waitForNews(page, paid, 'the pay of the hand-back');
    // The hand-back's beep: the desktop's tone, 880 Hz for 100 ms.
    const tones = await page.evaluate(() => window.tones);
    check(tones.length === 1 && tones[0].hz === 880 && Math.abs(tones[0].to - tones[0].from - 0.1) < 1e-6,
      `the tones played: ${JSON.stringify(tones)}`);
    await player.waitForScreen((s) => anyPixel(s, region.banner, colour.bannerYellow), 'the closing banner', 70000, 200);
    check(Date.now() - opened > 899 * 66, `the shift took ${Date.now() - opened} ms`);

    await controls.press('Space');
    await player.waitForScreen((s) => sameImage(s, sale.frames.get('sale')),
      `the title with a high score of ${sale.output.trim()}`);
    // Everything the shift's words said, each once.
    const said = [
      newsSaid('newsTitle', { figure: 0 }), newsSaid('newsOpen', { figure: 60 }), paid,
      ...[50, 40, 30, 20, 10].map((figure) => newsSaid('newsTimeLeft', { figure })),
      newsSaid('newsClosingBest', { takings: pay }), newsSaid('newsTitle', { figure: pay }),
    ];
    const heard = await waitForNews(page, said.at(-1), 'the title with the new best');
    check(JSON.stringify([...heard].sort()) === JSON.stringify([...said].sort()),
      `the shift's words were ${JSON.stringify(heard)}, not ${JSON.stringify(said)}`);

    const touch = Boolean(contextOptions.hasTouch);
    check((await page.isVisible('#keys')) === touch, `the touch keys ${touch ? 'do not show' : 'show'} on the title`);
    await controls.press('Escape');
    await page.waitForSelector('#closed:not([hidden])', { timeout: 5000 });
    check(await page.isHidden('#keys'), 'the closed shop shows the touch keys');
    await controls.reopen();
    await freshTitle(player, 'a fresh title with high score 0 after reopening');
    check((await page.isVisible('#keys')) === touch, `the touch keys ${touch ? 'do not show' : 'show'} after reopening`);
    return page;
  };
}

// The farewell, the closed shop in the page's language, and opening again.
for (const { locale, language, reopen } of [
  { locale: 'en-US', language: 'en', reopen: 'Space' },
  { locale: 'ja-JP', language: 'ja', reopen: 'click' },
]) {
  cases[`farewell_${language}`] = async (browser, { url }) => {
    const { page, player } = await openGame(browser, url, { locale });
    const own = words[language];
    check((await page.getAttribute('html', 'lang')) === language, `<html lang> is not ${language}`);
    const japanese = /[\u3040-\u30ff\u4e00-\u9fff]/;
    for (const [name, text] of Object.entries(own)) {
      check(japanese.test(text) === (language === 'ja'), `the ${language} word ${name} is "${text}"`);
    }
    // The words beside the picture speak the page's language too.
    const state = await page.textContent('#game-state');
    const titleWords = own.newsTitle.replace('{figure}', '0');
    check(state === titleWords, `beside the title the page says "${state}", not "${titleWords}"`);
    const labels = await page.$$eval('#keys .key', (all) => Object.fromEntries(all.map((k) => [k.dataset.key, k.querySelector('span').textContent])));
    check([labels.x, labels.z, labels.space, labels.escape].join() === [own.grip, own.handBack, own.open, own.close].join(),
      `the key labels are ${JSON.stringify(labels)}`);

    const released = Date.now();
    await page.keyboard.press('Escape');
    await player.waitForScreen((s) => !allBlack(s) && anyPixel(s, { left: 0, top: 0, right: 95, bottom: 15 }, colour.white) &&
      !playField(s), 'the farewell');
    check((await whichTitle(await readScreen(page))) < 0, 'the title stayed');
    await page.waitForSelector('#closed:not([hidden])', { timeout: 6000 });
    check(Date.now() - released > 2000, `the shop closed ${Date.now() - released} ms after Esc`);
    check(allBlack(await readScreen(page)), 'the picture was not cleared when the shop closed');
    const shown = await page.$$eval('#closed > *', (all) => all.map((p) => p.textContent));
    check(shown.join('|') === [own.closedSign, own.closedLine, own.reopenLine].join('|'), `the closed shop says ${shown}`);

    if (reopen === 'Space') await page.keyboard.press('Space');
    else await page.mouse.click(20, 20);
    await freshTitle(player, `a fresh title after ${reopen}`);
    check(await page.isHidden('#closed'), 'the closed sign stayed');
    return page;
  };
}

// ------------------------------------------------------------------- main

// The page a case returns is the one still open; any other it closed
// itself, after looking at its problems.
const caseName = process.argv[2];
await runOnSite(cases, caseName, `web-page-${caseName}`, launchBrowser, {
  pagesOf: (page) => (page ? [page] : []),
  settle: (page) => page.waitForTimeout(100),
});
