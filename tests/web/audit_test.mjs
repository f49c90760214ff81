// What a screen reader and a keyboard get of the page, as axe-core judges
// it (the tests' npm ci installs it): no violation on the title, during a
// shift (and in Chromium, on a phone, with the touch keys), on the closed
// shop and on the notice of a load that failed.
//
//   node audit_test.mjs ENGINE      (ENGINE: chromium or firefox)
//
// with the environment of player.mjs, POMPEL_NODE_MODULES, and for
// Firefox POMPEL_FIREFOX (engines.mjs).

import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser, openPage } from './browser.mjs';
import { engines } from './engines.mjs';
import { Player, check, freshTitle, need, runOnSite } from './player.mjs';
import { playField } from './screen.mjs';

const axeSource = fs.readFileSync(path.join(process.env.POMPEL_NODE_MODULES || '.', 'node_modules/axe-core/axe.min.js'), 'utf8');

// Chromium behind the calls engines.mjs gives the other two.
async function launchChromium() {
  const browser = await launchBrowser();
  const pages = [];
  return {
    pages,
    async newPage({ width, height, ...more }) {
      pages.push(await openPage(browser, { viewport: { width, height }, ...more }));
      return pages.at(-1);
    },
    close: () => browser.close(),
  };
}
const launchers = { chromium: launchChromium, firefox: engines.firefox };
const engineName = process.argv[2];

// axe-core's violations on the page as it is now, one line each, by every
// rule it has: its experimental ones too (p-as-heading is one).
async function violations(page) {
  await page.evaluate((source) => {
    if (!window.axe) (0, eval)(source);
  }, axeSource);
  return page.evaluate(async () => {
    const rules = Object.fromEntries(window.axe.getRules().map((r) => [r.ruleId, { enabled: true }]));
    return (await window.axe.run(document, { rules })).violations.map((v) =>
      `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

async function audit(page, where) {
  const found = await violations(page);
  check(found.length === 0, `${where}: ${found.join('; ')}`);
}

async function waitFor(page, test, what, timeoutMs = 6000) {
  for (const until = Date.now() + timeoutMs; Date.now() < until; await page.waitForTimeout(50)) {
    if (await page.evaluate(test)) return;
  }
  need(false, `the page never showed ${what}`);
}

const cases = {
  async axe(browser, server) {
    // The failure first: once a page has loaded the game, its worker keeps
    // the module for the pages after it.
    server.break('/pompel.wasm', 'missing');
    const failed = await browser.newPage({ width: 760, height: 900 });
    await failed.goto(server.url);
    await waitFor(failed, () => !document.getElementById('failure').hidden, 'the notice of a failed load');
    await audit(failed, 'on the notice of a failed load');
    // The missing module, which the case took away, is no defect.
    const kept = failed.problems.filter((p) => !/pompel\.wasm|Failed to load resource/.test(p));
    failed.problems.splice(0, failed.problems.length, ...kept);
    server.mend('/pompel.wasm');

    const page = await browser.newPage({ width: 760, height: 900 });
    const player = new Player(page);
    await page.goto(server.url);
    await freshTitle(player, 'either fresh title (high score 0)', 8000);
    await audit(page, 'on the title');
    await page.keyboard.press('Space');
    await player.waitForScreen(playField, 'the play field after Space');
    await audit(page, 'during a shift');
    await page.keyboard.press('Escape');
    await freshTitle(player);
    await page.keyboard.press('Escape');
    await waitFor(page, () => !document.getElementById('closed').hidden, 'the closed shop');
    await audit(page, 'on the closed shop');

    // The touch keys, where the test can make a phone.
    if (engineName !== 'chromium') return;
    const phone = await browser.newPage({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await phone.goto(server.url);
    await freshTitle(new Player(phone));
    await phone.keyboard.press('Space');
    await new Player(phone).waitForScreen(playField, 'the play field on a phone');
    await audit(phone, 'during a shift on a phone');
  },
};

if (!launchers[engineName]) {
  console.error(`no engine ${engineName}; the engines are ${Object.keys(launchers).join(', ')}`);
  process.exit(2);
}
await runOnSite(cases, 'axe', `web-${engineName}-axe`, launchers[engineName], {
  pagesOf: (_, browser) => browser.pages,
  settle: (page) => page.waitForTimeout(100),
});
