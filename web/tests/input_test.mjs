// A scripted game controller through the core's mapping table, and sound that waits for the first click.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { centreOf, lcd, openPage, sleep, useBrowser, waitForLcd } from './harness.mjs';

const context = useBrowser();
// The splash skips itself, so the page starts without a click.
const skipped = { FullscreenMode: '0', SplashScreen: '0' };

// The page's navigator.getGamepads gives one scripted pad in the standard layout.
function scriptedPad() {
  const pad = {
    index: 0, id: 'scripted pad', connected: true, mapping: 'standard', timestamp: 0,
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
    axes: [0, 0, 0, 0],
  };
  window.scriptedPad = pad;
  window.padPlugged = true;
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    value: () => (window.padPlugged ? [pad] : []),
  });
}

const setButton = (page, index, pressed) =>
  page.evaluate((index, pressed) => { window.scriptedPad.buttons[index] = { pressed, value: pressed ? 1 : 0 }; }, index, pressed);
const setAxis = (page, index, value) =>
  page.evaluate((index, value) => { window.scriptedPad.axes[index] = value; }, index, value);
const lit = (name) => (s) => s.images.includes(name);
const unlit = (name) => (s) => !s.images.includes(name);

test('a gamepad presses and releases the handheld\'s buttons through the mapping, sticks with their hysteresis', async () => {
  const page = await openPage(context, { storage: { ...skipped, SoundMode: '2' }, beforeLoad: scriptedPad });
  await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
  // Start is Game A: from the start TIME 1, then the game's ready mode.
  await setButton(page, 9, true);
  await waitForLcd(page, lit('btn_game_a_down'));
  await setButton(page, 9, false);
  await waitForLcd(page, (s) => unlit('btn_game_a_down')(s) && lit('im_panel_time_1')(s));
  // The D-pad's up is NW, the top face button NE, the bottom one SE, the left one Time.
  for (const [index, image] of [[12, 'btn_1_nw_down'], [3, 'btn_2_ne_down'], [0, 'btn_4_se_down'], [13, 'btn_3_sw_down'], [2, 'btn_time_down']]) {
    await setButton(page, index, true);
    await waitForLcd(page, lit(image));
    await setButton(page, index, false);
    await waitForLcd(page, unlit(image));
  }
  // The left stick presses NW past half its travel up and lets go only below a third.
  await setAxis(page, 1, -0.45);
  await sleep(60);
  assert.ok(unlit('btn_1_nw_down')(await lcd(page)), 'below half the travel nothing is pressed');
  await setAxis(page, 1, -0.6);
  await waitForLcd(page, lit('btn_1_nw_down'));
  await setAxis(page, 1, -0.4);
  await sleep(60);
  assert.ok(lit('btn_1_nw_down')(await lcd(page)), 'above a third it stays pressed');
  await setAxis(page, 1, -0.3);
  await waitForLcd(page, unlit('btn_1_nw_down'));
  // A pad pulled out lets go of what it held.
  await setAxis(page, 3, 0.7);
  await waitForLcd(page, lit('btn_4_se_down'));
  await page.evaluate(() => { window.padPlugged = false; window.dispatchEvent(new Event('gamepaddisconnected')); });
  await waitForLcd(page, unlit('btn_4_se_down'));
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('nothing sounds before the first click; after it, each play starts a buffer', async () => {
  const page = await openPage(context, { storage: { ...skipped, SoundMode: '0' }, beforeLoad: scriptedPad });
  await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
  const started = () => page.evaluate(() => ({ ...window.brelkoPage.audio.started, context: window.brelkoPage.audio.context !== null }));
  // Game A's ready mode plays Start; the game's ticks play Moveup and Movedown.
  for (let press = 0; press < 2; ++press) {
    await setButton(page, 9, true);
    await waitForLcd(page, lit('btn_game_a_down'));
    await setButton(page, 9, false);
    await waitForLcd(page, unlit('btn_game_a_down'));
  }
  await waitForLcd(page, lit('im_panel_game_a'));
  await sleep(1500);
  assert.deepEqual(await started(), { context: false });

  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y);
  const before = await started();
  await page.waitForFunction((before) => {
    const now = window.brelkoPage.audio.started;
    return (now['Moveup.wav'] ?? 0) + (now['Movedown.wav'] ?? 0) > (before['Moveup.wav'] ?? 0) + (before['Movedown.wav'] ?? 0);
  }, { timeout: 5000 }, before);
  assert.ok((await started()).context);
  await page.closeAll();
});

test('Ctrl+M and the sound menu mute, set the volume of the next plays and switch the output, each kept', async () => {
  // The game goes on behind the menu.
  const page = await openPage(context, { storage: { ...skipped, SoundMode: '0', PauseInBackground: '0' } });
  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y);
  const stored = (name) => page.evaluate((name) => localStorage.getItem(name), name);
  const decoded = () => page.waitForFunction(() => window.brelkoPage.audio.samples.every((sample) => sample === null || sample.buffer));
  // Every tick of a game plays a sound: whether any started over a second and a half.
  const sounded = async () => {
    const count = () => page.evaluate(() => Object.values(window.brelkoPage.audio.started).reduce((a, b) => a + b, 0));
    const before = await count();
    await sleep(1500);
    return (await count()) > before;
  };
  await decoded();
  await page.keyboard.press('1');
  await page.keyboard.press('1');
  await waitForLcd(page, lit('im_panel_game_a'));
  await waitForLcd(page, (s) => s.images.some((name) => name.startsWith('im_item_')), 10000);
  assert.ok(await sounded(), 'the game sounds');

  await page.keyboard.down('Control');
  await page.keyboard.press('m');
  await page.keyboard.up('Control');
  assert.equal(await stored('SoundMuted'), '1');
  assert.ok(!(await sounded()), 'nothing starts while muted');

  const openSoundMenu = async () => {
    await page.mouse.click(x, y, { button: 'right' });
    await page.click('#menu [data-command=sound]');
  };
  await openSoundMenu();
  assert.equal(await page.$eval('#menu [data-command=mute]', (item) => item.getAttribute('aria-checked')), 'true');
  await page.click('#menu [data-command=mute]');
  await openSoundMenu();
  await page.click('#menu [data-volume="35"]');
  assert.deepEqual([await stored('SoundMuted'), await stored('SoundVolume')], ['0', '35']);
  assert.ok(await sounded(), 'sound again once unmuted');
  assert.equal(await page.evaluate(() => window.brelkoPage.audio.lastVolume), 35);

  await openSoundMenu();
  await page.click('#menu [data-output="2"]');
  assert.equal(await stored('SoundMode'), '2');
  assert.ok(!(await sounded()), 'no sound once switched off');
  await openSoundMenu();
  await page.click('#menu [data-output="0"]');
  assert.equal(await stored('SoundMode'), '0');
  await decoded();
  assert.ok(await sounded(), 'sound again once switched back on');
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});
