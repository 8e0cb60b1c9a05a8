// Pause in the page: a hidden tab pauses a running game, a press resumes it; the Pause key and the menu's
// Pause pause and resume; the menu pauses a game when pausing in the background is chosen.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { centreOf, lcd, openPage, play, sleep, useBrowser, waitForLcd } from './harness.mjs';

const context = useBrowser();
const windowed = { FullscreenMode: '0' };

const paused = (page) => page.evaluate(() => window.brelkoPage.core.paused());
// The lit items: a running game moves one row of them every tick.
const items = async (page) => (await lcd(page)).images.filter((name) => name.startsWith('im_item_')).join(' ');

async function startGameA(page) {
  await play(page, '(no sound)');
  await page.keyboard.press('1');
  await page.keyboard.press('1');
  await waitForLcd(page, (s) => s.images.some((name) => name.startsWith('im_item_')), 10000);
}

// The LCD holds still for a second and more, longer than two ticks.
async function holdsStill(page) {
  const before = await items(page);
  await sleep(1200);
  return (await items(page)) === before;
}

test('a hidden tab pauses a running game, which a press resumes', async () => {
  const page = await openPage(context, { storage: windowed });
  await startGameA(page);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.ok(await paused(page));
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.ok(await holdsStill(page), 'the game stays where it was');
  // The indicator blinks while paused.
  await waitForLcd(page, (s) => !s.images.includes('im_panel_game_a'), 2000);
  await page.keyboard.press('l');
  assert.ok(!(await paused(page)));
  assert.ok(!(await holdsStill(page)), 'the game goes on');
  await page.closeAll();
});

test('the Pause key and the menu\'s Pause pause and resume; the menu itself pauses when so chosen', async () => {
  const page = await openPage(context, { storage: windowed });
  await startGameA(page);
  await page.keyboard.press('Pause');
  assert.ok(await paused(page));
  await page.keyboard.press('Pause');
  assert.ok(!(await paused(page)));

  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  assert.ok(await paused(page), 'the open menu pauses the game');
  assert.equal(await page.$eval('#menu [data-command=pause]', (item) => item.getAttribute('aria-checked')), 'false');
  await page.click('#menu [data-command=pauseInBackground]');
  assert.equal(await page.evaluate(() => localStorage.getItem('PauseInBackground')), '0');
  await page.keyboard.press('Pause');
  assert.ok(!(await paused(page)), 'Pause resumes the game the menu paused');

  await page.mouse.click(x, y, { button: 'right' });
  assert.ok(!(await paused(page)), 'not chosen, the menu leaves the game running');
  await page.click('#menu [data-command=pause]');
  assert.ok(await paused(page));
  assert.ok(await holdsStill(page));
  await page.closeAll();
});
