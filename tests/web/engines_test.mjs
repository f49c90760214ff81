// The page's main cases in Firefox ESR and WebKitGTK (engines.mjs): the
// title's pixels, a shift played with keys and the pointer, and the
// farewell with the shop opened again; in Firefox, whose scale the test
// can set, the picture in whole device pixels. Firefox's console must stay clean;
// WebKitGTK's cannot be read, and there the page's own failure notice must
// never show.
//
//   node engines_test.mjs ENGINE CASE      (ENGINE: firefox or webkit)
//
// with the environment of player.mjs, POMPEL_NODE_MODULES, and
// POMPEL_FIREFOX and POMPEL_MINIBROWSER, the browsers' programs.

import { updateAsHostsDo } from './builds.mjs';
import { engines } from './engines.mjs';
import { padStub, playWithPad } from './gamepad_play.mjs';
import { decodePng } from './png.mjs';
import {
  Player, caption, check, freshTitle, need, runOnSite, titles, whichTitle, words,
} from './player.mjs';
import {
  airColumnTop, allBlack, anyPixel, canvasOnScreen, colour, gaugeBarTop, gaugeFloor, handleBottom, handleTop, playField,
  readScreen, region, sameImage, sameRegion, tyreKindAtPump, wholeBlocksDifference,
} from './screen.mjs';

// The page has loaded the game: no failure notice, no loading sign.
async function checkLoaded(page, when) {
  const notice = await page.evaluate(() => ({
    failure: !document.getElementById('failure').hidden,
    loading: document.documentElement.classList.contains('loading'),
  }));
  check(!notice.failure && !notice.loading, `${when} the page's notice shows: ${JSON.stringify(notice)}`);
}

// A page of the site, at 760 x 900 (the picture at scale 2) unless `view`
// says otherwise, showing either fresh title; `title` is its index in
// titles().
async function openGame(browser, url, view = { width: 760, height: 900 }, beforeLoad = undefined) {
  const page = await browser.newPage(view);
  if (beforeLoad) await page.beforeLoad(beforeLoad);
  const player = new Player(page);
  await page.goto(url);
  const title = await freshTitle(player, 'either fresh title (high score 0)', 8000);
  await checkLoaded(page, 'on the title');
  return { page, player, title };
}

const closedShown = (page) => page.evaluate(() => !document.getElementById('closed').hidden);

