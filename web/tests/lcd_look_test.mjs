// The LCD's look in the page, the clock showing: by default an unlit item segment shows only the skin's
// picture and the colon blinks between two pictures; faint and visible unlit segments darken the item,
// the shadow darkens the strip beside the last digit, the response catches the colon between its
// pictures; the menu's Display rows check the stored look and store a new one, drawn at once.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { centreOf, openPage, play, sleep, useBrowser } from './harness.mjs';

const context = useBrowser();
const windowed = { FullscreenMode: '0' };

// The mean darkness 0..255 of an image's rectangle of the canvas, or of a rectangle of the skin's pixels.
function darkness(page, rect) {
  return page.evaluate((rect) => {
    const face = window.brelkoPage.face;
    const [left, top, width, height] = rect.map((side) => side * face.density);
    const pixels = face.context.getImageData(left, top, width, height).data;
    let total = 0;
    for (let p = 0; p < pixels.length; p += 4) {
      total += 765 - pixels[p] - pixels[p + 1] - pixels[p + 2];
    }
    return total / (3 * pixels.length / 4);
  }, rect);
}

const imageRect = (page, name) => page.evaluate((name) => window.brelkoPage.core.imageRect(name), name);

// The page with the look stored, played without sound, the TIME button pressed so that the clock shows.
async function clock(storage) {
  const page = await openPage(context, { storage: { ...windowed, ...storage } });
  await play(page, '(no sound)');
  await page.keyboard.press('Digit3');
  // TIME 1.
  await page.waitForFunction(() => window.brelkoPage.core.mode() === 1, { timeout: 5000 });
  await sleep(300);
  return page;
}

// The colon's darkness at every animation frame for a while: how many frames lie clearly between its
// two pictures, and its range.
function colonFrames(page, rect) {
  return page.evaluate((rect) => new Promise((resolve) => {
    const face = window.brelkoPage.face;
    const [left, top, width, height] = rect.map((side) => side * face.density);
    const levels = [];
    const end = performance.now() + 2500;
    const look = () => {
      const pixels = face.context.getImageData(left, top, width, height).data;
      let total = 0;
      for (let p = 0; p < pixels.length; p += 4) {
        total += 765 - pixels[p] - pixels[p + 1] - pixels[p + 2];
      }
      levels.push(total / (3 * pixels.length / 4));
      if (performance.now() < end) {
        requestAnimationFrame(look);
        return;
      }
      const low = Math.min(...levels);
      const high = Math.max(...levels);
      const margin = (high - low) * 0.15;
      resolve({ between: levels.filter((level) => level > low + margin && level < high - margin).length, range: high - low });
    };
    requestAnimationFrame(look);
  }), rect);
}

test('each look darkens what it should and the default draws the skin as it is', async () => {
  const readings = {};
  for (const [name, storage] of [['default', {}], ['faint', { LcdUnlitSegments: '1' }],
    ['visible', { LcdUnlitSegments: '2' }], ['shadow', { LcdSegmentShadow: '1' }],
    ['response', { LcdSegmentResponse: '1' }]]) {
    const page = await clock(storage);
    const item = await imageRect(page, 'im_item_11');
    const digit = await imageRect(page, 'im_panel_digit_pos_4');
    readings[name] = {
      item: await darkness(page, item),
      strip: await darkness(page, [digit[0] + digit[2], digit[1] + 2, 2, digit[3]]),
      colon: await colonFrames(page, await imageRect(page, 'im_panel_time_colon')),
    };
    assert.deepEqual(page.errors, []);
    await page.closeAll();
  }
  const { default: plain, faint, visible, shadow, response } = readings;
  assert.ok(plain.item + 1 < faint.item && faint.item + 1 < visible.item,
    `the unlit item is ${plain.item}, ${faint.item} and ${visible.item} dark with none, faint and visible`);
  assert.ok(shadow.strip > plain.strip + 3, `the strip beside the last digit is ${shadow.strip} dark with the shadow, ${plain.strip} without`);
  for (const [name, reading] of [['default', plain], ['shadow', shadow]]) {
    assert.ok(reading.colon.range > 20, `the colon did not blink with the look ${name}`);
    assert.equal(reading.colon.between, 0, `with the look ${name} the colon showed frames between its pictures`);
  }
  assert.ok(response.colon.range > 20, 'the colon did not blink with the response');
  assert.ok(response.colon.between > 0, 'with the response the colon never showed a frame between its pictures');
  assert.ok(Math.abs(response.item - plain.item) < 0.01, `with the response the unlit item is ${response.item} dark, not ${plain.item}`);
});

test('the menu\'s Display rows show the stored look and store the one chosen, drawn at once', async () => {
  const page = await clock({ LcdSegmentShadow: '1' });
  const item = await imageRect(page, 'im_item_11');
  const before = await darkness(page, item);
  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  const checked = () => page.$$eval('#display-menu button', (items) => items.map((item) => item.getAttribute('aria-checked')));
  assert.deepEqual(await checked(), ['true', 'false', 'false', 'true', 'false']);
  await page.click('#menu [data-command=display]');
  await page.click('#menu [data-unlit="2"]');
  assert.equal(await page.evaluate(() => localStorage.getItem('LcdUnlitSegments')), '2');
  await sleep(100);
  assert.ok(await darkness(page, item) > before + 1, 'choosing visible unlit segments did not darken the item');
  await page.mouse.click(x, y, { button: 'right' });
  await page.click('#menu [data-command=display]');
  await page.click('#menu [data-command=response]');
  assert.equal(await page.evaluate(() => localStorage.getItem('LcdSegmentResponse')), '1');
  await page.mouse.click(x, y, { button: 'right' });
  assert.deepEqual(await checked(), ['false', 'false', 'true', 'true', 'true']);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});
