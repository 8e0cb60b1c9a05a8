// The page's notices, its screenshot and its high scores: Ctrl+M, a volume chosen in the menu and the
// pause show their notice below the LCD as the desktop does, the timed ones going by themselves and the
// pause's staying until a press resumes the game; none shows with ShowNotices=0, which the menu's Show
// notices switches; Ctrl+Shift+S downloads the handheld's picture as a PNG of the canvas's size with
// see-through corners, the notice naming the file; High scores shows both games' best scores. On a phone
// held upright the notice turns with the handheld.

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { inflateSync } from 'node:zlib';
import { centreOf, openPage, play, sleep, useBrowser, waitForLcd } from './harness.mjs';

const context = useBrowser();
const windowed = { FullscreenMode: '0' };

const notice = (page) => page.$eval('#notice', (element) => (element.hidden ? null : element.textContent));

async function waitForNotice(page, text, timeout = 3000) {
  await page.waitForFunction((text) => {
    const element = document.getElementById('notice');
    return !element.hidden && element.textContent === text;
  }, { timeout }, text);
}

async function waitGone(page, what, timeout = 5000) {
  await page.waitForFunction(() => document.getElementById('notice').hidden, { timeout })
    .catch(() => assert.fail(`${what}: the notice stayed`));
}

// The notice lies below the LCD as the page shows it, centred across it, in a legible size.
async function checkBelowLcd(page) {
  const [notice, lcd, fontSize] = await page.evaluate(() => {
    const face = window.brelkoPage.face;
    const element = document.getElementById('notice');
    const box = element.getBoundingClientRect();
    return [[box.left, box.top, box.width, box.height],
      face.viewportRect(window.brelkoPage.core.imageRect('im_background_screen_top')),
      parseFloat(getComputedStyle(element).fontSize)];
  });
  assert.ok(notice[1] >= lcd[1] + lcd[3], `the notice at ${notice} reaches into the LCD at ${lcd}`);
  assert.ok(Math.abs(notice[0] + notice[2] / 2 - (lcd[0] + lcd[2] / 2)) <= 2, `the notice at ${notice} is not centred under ${lcd}`);
  assert.ok(fontSize >= 12, `the notice's text is ${fontSize} px`);
}