const cases = {
  // The title, pixel for pixel the one the game draws, in the one canvas.
  async title(browser, { url }) {
    const { page } = await openGame(browser, url);
    check((await page.title()) === caption, `the page's title is "${await page.title()}"`);
    const canvases = await page.evaluate(() => [...document.querySelectorAll('canvas')].map((c) => `${c.id} ${c.width}x${c.height}`));
    check(canvases.join() === 'screen 256x424', `the canvases are ${canvases}`);
    const g = await new Player(page).geometry();
    check(Number.isInteger(g.scale) && g.scale >= 1, `the picture is at scale ${g.scale}`);
    // The heading names the game once the first picture is shown.
    const heading = () => page.evaluate(() => document.querySelector('h1').textContent);
    for (let tries = 0; tries < 100 && (await heading()) !== caption; ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    check((await heading()) === caption, `the heading is "${await heading()}"`);
  },

  // Space opens the shop; the handle follows the pointer, clamped to its
  // reach; a stroke with X held blows air in; Z hands the bicycle back
  // (with the sale counted); Esc returns to the same title.
  async shift(browser, { url }) {
    const { page, player, title } = await openGame(browser, url);
    await page.keyboard.press('Space');
    await player.waitForScreen(playField, 'the play field after Space');
    for (const { row, handle } of [
      { row: 250, handle: 250 },
      { row: handleTop, handle: handleTop },
      { row: handleBottom, handle: handleBottom },
      { row: 100, handle: handleTop },  // above the reach
      { row: 410, handle: handleBottom },  // below it
    ]) {
      await player.pointerTo(row);
      await player.waitForScreen((s) => airColumnTop(s) === handle, `the handle at ${handle} for the pointer at ${row}`);
    }

    await player.waitForScreen((s) => tyreKindAtPump(s) !== undefined, 'a customer at the pump');
    await player.pointerTo(handleTop);
    await player.frames(3);
    await page.keyboard.down('x');
    await player.frames(3);
    await player.pointerTo(handleBottom);
    // 211 pixels of air are 42 %.
    await player.waitForScreen((s) => gaugeBarTop(s) === gaugeFloor - 42, 'the gauge at 42 % after one stroke');
    await page.keyboard.up('x');
    const before = await readScreen(page);
    await page.keyboard.press('z');
    await player.waitForScreen((s) => !sameRegion(s, before, region.countDigits), 'the count changed after Z');
    // The words beside the picture tell the hand-back's pay.
    const paid = new RegExp(`^${words.en.newsPaid.replace(/[.]/g, '\\.').replace(/\{\w+\}/g, '-?\\d+')}$`);
    let said = '';
    for (const until = Date.now() + 3000; !paid.test(said) && Date.now() < until; await page.waitForTimeout(50)) {
      said = await page.evaluate(() => document.getElementById('game-state').textContent);
    }
    check(paid.test(said) && said.startsWith('1 '), `after the hand-back the page says "${said}"`);

    await page.keyboard.press('Escape');
    const all = await titles();
    await player.waitForScreen((s) => sameImage(s, all[title]), 'the same title again after Esc');
  },

  // A shift played with a gamepad alone (gamepad_play.mjs). Firefox's
  // case alone: WebKitWebDriver cannot run a script before the page's.
  async gamepad(browser, { url }) {
    const { page, player, title } = await openGame(browser, url, undefined, padStub);
    await playWithPad(page, player, title);
  },

  // At 125 %, 150 % and 300 %, a screenshot in device pixels is the canvas
  // with each pixel a whole block of k x k screen pixels.
  async device_pixels(browser, { url }) {
    for (const { width, height, deviceScaleFactor, k } of [
      { width: 1536, height: 864, deviceScaleFactor: 1.25, k: 2 },
      { width: 1280, height: 720, deviceScaleFactor: 1.5, k: 2 },
      { width: 1280, height: 720, deviceScaleFactor: 3, k: 5 },
    ]) {
      const { page } = await openGame(browser, url, { width, height, deviceScaleFactor });
      const difference = wholeBlocksDifference(decodePng(await page.screenshot()), await readScreen(page),
        await canvasOnScreen(page), k);
      check(difference === null, `${width} x ${height} at ${deviceScaleFactor * 100} %: ${difference}`);
    }
  },

  // The browser's zoom, which WebKitGTK keeps from the device pixels to
  // the CSS pixel: at 100 % and after a step in to 120 %, a screenshot in
  // device pixels (here the window's) is the canvas with each pixel a whole
  // block of k x k of them.
  async zoom(browser, { url }) {
    const { page } = await openGame(browser, url, { width: 800, height: 900 });
    for (const zoom of [1, 1.2]) {
      if (zoom > 1) {
        const before = await page.evaluate(() => visualViewport.width);
        browser.zoomIn();
        for (const until = Date.now() + 3000; Date.now() < until; await page.waitForTimeout(50)) {
          if ((await page.evaluate(() => visualViewport.width)) < before) break;
        }
        await page.waitForTimeout(300);
      }
      // WebKit's screenshot may show the page as it was painted a moment
      // before the canvas's last picture: it is taken again for a while.
      let at;
      let k;
      let difference;
      for (const until = Date.now() + 3000; ; await page.waitForTimeout(100)) {
        const shot = decodePng(await page.screenshot());
        // The device pixels to the CSS pixel as the screenshot measures them.
        at = await page.evaluate((shotWidth) => {
          const r = document.getElementById('screen').getBoundingClientRect();
          const ratio = shotWidth / visualViewport.width;
          return { ratio, left: r.left * ratio, top: r.top * ratio, width: r.width * ratio, height: r.height * ratio };
        }, shot.width);
        k = Math.round(at.width / 256);
        difference = wholeBlocksDifference(shot, await readScreen(page), at, k);
        if (difference === null || Date.now() > until) break;
      }
      check(Math.abs(at.ratio - zoom) < 0.01, `at ${zoom * 100} % the CSS pixel is ${at.ratio} device pixels`);
      check(k >= 2 && difference === null, `at ${Math.round(zoom * 100)} %, ${k} device pixels a pixel: ${difference}`);
    }
  },

  // Esc on the title: the farewell, then the closed shop; a click opens it
  // again, and after a second farewell Space does.
  async farewell(browser, { url }) {
    const { page, player } = await openGame(browser, url);
    for (const reopen of ['click', 'Space']) {
      const released = Date.now();
      await page.keyboard.press('Escape');
      await player.waitForScreen((s) => !allBlack(s) && anyPixel(s, { left: 0, top: 0, right: 95, bottom: 15 }, colour.white) &&
        !playField(s), 'the farewell');
      check((await whichTitle(await readScreen(page))) < 0, 'the title stayed');
      for (const until = Date.now() + 6000; !(await closedShown(page)) && Date.now() < until;) await page.waitForTimeout(50);
      need(await closedShown(page), 'the shop never closed');
      check(Date.now() - released > 2000, `the shop closed ${Date.now() - released} ms after Esc`);
      check(allBlack(await readScreen(page)), 'the picture was not cleared when the shop closed');
      const shown = await page.evaluate(() => [...document.querySelectorAll('#closed > *')].map((p) => p.textContent));
      check(shown.join('|') === [words.en.closedSign, words.en.closedLine, words.en.reopenLine].join('|'),
        `the closed shop says ${shown}`);
      if (reopen === 'Space') await page.keyboard.press('Space');
      else await page.mouse.click(20, 20);
      await freshTitle(player, `a fresh title after ${reopen}`);
      check(!(await closedShown(page)), 'the closed sign stayed');
    }
  },

  // A new build put where the old one was, on a host that sends no
  // Cache-Control: every load runs one build whole, and soon the new one.
  async update(browser, server) {
    const page = await browser.newPage({ width: 760, height: 900 });
    await updateAsHostsDo(page, server, (p) => freshTitle(new Player(p), 'either fresh title', 8000));
  },
};

// ------------------------------------------------------------------- main

const [engineName, caseName] = process.argv.slice(2);
if (!engines[engineName]) {
  console.error(`no engine ${engineName}; the engines are ${Object.keys(engines).join(', ')}`);
  process.exit(2);
}
await runOnSite(cases, caseName, `web-${engineName}-${caseName}`, engines[engineName], {
  pagesOf: (_, browser) => browser.pages,
  async settle(page, problems) {
    await page.waitForTimeout(100);
    await checkLoaded(page, 'at the end').catch((error) => problems.push(`the page at the end: ${error.message}`));
  },
});
