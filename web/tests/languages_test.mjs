// The page in the browser's language: chromium started in German (--lang=de) shows the splash, a button's
// hint, the context menu, the key settings (with the core's button and key names) and the error box in
// German, keys' names left as they are; the first of the browser's languages the page speaks wins, and
// English first keeps English.

import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { centreOf, openPage, play, site, useBrowser } from './harness.mjs';

const empty = mkdtempSync(join(tmpdir(), 'brelko-skin-'));
after(() => rmSync(empty, { recursive: true, force: true }));
const context = useBrowser({ empty }, { language: 'de' });
const windowed = { FullscreenMode: '0' };
// The screenshots, beside the site, to be looked at.
const shots = join(site, '..', 'page-shots');
mkdirSync(shots, { recursive: true });

const text = (page, selector) => page.$eval(selector, (element) => element.textContent.replace(/\s+/g, ' ').trim());

test('with chromium in German the splash, the menu and the key settings speak German', async () => {
  const page = await openPage(context, { storage: windowed });
  await page.waitForSelector('#splash:not([hidden])');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
  assert.equal(await text(page, '#splash .title'), 'Über dieses Spiel...');
  assert.equal(await page.$eval('#splash', (splash) => splash.getAttribute('aria-label')), 'Über dieses Spiel...');
  assert.match(await text(page, '.splash-sound'), /^Soundtreiber:/);
  assert.equal(await text(page, '#splash-play'), 'Spielen');
  assert.equal(await text(page, '.splash-version'), `Version ${await page.evaluate(() => window.brelkoPage.version)} * Final *`);
  assert.deepEqual(await page.$$eval('#splash-sound option', (options) => options.map((option) => option.textContent)),
    ['Ton an', '(kein Ton)']);
  await page.screenshot({ path: join(shots, 'splash-de.png') });
  await play(page, '(no sound)');

  // A button's hint, the core's text with the key's name in it.
  await page.mouse.move(...await centreOf(page, 'btn_game_a_top'));
  await page.waitForFunction(() => document.getElementById('face').title !== '');
  assert.equal(await page.$eval('#face', (face) => face.title),
    "klicken oder '1' drücken startet Spiel A (halten zeigt den Highscore)");
  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  await page.waitForSelector('#menu:not([hidden])');
  assert.equal(await text(page, '#menu [data-command=about]'), 'Info...F1');
  assert.equal(await text(page, '#menu [data-command=keys]'), 'Tastenbelegung');
  assert.equal(await text(page, '#menu [data-command=hiscore]'), 'Highscores zurücksetzen');
  assert.equal(await text(page, '#menu [data-command=pause]'), 'PausePause');
  await page.screenshot({ path: join(shots, 'menu-de.png') });
  await page.click('#menu [data-command=keys]');
  await page.waitForSelector('#keys:not([hidden])');
  assert.equal(await text(page, '#keys .title'), 'Tastenbelegung');
  assert.equal(await text(page, '#keys .heading.left'), 'Hauptfunktionen');
  const rows = await page.$$eval('#keys .key-rows label', (labels) => labels.map((label) => label.textContent));
  assert.deepEqual(rows.slice(3), ['NW (oben links)', 'NE (oben rechts)', 'SW (unten links)', 'SE (unten rechts)']);
  const entries = await page.$eval('.key-rows select', (list) => [...list.options].map((option) => option.textContent));
  assert.deepEqual(entries.slice(-4), ['<ALT>', '<STRG>', '<UMSCHALT>', '<LEERTASTE>']);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('the error box speaks German, the handheld\'s message and the page\'s note on it', async () => {
  const incognito = await context.browser.createBrowserContext();
  const page = await incognito.newPage();
  await page.goto(`${context.url}?skin=empty/`);
  await page.waitForSelector('#error:not([hidden])', { timeout: 10000 });
  assert.match(await text(page, '.error-text'), /^Konfigurationsdatei \(Config\.ini\) nicht gefunden\./);
  assert.match(await text(page, '.error-page'), /^Die Seite konnte die Config\.ini des Skins nicht/);
  assert.equal(await text(page, '.error-ok'), 'OK');
  assert.equal(await page.$eval('#error .close', (close) => close.getAttribute('aria-label')), 'Schließen');
  await incognito.close();
});

test('the first of the browser\'s languages that the page speaks is taken', async () => {
  for (const [languages, lang, play] of [
    [['fr-CA', 'de'], 'fr', 'Jouer'],
    [['pt-BR', 'es-ES', 'de'], 'es', 'Jugar'],
    [['en-GB', 'de'], 'en', 'Play'],
    [['ja'], 'en', 'Play'],
  ]) {
    const page = await openPage(context, {
      storage: windowed,
      beforeLoad: `Object.defineProperty(navigator, 'languages', { get: () => ${JSON.stringify(languages)} });`,
    });
    await page.waitForSelector('#splash:not([hidden])');
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang, languages.join());
    assert.equal(await text(page, '#splash-play'), play, languages.join());
    await page.closeAll();
  }
});
