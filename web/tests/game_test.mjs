// The handheld played in the page: the clock on the browser's local time, Game A with keys and with
// touch, several fingers at once, and a whole game whose high score outlives a reload.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { centreOf, lcd, mode, openPage, play, sleep, useBrowser, waitForLcd } from './harness.mjs';
import { heroAt, playUntil, scoreOf, stations } from './player.mjs';

const context = useBrowser();
const windowed = { FullscreenMode: '0' };
const keyOf = { NW: 'q', NE: 'p', SW: 'a', SE: 'l' };
const imageOf = { GameA: 'btn_game_a_top', NW: 'btn_1_nw_top', NE: 'btn_2_ne_top', SW: 'btn_3_sw_top', SE: 'btn_4_se_top' };

const pressKey = (page) => async (button) => { await page.keyboard.press(keyOf[button]); };

async function tap(page, button) {
  const [x, y] = await centreOf(page, imageOf[button]);
  await page.touchscreen.tap(x, y);
}

// The cells from which an item reaches each station at its row's next advance: row 1 runs from left to
// right, row 2 from right to left.
const arriving = { 14: 13, 17: 16, 24: 25, 27: 28 };

// Moves the hero off any station an item stands at or is about to reach, until the game is over.
async function dodgeUntilOver(page, press) {
  const gameOver = 10;
  const end = Date.now() + 120000;
  const near = (shown, cell) => [cell, arriving[cell]].some((at) => shown.images.includes(`im_item_${at}`));
  while ((await mode(page)) !== gameOver) {
    assert.ok(Date.now() < end, 'the game ended');
    const shown = await lcd(page);
    const hero = heroAt(shown);
    if (hero !== undefined && near(shown, hero)) {
      const free = Object.keys(stations).find((cell) => !near(shown, cell));
      if (free !== undefined) {
        await press(stations[free]);
      }
    }
    await sleep(30);
  }
}

// From the all-segments start the first press of Game A shows TIME 1, the second readies the game.
async function startGameA(page, press) {
  await press();
  await waitForLcd(page, (shown) => shown.images.includes('im_panel_time_1'));
  await press();
  await waitForLcd(page, (shown) => shown.images.includes('im_panel_game_a'));
  await waitForLcd(page, (shown) => shown.images.some((name) => name.startsWith('im_item_')), 10000);
}

test('key 3 shows the browser\'s local time in TIME 1', async () => {
  const page = await openPage(context, { storage: windowed });
  // A zone three quarters of an hour off the hour, so an hour or a minute taken from elsewhere shows.
  await page.emulateTimezone('Asia/Kathmandu');
  await play(page, '(no sound)');
  await page.keyboard.press('3');
  for (let attempt = 0; ; ++attempt) {
    const shown = await waitForLcd(page, (s) => s.images.includes('im_panel_time_1') && s.digits.trim().length >= 3);
    const expected = await page.evaluate(() => {
      const now = new Date();
      const hour = now.getHours() % 12 === 0 ? 12 : now.getHours() % 12;
      return { digits: String(hour).padStart(2, ' ') + String(now.getMinutes()).padStart(2, '0'), pm: now.getHours() >= 12 };
    });
    if (shown.digits === expected.digits || attempt === 2) {
      assert.equal(shown.digits, expected.digits);
      assert.equal(shown.images.includes('im_panel_time_pm'), expected.pm);
      assert.equal(shown.images.includes('im_panel_time_am'), !expected.pm);
      break;
    }
    await sleep(1000); // a minute turned between the two readings
  }
  await page.closeAll();
});

test('Game A played with keys scores', async () => {
  const page = await openPage(context, { storage: windowed });
  await play(page, '(no sound)');
  await startGameA(page, () => page.keyboard.press('1'));
  const shown = await playUntil(page, pressKey(page), (s) => scoreOf(s) >= 2);
  assert.ok(shown.images.includes('im_panel_game_a'));
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('Game A played with touch presses scores', async () => {
  const page = await openPage(context, { storage: windowed, viewport: { width: 844, height: 390, hasTouch: true, isMobile: true } });
  await play(page, '(no sound)');
  await startGameA(page, () => tap(page, 'GameA'));
  await playUntil(page, (button) => tap(page, button), (s) => scoreOf(s) >= 2);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('two fingers hold two buttons, each let go on its own', async () => {
  const page = await openPage(context, { storage: windowed, viewport: { width: 844, height: 390, hasTouch: true, isMobile: true } });
  await play(page, '(no sound)');
  const nw = await page.touchscreen.touchStart(...await centreOf(page, imageOf.NW));
  const se = await page.touchscreen.touchStart(...await centreOf(page, imageOf.SE));
  await waitForLcd(page, (s) => s.images.includes('btn_1_nw_down') && s.images.includes('btn_4_se_down'));
  await nw.end();
  await waitForLcd(page, (s) => !s.images.includes('btn_1_nw_down') && s.images.includes('btn_4_se_down'));
  await se.end();
  await waitForLcd(page, (s) => !s.images.includes('btn_4_se_down'));
  await page.closeAll();
});

test('a game played to its end keeps its high score across a reload, and each sound reaches Web Audio', async () => {
  const page = await openPage(context, { storage: windowed });
  await play(page, 'Sound on');
  await startGameA(page, () => page.keyboard.press('1'));
  const scored = await playUntil(page, pressKey(page), (s) => scoreOf(s) >= 1);
  const score = scoreOf(scored);
  // Then the hero keeps away from every item, so each misses at the first station it reaches, to the
  // game-over display, with the high score stored and every sound played. The clock's return 30 s later
  // is proven by the core's tests on virtual time.
  await dodgeUntilOver(page, pressKey(page));
  const started = await page.evaluate(() => window.brelkoPage.audio.started);
  for (const sample of ['Start.wav', 'Moveup.wav', 'Movedown.wav', 'Got.wav', 'Miss.wav', 'Gameover.wav']) {
    assert.ok(started[sample] > 0, `${sample} started: ${JSON.stringify(started)}`);
  }

  await page.reload();
  await play(page, '(no sound)');
  await page.keyboard.press('1');
  await waitForLcd(page, (s) => s.images.includes('im_panel_time_1'));
  await page.keyboard.down('1');
  const ready = await waitForLcd(page, (s) => s.images.includes('im_panel_game_a'));
  await page.keyboard.up('1');
  assert.ok(scoreOf(ready) >= score, `the high score ${scoreOf(ready)} holds the game's ${score}`);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});
