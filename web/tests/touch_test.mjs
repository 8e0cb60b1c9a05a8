// The page on phones and tablets, in chromium's touch emulation: the menu by a tap and by a long press
// with no item run, every window closed by its close button, by a tap beside it and by Esc, every
// window inside the viewport, the buttons' touch areas, and the splash's hint where tooltips never show.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage, play, sleep, useBrowser, waitForLcd } from './harness.mjs';

const context = useBrowser();

const phones = [[390, 844], [844, 390], [820, 1180]];
const smallest = [[320, 568], [568, 320]];
const touchScreen = ([width, height]) => ({ width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
// The splash skips itself; a stored high score and settings that a menu item run by mistake would change.
const started = { FullscreenMode: '0', SoundMode: '2', SplashScreen: '0', HiScore1: '42', HiScore2: '7', PauseInBackground: '1' };
const downImages = ['btn_game_a_down', 'btn_game_b_down', 'btn_time_down', 'btn_1_nw_down', 'btn_2_ne_down',
  'btn_3_sw_down', 'btn_4_se_down'];

const shown = (page, selector) => page.$eval(selector, (element) => !element.hidden);

// What running a menu item changes: the windows shown, the stored settings and the browser's full screen.
const effects = (page) => page.evaluate(() => ({
  windows: [...document.querySelectorAll('.window')].filter((element) => !element.hidden).map((element) => element.id),
  stored: Object.fromEntries(Object.entries(localStorage)),
  fullscreen: document.fullscreenElement !== null,
}));

const rectOf = (page, selector) => page.$eval(selector, (element) => {
  const { left, top, width, height } = element.getBoundingClientRect();
  return [left, top, width, height];
});

const insideViewport = (page, [left, top, width, height]) => page.evaluate(([left, top, width, height]) =>
  left >= -0.5 && top >= -0.5 && left + width <= innerWidth + 0.5 && top + height <= innerHeight + 0.5,
[left, top, width, height]);

const centre = ([left, top, width, height]) => [left + width / 2, top + height / 2];

// A point at `y` on no button and no touch area, nearest the middle of the screen's width.
function freePoint(page, y) {
  return page.evaluate((y) => {
    for (let step = 0; step < innerWidth; step += 4) {
      for (const x of [innerWidth / 2 + step, innerWidth / 2 - step]) {
        if (window.brelkoPage.input.targetOf({ clientX: x, clientY: y, pointerType: 'touch' }) === -1) {
          return [x, y];
        }
      }
    }
    return null;
  }, y);
}

async function longPress(page, [x, y]) {
  const finger = await page.touchscreen.touchStart(x, y);
  await sleep(800);
  const held = await page.evaluate(([x, y]) => ({
    open: !document.getElementById('menu').hidden,
    underFinger: document.elementFromPoint(x, y)?.closest('#menu') !== null,
  }), [x, y]);
  await finger.end();
  return held;
}

async function enterFullscreen(page) {
  await page.keyboard.press('F12');
  await page.waitForFunction(() => document.fullscreenElement !== null && window.brelkoPage.face.fullscreen &&
    window.brelkoPage.core.lcd().images.includes('btn_game_menu_top'), { timeout: 20000 });
}

test('a long press at the top, middle and bottom, and a tap on the menu symbol, open the menu and run no item', async () => {
  for (const viewport of phones) {
    const page = await openPage(context, { storage: started, viewport: touchScreen(viewport) });
    for (const full of [false, true]) {
      if (full) {
        await enterFullscreen(page);
      }
      const before = await effects(page);
      for (const share of [0.1, 0.5, 0.9]) {
        const point = await freePoint(page, viewport[1] * share);
        const held = await longPress(page, point);
        assert.ok(held.open, `${viewport} ${full ? 'full screen' : 'windowed'}: a long press at ${point} opens the menu`);
        assert.ok(!held.underFinger, `${viewport}: no item lies under the finger at ${point}`);
        await sleep(300);
        assert.ok(await shown(page, '#menu'), 'the menu stays open once the finger lifts');
        assert.deepEqual(await effects(page), before, `${viewport}: lifting the finger at ${point} runs nothing`);
        assert.ok(await insideViewport(page, await rectOf(page, '#menu')));
        await page.keyboard.press('Escape');
      }
    }
    // In full screen the menu symbol opens the menu with a tap, which stays open; a tap on an item
    // then runs it.
    const before = await effects(page);
    const symbol = await page.evaluate(() => window.brelkoPage.input.touchAreas().drawn[7]);
    await page.touchscreen.tap(...centre(symbol));
    await sleep(400);
    assert.ok(await shown(page, '#menu'), `${viewport}: a tap on the menu symbol leaves the menu open`);
    assert.deepEqual(await effects(page), before, `${viewport}: the tap that opened the menu ran no item`);
    await page.touchscreen.tap(...centre(await rectOf(page, '#menu [data-command=about]')));
    await page.waitForSelector('#about:not([hidden])');
    assert.ok(!(await shown(page, '#menu')));
    assert.deepEqual(page.errors, []);
    await page.closeAll();
  }
});

// Each window with how it opens.
const windows = [
  ['about', (page) => page.keyboard.press('F1')],
  ['manual', async (page) => {
    await page.keyboard.press('F4');
    await page.waitForFunction(() => document.getElementById('manual-page').dataset.page === '1');
  }],
  ['keys', (page) => page.evaluate(() => window.brelkoPage.windows.command('keys'))],
  ['text', (page) => page.keyboard.press('F2')],
  ['error', (page) => page.evaluate(() => window.brelkoPage.windows.error('A message of the handheld.'))],
];

test('every window closes by its close button, by a tap beside it and by Esc, and a tap beside presses nothing', async () => {
  for (const viewport of phones) {
    const page = await openPage(context, { storage: started, viewport: touchScreen(viewport) });
    for (const [id, open] of windows) {
      const where = `${viewport} #${id}`;
      await open(page);
      await page.waitForSelector(`#${id}:not([hidden])`);
      const close = await rectOf(page, `#${id} .close`);
      assert.ok(close[2] >= 44 && close[3] >= 44, `${where}: the close button is ${close[2]} x ${close[3]}`);
      assert.ok(await insideViewport(page, close), `${where}: the close button lies in the viewport`);
      await page.touchscreen.tap(...centre(close));
      await page.waitForSelector(`#${id}`, { hidden: true });

      // Beside the window, on TIME where it shows, else in a corner: the tap closes the window alone.
      await open(page);
      await page.waitForSelector(`#${id}:not([hidden])`);
      const box = await rectOf(page, `#${id}`);
      const time = await page.evaluate(() => window.brelkoPage.input.touchAreas().drawn[2]);
      const [x, y] = centre(time);
      const onTime = x < box[0] || x > box[0] + box[2] || y < box[1] || y > box[1] + box[3];
      const beside = onTime ? [x, y] : [2, 2];
      const mode = await page.evaluate(() => window.brelkoPage.core.mode());
      await page.touchscreen.tap(...beside);
      await page.waitForSelector(`#${id}`, { hidden: true });
      await sleep(100);
      assert.equal(await page.evaluate(() => window.brelkoPage.core.mode()), mode, `${where}: the tap at ${beside} pressed nothing`);

      await open(page);
      await page.waitForSelector(`#${id}:not([hidden])`);
      await page.keyboard.press('Escape');
      await page.waitForSelector(`#${id}`, { hidden: true });
    }
    // The handheld takes touches again.
    const time = await page.evaluate(() => window.brelkoPage.input.touchAreas().drawn[2]);
    await page.touchscreen.tap(...centre(time));
    await waitForLcd(page, (s) => s.images.includes('im_panel_time_1'));
    assert.deepEqual(page.errors, []);
    await page.closeAll();
  }
});

test('the splash, the menu and every window lie inside the viewport from 320 x 568 up, both ways round', async () => {
  for (const viewport of [...smallest, ...phones]) {
    const page = await openPage(context, { storage: { FullscreenMode: '0' }, viewport: touchScreen(viewport) });
    await page.waitForSelector('#splash:not([hidden])');
    assert.ok(await insideViewport(page, await rectOf(page, '#splash')), `${viewport}: the splash fits`);
    await play(page, '(no sound)');
    for (const [id, open] of windows) {
      await open(page);
      await page.waitForSelector(`#${id}:not([hidden])`);
      const rect = await rectOf(page, `#${id}`);
      assert.ok(await insideViewport(page, rect), `${viewport}: #${id} at ${rect.map(Math.round)} fits`);
      await page.keyboard.press('Escape');
      await page.waitForSelector(`#${id}`, { hidden: true });
    }
    await page.evaluate(() => window.brelkoPage.windows.openMenu(innerWidth / 2, innerHeight / 2, true));
    await page.evaluate(() => { document.querySelector('#menu [data-command=sound]').click(); });
    assert.ok(await insideViewport(page, await rectOf(page, '#menu')), `${viewport}: the menu with its sound items fits`);
    assert.deepEqual(page.errors, []);
    await page.closeAll();
  }
});

// Every button's touch area, measured and pressed: at least 44 x 44, inside the viewport, clear of every
// other button's drawn rectangle and touch area, and a finger anywhere in it presses that button alone.
async function checkTouchAreas(page, where) {
  const { drawn, squares } = await page.evaluate(() => window.brelkoPage.input.touchAreas());
  const overlaps = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
  for (const [i, square] of squares.entries()) {
    assert.ok(square !== null, `${where}: button ${i} has a touch area`);
    assert.ok(square[2] >= 44 && square[3] >= 44, `${where}: button ${i}'s area is ${square[2]} x ${square[3]}`);
    assert.ok(await insideViewport(page, square), `${where}: button ${i}'s area lies in the viewport`);
    for (const [j, other] of squares.entries()) {
      if (j !== i) {
        assert.ok(!overlaps(square, other) && !overlaps(square, drawn[j]), `${where}: areas ${i} and ${j} are apart`);
      }
    }
  }
  for (const [i, [left, top, width, height]] of squares.slice(0, 7).entries()) {
    for (const [x, y] of [[left + width / 2, top + height / 2], [left + 1, top + 1], [left + width - 1, top + height - 1]]) {
      const finger = await page.touchscreen.touchStart(x, y);
      const pressed = await waitForLcd(page, (s) => s.images.includes(downImages[i]), 2000);
      assert.deepEqual(downImages.filter((image) => pressed.images.includes(image)), [downImages[i]],
        `${where}: a finger at ${[x, y].map(Math.round)} presses button ${i} alone`);
      await finger.end();
      await waitForLcd(page, (s) => !s.images.includes(downImages[i]), 2000);
    }
  }
}

test('each button takes a finger within an area of 44 x 44 or more, windowed without the Fullscreen API and in full screen', async () => {
  const noFullscreenApi = () => { delete Element.prototype.requestFullscreen; };
  for (const viewport of [...phones, ...smallest]) {
    const windowed = await openPage(context, { storage: started, viewport: touchScreen(viewport), beforeLoad: noFullscreenApi });
    await windowed.keyboard.press('F12');
    await sleep(300);
    assert.ok(!(await windowed.evaluate(() => window.brelkoPage.face.fullscreen)));
    await checkTouchAreas(windowed, `${viewport} windowed`);
    assert.deepEqual(windowed.errors, []);
    await windowed.closeAll();

    const page = await openPage(context, { storage: started, viewport: touchScreen(viewport) });
    await enterFullscreen(page);
    await checkTouchAreas(page, `${viewport} full screen`);
    const symbol = (await page.evaluate(() => window.brelkoPage.input.touchAreas().squares))[7];
    await page.touchscreen.tap(symbol[0] + 1, symbol[1] + symbol[3] - 1);
    await page.waitForSelector('#menu:not([hidden])');
    assert.deepEqual(page.errors, []);
    await page.closeAll();
  }
});

test('on a touch screen the reason Play is grey stands beside the list until a sound output is chosen', async () => {
  const page = await openPage(context, { viewport: touchScreen(phones[0]) });
  await page.waitForSelector('#splash:not([hidden])');
  assert.ok(await page.$eval('#splash-play', (button) => button.disabled));
  assert.ok(await shown(page, '#splash-hint'));
  assert.equal(await page.$eval('#splash-hint', (hint) => hint.textContent), 'Choose a sound output first');
  const hint = await rectOf(page, '#splash-hint');
  const list = await rectOf(page, '#splash-sound');
  assert.ok(hint[0] >= list[0] + list[2] && Math.abs(centre(hint)[1] - centre(list)[1]) < 20, `the hint at ${hint} stands beside the list at ${list}`);
  assert.ok(await insideViewport(page, hint));
  await page.select('#splash-sound', '2');
  assert.ok(!(await shown(page, '#splash-hint')));
  assert.ok(!(await page.$eval('#splash-play', (button) => button.disabled)));
  await page.closeAll();

  // A mouse shows the tooltip instead.
  const desktop = await openPage(context);
  await desktop.waitForSelector('#splash:not([hidden])');
  assert.ok(!(await shown(desktop, '#splash-hint')));
  assert.equal(await desktop.$eval('#splash-play', (button) => button.title), 'please select sound driver first');
  await desktop.closeAll();
});

test('a tap beside the open menu closes it and presses nothing; the next tap plays', async () => {
  const page = await openPage(context, { storage: started, viewport: touchScreen(phones[0]) });
  const point = await freePoint(page, phones[0][1] / 2);
  await longPress(page, point);
  const time = await page.evaluate(() => window.brelkoPage.input.touchAreas().squares[2]);
  const mode = await page.evaluate(() => window.brelkoPage.core.mode());
  await page.touchscreen.tap(...centre(time));
  await page.waitForSelector('#menu', { hidden: true });
  await sleep(100);
  assert.equal(await page.evaluate(() => window.brelkoPage.core.mode()), mode, 'the tap that closed the menu pressed nothing');
  await page.touchscreen.tap(...centre(time));
  await waitForLcd(page, (s) => s.images.includes('im_panel_time_1'));
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});