test('mute, volume and the pause show their notice below the LCD', async () => {
  const page = await openPage(context, { storage: windowed });
  await play(page, '(no sound)');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyM');
  await page.keyboard.up('Control');
  await waitForNotice(page, 'Sound muted');
  await checkBelowLcd(page);
  await waitGone(page, 'Sound muted');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyM');
  await page.keyboard.up('Control');
  await waitForNotice(page, 'Sound on');
  await waitGone(page, 'Sound on');

  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  await page.click('#menu [data-command=sound]');
  await page.click('#menu [data-volume="35"]');
  await waitForNotice(page, 'Volume 35 %');
  await waitGone(page, 'Volume 35 %');

  await page.keyboard.press('1');
  await page.keyboard.press('1');
  await waitForLcd(page, (s) => s.images.some((name) => name.startsWith('im_item_')), 10000);
  assert.equal(await notice(page), null, 'a running game shows no notice');
  await page.keyboard.press('Pause');
  await waitForNotice(page, 'Paused - press any button to go on');
  await checkBelowLcd(page);
  await sleep(2500);
  assert.equal(await notice(page), 'Paused - press any button to go on', 'the pause\'s notice went while paused');
  await page.keyboard.press('l');
  await waitGone(page, 'the resume', 1000);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('on a phone held upright the handheld\'s notice stands turned with it, beside the LCD on the handheld\'s bottom side', async () => {
  const page = await openPage(context, {
    storage: windowed, viewport: { width: 400, height: 800, isMobile: true, hasTouch: true },
  });
  await play(page, '(no sound)');
  assert.ok(await page.evaluate(() => window.brelkoPage.face.turned), 'the handheld is not shown turned');
  await page.evaluate(() => window.brelkoPage.notices.show('Sound muted'));
  const [notice, lcd] = await page.evaluate(() => {
    const box = document.getElementById('notice').getBoundingClientRect();
    return [[box.left, box.top, box.width, box.height],
      window.brelkoPage.face.viewportRect(window.brelkoPage.core.imageRect('im_background_screen_top'))];
  });
  assert.ok(notice[3] > notice[2], `the notice at ${notice} is not turned`);
  assert.ok(notice[0] >= lcd[0] + lcd[2], `the notice at ${notice} reaches into the LCD at ${lcd}`);
  assert.ok(Math.abs(notice[1] + notice[3] / 2 - (lcd[1] + lcd[3] / 2)) <= 2, `the notice at ${notice} is not centred beside ${lcd}`);
  await page.closeAll();
});

test('with ShowNotices=0 none shows; the menu\'s Show notices switches them on', async () => {
  const page = await openPage(context, { storage: { ...windowed, ShowNotices: '0' } });
  await play(page, '(no sound)');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyM');
  await page.keyboard.up('Control');
  await sleep(700);
  assert.equal(await notice(page), null);
  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  assert.equal(await page.$eval('#menu [data-command=notices]', (item) => item.getAttribute('aria-checked')), 'false');
  await page.click('#menu [data-command=notices]');
  assert.equal(await page.evaluate(() => localStorage.getItem('ShowNotices')), '1');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyM');
  await page.keyboard.up('Control');
  await waitForNotice(page, 'Sound on');
  await page.closeAll();
});

test('High scores shows both games\' best scores in a window that Esc closes', async () => {
  const page = await openPage(context, { storage: { ...windowed, HiScore1: '12', HiScore2: '34' } });
  await play(page, '(no sound)');
  const [x, y] = await centreOf(page, 'im_background_screen_top');
  await page.mouse.click(x, y, { button: 'right' });
  await page.click('#menu [data-command=scores]');
  await page.waitForSelector('#scores:not([hidden])');
  assert.deepEqual(await page.$$eval('#scores dd', (scores) => scores.map((score) => score.textContent)), ['12', '34']);
  await page.keyboard.press('Escape');
  await page.waitForSelector('#scores', { hidden: true });
  await page.closeAll();
});

// The size of a PNG and the alpha of its top-left pixel, which every row filter leaves as it is stored.
function pngFacts(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  const width = bytes.readUInt32BE(16);
  const height = bytes.readUInt32BE(20);
  const colourType = bytes[25];
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    if (bytes.subarray(at + 4, at + 8).toString('latin1') === 'IDAT') {
      chunks.push(bytes.subarray(at + 8, at + 8 + length));
    }
    at += 12 + length;
  }
  const rows = inflateSync(Buffer.concat(chunks));
  return { width, height, colourType, cornerAlpha: rows[4] };
}

test('Ctrl+Shift+S downloads the handheld\'s picture, the notice naming the file', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'brelko-downloads-'));
  try {
    const page = await openPage(context, { storage: windowed });
    const session = await context.browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior',
      { behavior: 'allow', downloadPath: folder, browserContextId: page.browserContext().id });
    await play(page, '(no sound)');
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press('KeyS');
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => document.getElementById('notice').textContent.startsWith('Screenshot saved: '));
    const name = (await notice(page)).slice('Screenshot saved: '.length);
    assert.match(name, /^Brelko \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png$/);
    const end = Date.now() + 10000;
    while (!readdirSync(folder).includes(name) && Date.now() < end) {
      await sleep(50);
    }
    assert.deepEqual(readdirSync(folder), [name]);
    const facts = pngFacts(readFileSync(join(folder, name)));
    const canvas = await page.evaluate(() => [window.brelkoPage.face.canvas.width, window.brelkoPage.face.canvas.height]);
    assert.deepEqual([facts.width, facts.height], canvas);
    assert.equal(facts.colourType, 6, 'the picture keeps its alpha');
    assert.equal(facts.cornerAlpha, 0, 'the see-through corner is clear');
    await page.closeAll();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
