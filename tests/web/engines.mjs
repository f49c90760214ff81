// The page in the two other engines players meet, each behind the page
// calls that player.mjs uses (evaluate, waitForTimeout, mouse, keyboard,
// goto, reload, title), with the page's problems in page.problems:
//
// - Firefox ESR (Debian's firefox-esr), headless, driven by puppeteer-core
//   over WebDriver BiDi: its console and uncaught errors are read.
// - WebKitGTK: WebKitWebDriver (Debian's webkit2gtk-driver) and its
//   MiniBrowser on an Xvfb display of its own, driven by selenium-webdriver.
//   This driver refuses BiDi, so the console cannot be read: the case
//   checks instead that the page's own failure notice never shows.
//
// Both are installed by the tests' npm ci, which downloads no browser.
// Each launcher gives { newPage({ width, height }), pages, close() };
// Firefox's also takes a deviceScaleFactor, and its pages take a
// screenshot() in device pixels, as a PNG, and a script to run before the
// page's own, beforeLoad(fn).

import { execFileSync, spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import net from 'node:net';
import path from 'node:path';

const require = createRequire(path.resolve(process.env.POMPEL_NODE_MODULES || '.', 'package.json'));

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---------------------------------------------------------------- Firefox

// puppeteer's BiDi keyboard names Space ' '.
const bidiKey = (key) => (key === 'Space' ? ' ' : key);

async function launchFirefox() {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.POMPEL_FIREFOX || 'firefox-esr',
    headless: true,
  });
  const pages = [];
  return {
    pages,
    async newPage({ width, height, deviceScaleFactor = 1 }) {
      const page = await browser.newPage();
      const problems = [];
      page.on('console', (message) => {
        if (['error', 'warn', 'warning'].includes(message.type())) problems.push(`console ${message.type()}: ${message.text()}`);
      });
      page.on('pageerror', (error) => problems.push(`uncaught: ${error.message || error}`));
      page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
      page.on('response', (response) => {
        if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
      });
      await page.setViewport({ width, height, deviceScaleFactor });
      pages.push({
        problems,
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        title: () => page.title(),
        screenshot: () => page.screenshot(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        // Runs fn in every document the page loads from now on, before
        // the document's own scripts.
        beforeLoad: (fn) => page.evaluateOnNewDocument(fn),
        waitForTimeout: sleep,
        mouse: {
          move: (x, y) => page.mouse.move(x, y),
          click: (x, y) => page.mouse.click(x, y),
        },
        keyboard: {
          press: (key) => page.keyboard.press(bidiKey(key)),
          down: (key) => page.keyboard.down(bidiKey(key)),
          up: (key) => page.keyboard.up(bidiKey(key)),
        },
      });
      return pages.at(-1);
    },
    close: () => browser.close(),
  };
}

// ---------------------------------------------------------------- WebKit

// An X display of its own: Xvfb writes its number once it accepts clients.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let written = '';
    xvfb.stdio[3].on('data', (data) => {
      written += data;
      if (written.includes('\n')) resolve(`:${written.trim()}`);
    });
    xvfb.on('exit', () => reject(new Error('Xvfb ended without a display')));
  });
  return { display, stop: () => xvfb.kill() };
}

async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// Waits until the driver takes connections.
async function reachable(port, timeoutMs) {
  for (const until = Date.now() + timeoutMs; Date.now() < until; await sleep(50)) {
    const ok = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.end();
        resolve(true);
      });
      socket.on('error', () => resolve(false));
    });
    if (ok) return;
  }
  throw new Error(`WebKitWebDriver did not listen on port ${port}`);
}

// WebDriver's keys for the names playwright and puppeteer use.
function webDriverKey(Key, key) {
  return { Space: Key.SPACE, Escape: Key.ESCAPE }[key] || key;
}

async function launchWebKit() {
  const { Builder, Key, Origin } = require('selenium-webdriver');
  const miniBrowser = process.env.POMPEL_MINIBROWSER;
  if (!miniBrowser) throw new Error("POMPEL_MINIBROWSER does not name WebKitGTK's MiniBrowser");
  const x = await startXvfb();
  const port = await freePort();
  // The driver and the browser talk to the session bus if there is one;
  // their chatter about it goes nowhere.
  const driverProcess = spawn('WebKitWebDriver', [`--port=${port}`],
    { stdio: 'ignore', env: { ...process.env, DISPLAY: x.display } });
  const stop = () => {
    driverProcess.kill();
    x.stop();
  };
  let driver;
  try {
    await reachable(port, 10000);
    driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    }).build();
  } catch (error) {
    stop();
    throw error;
  }
  // One window for the session: a page is that window, resized.
  const pages = [];
  const onDisplay = (...args) => execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: x.display } }).toString();
  return {
    pages,
    // The browser's own zoom, a step in: MiniBrowser's Ctrl+plus, typed on
    // its display, as no driver command zooms.
    zoomIn() {
      const window = onDisplay('search', '--onlyvisible', '--class', 'MiniBrowser').trim().split('\n')[0];
      onDisplay('windowfocus', window);
      onDisplay('key', 'ctrl+plus');
    },
    async newPage({ width, height }) {
      // The window is its content and a frame; the frame's height is
      // learnt from a first try. WebKitGTK's window is never narrower than
      // 447 px: the cases read the geometry that came about.
      const window = driver.manage().window();
      await window.setRect({ width, height });
      const frame = height - (await driver.executeScript('return innerHeight'));
      if (frame > 0) await window.setRect({ width, height: height + frame });
      const actions = () => driver.actions({ async: true });
      const at = (x, y) => ({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
      pages.push({
        problems: [],
        goto: (url) => driver.get(url),
        reload: () => driver.navigate().refresh(),
        title: () => driver.getTitle(),
        screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
        async evaluate(fn, arg) {
          const result = await driver.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve().then(() => (${fn.toString()})(arguments[0]))
               .then((value) => done({ value }), (error) => done({ error: String((error && error.stack) || error) }));`,
            arg === undefined ? null : arg);
          if (result.error) throw new Error(`in the page: ${result.error}`);
          return result.value;
        },
        waitForTimeout: sleep,
        mouse: {
          move: (x, y) => actions().move(at(x, y)).perform(),
          click: (x, y) => actions().move(at(x, y)).click().perform(),
        },
        keyboard: {
          press: (key) => actions().keyDown(webDriverKey(Key, key)).keyUp(webDriverKey(Key, key)).perform(),
          down: (key) => actions().keyDown(webDriverKey(Key, key)).perform(),
          up: (key) => actions().keyUp(webDriverKey(Key, key)).perform(),
        },
      });
      return pages.at(-1);
    },
    async close() {
      try {
        await driver.quit();
      } finally {
        stop();
      }
    },
  };
}

export const engines = { firefox: launchFirefox, webkit: launchWebKit };
