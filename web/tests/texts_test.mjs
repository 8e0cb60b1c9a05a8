// The page's own texts: its Readme and its error boxes speak of the browser, its storage and reloading
// the page; the handheld's messages stand as the desktop shows them, with what they mean in a page; a
// browser that keeps nothing for the page is told of.

import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { openPage, site, useBrowser } from './harness.mjs';

// A skin without its Sound folder, and a folder without any skin.
const silent = mkdtempSync(join(tmpdir(), 'brelko-skin-'));
cpSync(join(site, 'skin'), silent, { recursive: true });
rmSync(join(silent, 'Sound'), { recursive: true });
const empty = mkdtempSync(join(tmpdir(), 'brelko-skin-'));
after(() => {
  rmSync(silent, { recursive: true, force: true });
  rmSync(empty, { recursive: true, force: true });
});

const context = useBrowser({ silent, empty });

async function errorBox(page) {
  await page.waitForSelector('#error:not([hidden])', { timeout: 10000 });
  return page.evaluate(() => ({
    text: document.querySelector('.error-text').textContent,
    page: document.querySelector('.error-page').textContent,
  }));
}

test('the Readme tells of the page, the browser and its storage, not of the desktop program', async () => {
  const page = await openPage(context, { storage: { FullscreenMode: '0', SoundMode: '2', SplashScreen: '0' } });
  await page.keyboard.press('F2');
  await page.waitForSelector('#text:not([hidden])');
  const readme = await page.$eval('.text-body', (body) => body.textContent);
  for (const pageWords of ['in the browser', "browser's storage", 'reload the page', '?skin=', 'long press']) {
    assert.ok(readme.includes(pageWords), `the Readme says "${pageWords}"`);
  }
  for (const desktopWords of ['type "brelko"', '--skin', 'ALSA', 'reinstall', '~/.config', 'terminal']) {
    assert.ok(!readme.includes(desktopWords), `the Readme does not say "${desktopWords}"`);
  }
  assert.ok(readme.split('\n').every((line) => line.length <= 80), 'the Readme keeps to 80 columns');
  await page.closeAll();

  // On a phone its paragraphs wrap at the viewer's width; its headings and tables keep their lines.
  const phone = await openPage(context, { storage: { FullscreenMode: '0', SoundMode: '2', SplashScreen: '0' },
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } });
  await phone.keyboard.press('F2');
  await phone.waitForSelector('#text:not([hidden])');
  const narrow = (await phone.$eval('.text-body', (body) => body.textContent)).split('\n');
  const paragraph = readme.split('\n\n').find((part) => part.startsWith('Brelko is a simulator'));
  assert.ok(narrow.includes(paragraph.replaceAll('\n', ' ')), 'a paragraph stands on one line');
  for (const kept of ['Playing in the browser', '----------------------', '  1  Game A         Q  upper left gate     A  lower left gate']) {
    assert.ok(narrow.includes(kept), `"${kept}" keeps its line`);
  }
  await phone.closeAll();
});

test('the error boxes keep the handheld\'s message and say what to do in a browser', async () => {
  const incognito = await context.browser.createBrowserContext();
  const missing = await incognito.newPage();
  await missing.goto(`${context.url}?skin=empty/`);
  const config = await errorBox(missing);
  assert.match(config.text, /^Configuration file \(Config\.ini\) not found\. Please reinstall the game\./);
  assert.match(config.page, /could not read the skin's Config\.ini.*reload the page/);
  await incognito.close();

  const page = await openPage(context, { storage: { FullscreenMode: '0' }, search: '?skin=silent/' });
  await page.waitForSelector('#splash:not([hidden])');
  await page.select('#splash-sound', '0');
  await page.click('#splash-play');
  const sound = await errorBox(page);
  assert.equal(sound.text, 'Sound folder unproperly installed. Please reinstall the game.');
  assert.match(sound.page, /could not fetch the skin's sounds.*Reload the page.*"\(no sound\)"/);
  await page.click('.error-ok');
  await page.waitForSelector('#ended:not([hidden])');
  // The next visit asks for the sound output again.
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem('SoundMode'), localStorage.getItem('SplashScreen')]), ['-1', '1']);
  await page.closeAll();

  // Ended behind a card, by sound switched on in the menu, a tap on "Start it again" still starts anew.
  const touch = await openPage(context, { storage: { FullscreenMode: '0', SoundMode: '2', SplashScreen: '0' },
    search: '?skin=silent/', viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } });
  await touch.keyboard.press('F1');
  await touch.waitForSelector('#about:not([hidden])');
  await touch.evaluate(() => document.querySelector('#menu [data-output="0"]').click());
  await errorBox(touch);
  await touch.evaluate(() => document.querySelector('.error-ok').click());
  await touch.waitForSelector('#ended:not([hidden])');
  const link = await touch.$eval('#ended a', (a) => {
    const { left, top, width, height } = a.getBoundingClientRect();
    return [left + width / 2, top + height / 2];
  });
  await Promise.all([touch.waitForNavigation(), touch.touchscreen.tap(...link)]);
  await touch.waitForFunction(() => window.brelkoPage?.face?.shown === true);
  await touch.closeAll();
});

test('a browser that keeps nothing for the page is named in a box, and the page plays on', async () => {
  const refuse = () => {
    Storage.prototype.setItem = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  };
  const page = await openPage(context, { beforeLoad: refuse });
  const box = await errorBox(page);
  assert.match(box.text, /does not let the page keep its settings and best scores/);
  assert.ok(await page.$eval('#splash', (splash) => !splash.hidden), 'the splash waits behind the box');
  await page.click('.error-ok');
  await page.select('#splash-sound', '2');
  await page.click('#splash-play');
  await page.waitForSelector('#splash', { hidden: true });
  assert.deepEqual(page.errors, []);
  await page.closeAll();

  const kept = await openPage(context);
  await kept.waitForSelector('#splash:not([hidden])');
  assert.ok(await kept.$eval('#error', (box) => box.hidden), 'a browser that keeps the settings gets no box');
  await kept.closeAll();
});
