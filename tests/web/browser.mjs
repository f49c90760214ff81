// The system's Chromium, headless, driven through the DevTools protocol by
// playwright-core (installed by the tests' npm ci; it downloads no browser).
// Every page it opens keeps its console errors, uncaught errors and failed
// or refused requests, each of which is a defect.

import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(path.resolve(process.env.POMPEL_NODE_MODULES || '.', 'package.json'));
const { chromium } = require('playwright-core');

// chromium as found on PATH, as Debian installs it.
export function findChromium() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not here
    }
  }
  throw new Error('chromium is not on PATH; scripts/install-deps.sh --test installs it');
}

// A name for this machine under which the site is not a secure context:
// plain http on a host other than localhost.
export const insecureHost = 'pompel.test';

export async function launchBrowser() {
  // Chromium's sandbox cannot start as root, which CI containers often are.
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [...(asRoot ? ['--no-sandbox'] : []), `--host-resolver-rules=MAP ${insecureHost} 127.0.0.1`],
  });
}

// A page of a new context (options as playwright's newContext) whose
// problems (console errors and warnings, uncaught errors, failed requests) are listed in page.problems.
export async function openPage(browser, contextOptions = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, ...contextOptions });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(`console ${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  page.problems = problems;
  return page;
}
