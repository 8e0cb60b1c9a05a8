// The side windows in the page: the context menu by right click and by long press, the about card, the
// manual's pages, the text viewer, resetting the high scores, and the browser's full screen.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { centreOf, lcd, openPage, play, sleep, useBrowser, waitForLcd } from './harness.mjs';

const context = useBrowser();
const windowed = { FullscreenMode: '0' };

const shown = (page, selector) => page.$eval(selector, (element) => !element.hidden);

async function waitShown(page, selector, visible) {
  await page.waitForFunction((selector, visible) => document.querySelector(selector).hidden !== visible,
    { timeout: 20000 }, selector, visible);
}

// Waits until the browser's full screen is `on` or off and the handheld has been laid out for it: the
// page lays the face out only once the full-screen pictures are loaded, after the browser's switch.
async function waitFullscreen(page, on) {
  await page.waitForFunction((on) => {
    const width = document.getElementById('face').width;
    return (document.fullscreenElement !== null) === on && window.brelkoPage.face.fullscreen === on &&
      (on ? width > 562 : width === 562);
  }, { timeout: 20000 }, on);
}

test('the context menu opens by right click and by a long press, and closes by Esc or a click beside it', async () => {
  const page = await openPage(context, { storage: windowed, viewport: { width: 1000, height: 700, hasTouch: true } });
  await play(page, '(no sound)');
  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  await waitShown(page, '#menu', true);
  // The desktop's commands but the two a page has no use for: editing Config.ini and Exit.
  assert.deepEqual(await page.$$eval('#menu > button', (items) => items.map((item) => item.dataset.command)),
    ['about', 'readme', 'whatsnew', 'manual', 'keys', 'hiscore', 'fullscreen', 'splash', 'pauseInBackground',
      'notices', 'screenshot', 'scores', 'pause', 'display', 'sound']);
  await page.keyboard.press('Escape');
  await waitShown(page, '#menu', false);

  await page.mouse.click(x, y, { button: 'right' });
  await waitShown(page, '#menu', true);
  await page.mouse.click(5, 5);
  await waitShown(page, '#menu', false);

  const finger = await page.touchscreen.touchStart(x, y);
  await sleep(800);
  await finger.end();
  await waitShown(page, '#menu', true);
  await page.keyboard.press('Escape');
  await waitShown(page, '#menu', false);
  await page.closeAll();
});

test('the about card opens by F1 and by the menu, and Esc closes it', async () => {
  const page = await openPage(context, { storage: windowed });
  await play(page, '(no sound)');
  await page.keyboard.press('F1');
  await waitShown(page, '#about', true);
  assert.match(await page.$eval('#about', (card) => card.textContent), /The Brelko team/);
  await page.keyboard.press('Escape');
  await waitShown(page, '#about', false);
  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  await page.click('#menu [data-command=about]');
  await waitShown(page, '#about', true);
  await page.keyboard.press('Escape');
  await waitShown(page, '#about', false);
  // The keys reach the handheld again.
  await page.keyboard.press('3');
  await waitForLcd(page, (s) => s.images.includes('im_panel_time_1'));
  await page.closeAll();
});

test('the manual turns its pages by keys and arrows and stops at both ends', async () => {
  const page = await openPage(context, { storage: windowed });
  await play(page, '(no sound)');
  const pageShown = () => page.$eval('#manual-page', (canvas) => Number(canvas.dataset.page));
  const pixels = () => page.$eval('#manual-page', (canvas) =>
    Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data).join(','));
  await page.keyboard.press('F4');
  await page.waitForFunction(() => document.querySelector('#manual-page').dataset.page === '1');
  assert.ok(await page.$eval('.manual-previous', (button) => button.hidden));
  const first = await pixels();
  await page.keyboard.press('ArrowRight');
  assert.equal(await pageShown(), 2);
  assert.notEqual(await pixels(), first, 'page 2 is another picture');
  await page.click('.manual-next');
  assert.equal(await pageShown(), 3);
  await page.keyboard.press('ArrowLeft');
  assert.equal(await pageShown(), 2);
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press('ArrowRight');
  }
  assert.equal(await pageShown(), 8);
  assert.ok(await page.$eval('.manual-next', (button) => button.hidden));
  await page.keyboard.press('Escape');
  await waitShown(page, '#manual', false);
  await page.closeAll();
});

test('Readme and Whatsnew show in the text viewer', async () => {
  const page = await openPage(context, { storage: windowed });
  await play(page, '(no sound)');
  for (const [key, name] of [['F2', 'Readme.txt'], ['F3', 'Whatsnew.txt']]) {
    await page.keyboard.press(key);
    await waitShown(page, '#text', true);
    assert.equal(await page.$eval('.text-name', (title) => title.textContent), name);
    assert.ok((await page.$eval('.text-body', (body) => body.textContent)).length > 100, `${name} has its text`);
    await page.keyboard.press('Escape');
    await waitShown(page, '#text', false);
  }
  await page.closeAll();
});

test('Reset Hiscores sets both high scores to 0 and keeps them so', async () => {
  const page = await openPage(context, { storage: { ...windowed, HiScore1: '37', HiScore2: '12' } });
  await play(page, '(no sound)');
  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  await page.click('#menu [data-command=hiscore]');
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem('HiScore1'), localStorage.getItem('HiScore2')]), ['0', '0']);
  await page.keyboard.press('1');
  await page.keyboard.press('1');
  const ready = await waitForLcd(page, (s) => s.images.includes('im_panel_game_a'));
  assert.equal(ready.digits, '   0');
  await page.closeAll();
});

test('full screen comes by F12 and by the menu, lays the handheld out on the screen, and goes', async () => {
  const page = await openPage(context, { storage: windowed, viewport: { width: 1200, height: 800 } });
  await play(page, '(no sound)');
  const state = () => page.evaluate(() => ({
    full: document.fullscreenElement !== null,
    width: document.getElementById('face').width,
    stored: localStorage.getItem('FullscreenMode'),
  }));
  await page.keyboard.press('F12');
  await waitFullscreen(page, true);
  const full = await state();
  assert.equal(full.stored, '1');
  const inFull = await lcd(page);
  assert.ok(inFull.images.includes('btn_game_menu_top'), 'the in-window menu symbol shows');
  assert.ok(inFull.images.includes('im_backdrop'), 'the backdrop shows');
  await page.keyboard.press('F12');
  await waitFullscreen(page, false);
  assert.equal((await state()).stored, '0');

  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  await page.click('#menu [data-command=fullscreen]');
  await waitFullscreen(page, true);
  // The menu symbol at the top-left corner opens the commands.
  const [mx, my] = await centreOf(page, 'btn_game_menu_top');
  await page.mouse.click(mx, my);
  await waitShown(page, '#menu', true);
  assert.equal(await page.$eval('#menu [data-command=fullscreen]', (item) => item.getAttribute('aria-checked')), 'true');
  await page.click('#menu [data-command=fullscreen]');
  await waitFullscreen(page, false);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});
