// What the page keeps between visits, in local storage under the desktop's names: keys changed in the
// key settings, garbled values, and the splash's choices; and the key settings' duplicates.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { centreOf, lcd, openPage, play, sleep, useBrowser, waitForLcd } from './harness.mjs';

const context = useBrowser();
const windowed = { FullscreenMode: '0' };

async function openKeySettings(page) {
  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  await page.click('#menu [data-command=keys]');
  await page.waitForSelector('#keys:not([hidden])');
}

// Game A from the all-segments start: TIME 1, then the ready mode.
async function readyGameA(page, key) {
  await page.keyboard.press(key);
  await waitForLcd(page, (s) => s.images.includes('im_panel_time_1'));
  await page.keyboard.press(key);
  await waitForLcd(page, (s) => s.images.includes('im_panel_game_a'));
}

test('a key changed in the key settings is used at once and kept across a reload', async () => {
  const page = await openPage(context, { storage: windowed });
  await play(page, '(no sound)');
  await openKeySettings(page);
  // Game A's list is the first; its position 16 is the letter G.
  await page.$eval('.key-rows select', (list) => { list.value = '17'; list.dispatchEvent(new Event('change')); });
  await page.click('#keys-accept');
  await page.waitForSelector('#keys', { hidden: true });
  assert.equal(await page.evaluate(() => localStorage.getItem('Key1')), '17');
  await page.keyboard.press('1');
  await sleep(100);
  assert.equal((await lcd(page)).digits, '8888', 'the old key presses nothing');
  await page.keyboard.press('3');
  await waitForLcd(page, (s) => s.images.includes('im_panel_time_1'));
  await page.keyboard.press('g');
  await waitForLcd(page, (s) => s.images.includes('im_panel_game_a'));

  await page.reload();
  await play(page, '(no sound)');
  await readyGameA(page, 'g');
  await openKeySettings(page);
  assert.equal(await page.$eval('.key-rows select', (list) => list.selectedOptions[0].textContent), 'G');
  await page.keyboard.press('Escape');
  await page.closeAll();
});

test('a key chosen twice marks both buttons and holds Accept back; Esc leaves the keys as they were', async () => {
  const page = await openPage(context, { storage: windowed });
  await play(page, '(no sound)');
  await openKeySettings(page);
  // Game A takes Q, the key of NW.
  await page.$eval('.key-rows select', (list) => { list.value = '27'; list.dispatchEvent(new Event('change')); });
  const marked = await page.$$eval('.key-row label', (labels) => labels.map((label) => label.classList.contains('shared')));
  assert.deepEqual(marked, [true, false, false, true, false, false, false]);
  assert.ok(await page.$eval('#keys-accept', (button) => button.disabled));
  await page.keyboard.press('Enter');
  assert.ok(await page.$eval('#keys', (dialog) => !dialog.hidden), 'Enter does not accept a clash');
  // Behind the dialog the handheld takes no key.
  await page.keyboard.press('Escape');
  await page.waitForSelector('#keys', { hidden: true });
  assert.equal(await page.evaluate(() => localStorage.getItem('Key1')), '2');
  await readyGameA(page, '1');
  await page.closeAll();
});

test('garbled settings take their defaults', async () => {
  const page = await openPage(context, {
    storage: { FullscreenMode: 'sometimes', SplashScreen: 'maybe', SoundMode: '7', Key1: 'G', HiScore1: '12abc' },
  });
  assert.ok(await page.$eval('#splash', (splash) => !splash.hidden), 'the splash shows');
  assert.equal(await page.$eval('#splash-sound', (list) => list.selectedIndex), -1, 'no sound output is chosen');
  assert.ok(await page.$eval('#splash-play', (button) => button.disabled));
  await page.evaluate(() => localStorage.setItem('FullscreenMode', '0'));
  await play(page, '(no sound)');
  const ready = await readyGameA(page, '1').then(() => waitForLcd(page, (s) => s.images.includes('im_panel_game_a')));
  assert.equal(ready.digits, '   0');
  await page.closeAll();
});

test('the splash\'s choices are kept, and a splash switched off with a choice made is skipped', async () => {
  const page = await openPage(context, { storage: windowed });
  await page.waitForSelector('#splash:not([hidden])');
  await page.select('#splash-sound', '2');
  await page.click('#splash-at-start');
  await page.click('#splash-play');
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem('SoundMode'), localStorage.getItem('SplashScreen')]), ['2', '0']);
  await page.reload();
  await page.waitForFunction(() => window.brelkoPage?.face?.shown === true);
  assert.ok(await page.$eval('#splash', (splash) => splash.hidden), 'the splash is skipped');
  await readyGameA(page, '1');
  await page.closeAll();
});
