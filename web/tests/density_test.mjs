// The face at the density the screen needs: a phone at a device pixel ratio of 3 draws it from the 4x
// pictures, so a segment's edge and the device's outline are as sharp as the phone shows them, while a
// skin of 1x pictures draws as before; the manual's pages likewise; what a first visit transfers at
// ratio 1 and on the phone; the density following a change of the viewport, and the pictures of the
// density left let go.

import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { openPage, site, useBrowser } from './harness.mjs';

// The default skin with its pictures of higher density taken away: a skin of 1x pictures only.
const plain = mkdtempSync(join(tmpdir(), 'brelko-skin-'));
cpSync(join(site, 'skin'), plain, { recursive: true });
function removeDense(folder) {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) {
      removeDense(path);
    } else if (/@[234]x\./.test(entry.name)) {
      rmSync(path);
    }
  }
}
removeDense(plain);
after(() => rmSync(plain, { recursive: true, force: true }));

const context = useBrowser({ plain });

// Every byte the server sends is counted on its way through a proxy, the service worker's fetches too.
const counted = { url: '', bytes: 0, close: () => {} };
async function countBytes() {
  if (counted.url !== '') {
    return;
  }
  const target = new URL(context.url);
  const proxy = createServer((client) => {
    const upstream = connect(Number(target.port), target.hostname);
    upstream.on('data', (data) => { counted.bytes += data.length; });
    client.pipe(upstream).pipe(client);
    client.on('error', () => upstream.destroy());
    upstream.on('error', () => client.destroy());
  });
  await new Promise((done) => proxy.listen(0, '127.0.0.1', done));
  counted.url = `http://127.0.0.1:${proxy.address().port}/`;
  counted.close = () => proxy.close();
}
after(() => counted.close());

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const desktop = { width: 1000, height: 700, deviceScaleFactor: 1 };
const started = { FullscreenMode: '0', SoundMode: '2', SplashScreen: '0' };

// Waits until the page has laid the skin out anew for the density its screen needs, and the face is at
// `density`.
async function sharpened(page, density) {
  await page.waitForFunction((density) => {
    const shown = window.brelkoPage;
    return shown.face.density === density && shown.sharpening === null &&
      (shown.face.neededDensity() === 1 || shown.sharpened.startsWith(`${shown.face.neededDensity()} `));
  }, { timeout: 20000 }, density);
}

// Gives the page `window.readShot(shot)`: a screenshot's luminance at any point between its pixels, the
// luminance along a line every tenth of a screen pixel, and the screen pixels a profile takes to rise
// from 10 % to 90 % of its contrast, for the measures below.
function screenshotReader() {
  window.readShot = async (shot) => {
    const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data, width } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    const luminance = ([x, y]) => {
      const at = (px, py) => {
        const i = (py * width + px) * 4;
        return 0.2126 * data[i] + 0.7152 * data[i + 1] + 0.0722 * data[i + 2];
      };
      const [x0, y0] = [Math.floor(x - 0.5), Math.floor(y - 0.5)];
      const [fx, fy] = [x - 0.5 - x0, y - 0.5 - y0];
      return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
        (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
    };
    // Samples the line from a to b (screen points): the screen distance and the luminance.
    const profile = (a, b) => {
      const length = Math.hypot(b[0] - a[0], b[1] - a[1]);
      const samples = [];
      for (let step = 0; step <= length * 10; ++step) {
        const t = step / (length * 10);
        samples.push([step / 10, luminance([a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t])]);
      }
      return samples;
    };
    // A profile from light to dark: the distance between its 10 % and 90 % crossings, and its contrast.
    const rise = (samples) => {
      const crossing = (level) => samples.find(([, value]) => value <= level)[0];
      const light = samples[0][1];
      const dark = samples[samples.length - 1][1];
      return { rise: crossing(light - 0.9 * (light - dark)) - crossing(light - 0.1 * (light - dark)), contrast: light - dark };
    };
    return { luminance, profile, rise };
  };
}

async function screenshot(page) {
  await page.evaluate(screenshotReader);
  return page.screenshot({ encoding: 'base64' });
}

// What the screen shows of the face, measured in its own pixels on a screenshot: how many screen pixels a
// segment's edge takes to rise from 10 % to 90 % of its darkness (the right side of the first duckling's
// body, every segment lit), and how far the device's outline strays from the arc of its rounded top-left
// corner (radius 30 about skin point 34, 34), in screen pixels.
async function sharpness(page) {
  await page.evaluate(() => { document.querySelector('#splash').hidden = true; });
  const shot = await screenshot(page);
  return page.evaluate(async (shot) => {
    const { luminance, profile, rise } = await window.readShot(shot);
    const ratio = window.devicePixelRatio;
    const face = window.brelkoPage.face;
    // A point of the skin on the screenshot, across the phone's quarter turn.
    const screen = ([x, y]) => face.viewportRect([x, y, 0, 0]).slice(0, 2).map((side) => side * ratio);
    const edge = rise(profile(screen([161.5, 158.5]), screen([157.5, 158.5])));

    // The outline where the corner's arc runs at 35 to 55 degrees: where each screen line across it (a
    // row, or across the quarter turn a column: the arc is symmetric) passes halfway from the page's
    // background to the device's dark rim, to a tenth of a pixel, and how far those places stray from
    // the arc through them: by most of a step where it steps by whole skin pixels enlarged.
    const centre = screen([34, 34]);
    const corner = screen([4, 4]);
    const [outX, outY] = [Math.sign(corner[0] - centre[0]), Math.sign(corner[1] - centre[1])];
    const radius = Math.abs(screen([34, 4])[0] - centre[0]) + Math.abs(screen([34, 4])[1] - centre[1]);
    const rim = luminance(screen([34 - 29 * Math.SQRT1_2, 34 - 29 * Math.SQRT1_2]));
    const halfway = (luminance(corner) + rim) / 2;
    const strays = [];
    const first = Math.ceil(radius * Math.sin(35 * Math.PI / 180));
    for (let row = first; row <= radius * Math.sin(55 * Math.PI / 180); ++row) {
      const y = centre[1] + outY * (row + 0.5);
      let x = centre[0] + outX * (radius + 4);
      while (luminance([x, y]) > halfway) {
        x -= outX * 0.1;
      }
      strays.push(Math.hypot(x - centre[0], y - centre[1]));
    }
    const outline = Math.max(...strays) - Math.min(...strays);
    return { rise: edge.rise, outline, density: face.density, contrast: edge.contrast };
  }, shot);
}

// The manual's first page as the screen shows it: the screen pixels the top edge of the rule under its
// title takes to rise from 10 % to 90 % of its darkness (from the paper at page point 200, 25.5 to the
// rule's middle, 200, 28.9), and the density its canvas holds.
async function manualSharpness(page) {
  await page.keyboard.press('F4');
  await page.waitForFunction(() => document.querySelector('#manual-page').dataset.page === '1' &&
    document.querySelector('#manual-page').dataset.density === String(window.brelkoPage.windows.neededManualDensity()),
  { timeout: 20000 });
  const shot = await screenshot(page);
  return page.evaluate(async (shot) => {
    const { profile, rise } = await window.readShot(shot);
    const canvas = document.querySelector('#manual-page');
    const bounds = canvas.getBoundingClientRect();
    const scale = bounds.width / window.brelkoPage.core.manualWidth();
    const screen = ([x, y]) => [bounds.left + x * scale, bounds.top + y * scale].map((side) => side * window.devicePixelRatio);
    return { ...rise(profile(screen([200, 25.5]), screen([200, 28.9]))), density: Number(canvas.dataset.density) };
  }, shot);
}

test('a phone at ratio 3 draws the face from the 4x pictures, its edges and outline as sharp as its screen', async () => {
  const dense = await openPage(context, { viewport: phone });
  await sharpened(dense, 4);
  const after = await sharpness(dense);
  const plainPage = await openPage(context, { viewport: phone, search: '?skin=/plain/' });
  await sharpened(plainPage, 1);
  const before = await sharpness(plainPage);
  console.log(`390 x 844 at ratio 3: 4x pictures ${JSON.stringify(after)}, 1x pictures only ${JSON.stringify(before)}`);
  assert.equal(before.density, 1, 'a skin of 1x pictures stays at 1x');
  assert.ok(after.contrast > 100 && before.contrast > 100, 'the profile crosses the glass and the ink');
  assert.ok(after.rise <= 2, `a segment edge rises within ${after.rise} screen pixels`);
  assert.ok(after.outline <= 0.6, `the outline strays ${after.outline} screen pixels from its arc`);
  assert.ok(before.rise > 3 && before.outline > 1.5, 'from the 1x pictures the phone shows them enlarged');
  await dense.closeAll();
  await plainPage.closeAll();
});

// A visit in a fresh profile: the page, its module and skin, and what its service worker keeps.
async function firstVisit(viewport) {
  const profile = await context.browser.createBrowserContext();
  const page = await profile.newPage();
  const requested = [];
  page.on('request', (request) => requested.push(request.url()));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument((entries) => {
    for (const [name, value] of Object.entries(entries)) {
      localStorage.setItem(name, value);
    }
  }, started);
  await countBytes();
  counted.bytes = 0;
  await page.goto(counted.url);
  await page.waitForFunction(() => window.brelkoPage?.face?.shown === true, { timeout: 20000 });
  await page.waitForNetworkIdle({ idleTime: 1500 });
  await new Promise((done) => setTimeout(done, 1500));
  const result = { bytes: counted.bytes, requested, density: await page.evaluate(() => window.brelkoPage.face.density) };
  await profile.close();
  return result;
}

// At ratio 1 the visit asks for no picture of a higher density, so it transfers what it did before them:
// the page, the module and the 1x pack.
test('a first visit at ratio 1 fetches no picture of a higher density, a phone at ratio 3 at most 3 MB', async () => {
  const flat = await firstVisit(desktop);
  const phoneVisit = await firstVisit(phone);
  console.log(`first visit: ratio 1 ${(flat.bytes / 1024).toFixed(1)} KiB, phone at ratio 3 ${(phoneVisit.bytes / 1024).toFixed(1)} KiB`);
  assert.equal(flat.density, 1);
  assert.deepEqual(flat.requested.filter((url) => /@[234]x\./.test(url)), [], 'no picture of higher density at ratio 1');
  assert.equal(phoneVisit.density, 4);
  assert.ok(phoneVisit.bytes <= 3 * 1024 * 1024, `the phone: ${phoneVisit.bytes} bytes`);
});

test('the density follows the viewport: twice on a screen of twice the pixels, back where it shows less', async () => {
  const page = await openPage(context, { storage: { FullscreenMode: '0' }, viewport: desktop });
  const lit = await page.evaluate(() => window.brelkoPage.core.lcd());
  assert.equal(await page.evaluate(() => window.brelkoPage.face.density), 1);
  for (const [viewport, density] of [[{ ...desktop, deviceScaleFactor: 2 }, 2], [{ width: 250, height: 250, deviceScaleFactor: 2 }, 1],
    [{ ...desktop, deviceScaleFactor: 3 }, 3], [desktop, 1]]) {
    await page.setViewport(viewport);
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await sharpened(page, density);
    assert.deepEqual(await page.evaluate(() => window.brelkoPage.core.lcd()), lit,
      `${viewport.width} x ${viewport.height} at ${viewport.deviceScaleFactor}: laid out anew, the handheld lights what it lit`);
  }
  await page.closeAll();
});

test('the manual at ratio 3 shows its pages from their 3x pictures, as sharp as the phone shows them', async () => {
  const dense = await openPage(context, { viewport: phone, storage: started });
  const after = await manualSharpness(dense);
  const plainPage = await openPage(context, { viewport: phone, storage: started, search: '?skin=/plain/' });
  const before = await manualSharpness(plainPage);
  console.log(`the manual on 390 x 844 at ratio 3: 3x pages ${JSON.stringify(after)}, 1x pages only ${JSON.stringify(before)}`);
  const pages = await dense.evaluate(() => [...window.brelkoPage.pictures.decoded.keys()].filter((path) => path.includes('/Manual/')));
  assert.deepEqual(pages.sort(), [1, 2, 3, 4, 5, 6, 7, 8].map((n) => `/skin/Graphics/Manual/${n}@3x.png`), 'the 3x pages alone are decoded');
  assert.equal(after.density, 3);
  assert.ok(after.contrast > 100 && before.contrast > 80, 'the profile crosses the paper and the rule');
  assert.ok(after.rise <= 2, `the rule's edge rises within ${after.rise} screen pixels`);
  assert.ok(before.rise >= after.rise + 0.5, `from the 1x pages the phone shows them enlarged: ${before.rise}`);
  await dense.closeAll();
  await plainPage.closeAll();
});

// What the page holds of its pictures: the decoded ones by path, the files in its data folder of a
// higher density, the budget it claims, and what its table's handles claim and name.
function held(page) {
  return page.evaluate(() => {
    const { pictures, module } = window.brelkoPage;
    const handles = pictures.table.filter((entry) => entry !== null);
    const claims = [...pictures.decoded.values()].reduce((sum, picture) => sum + picture.claimed, 0) +
      handles.reduce((sum, entry) => sum + entry.claimed, 0);
    return {
      decoded: [...pictures.decoded.keys()].sort(),
      denseFiles: [...pictures.files.keys()].filter((path) => /@[234]x\./.test(path) && module.FS.analyzePath(path).exists),
      inUse: [...new Set(handles.map((entry) => entry.path).filter((path) => path !== null))].sort(),
      used: pictures.budget.used,
      claims,
    };
  });
}

test('a change of density lets the pictures of the density left go: the face\'s and the manual\'s', async () => {
  const page = await openPage(context, { storage: started, viewport: { ...desktop, deviceScaleFactor: 4 } });
  await sharpened(page, 4);
  await page.keyboard.press('F4');
  await page.waitForFunction(() => document.querySelector('#manual-page').dataset.density === '4', { timeout: 20000 });
  const atFour = await held(page);
  assert.ok(atFour.decoded.some((path) => path.endsWith('/Manual/1@4x.png')) && atFour.decoded.some((path) => path.includes('/Skin/')));
  assert.deepEqual(atFour.decoded.filter((path) => !/@4x\./.test(path)), [], 'at 4x only 4x pictures are decoded');
  // Kept aside to see them closed once let go.
  await page.evaluate(() => { window.fourTimes = [...window.brelkoPage.pictures.decoded.values()].map((picture) => picture.bitmap); });

  await page.setViewport({ ...desktop, deviceScaleFactor: 2 });
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await sharpened(page, 2);
  await page.waitForFunction(() => document.querySelector('#manual-page').dataset.density === '2' &&
    window.brelkoPage.loads === 0, { timeout: 20000 });
  const atTwo = await held(page);
  assert.deepEqual(atTwo.decoded, atTwo.inUse, 'what is decoded is what the core holds');
  assert.deepEqual(atTwo.decoded.filter((path) => !/@2x\./.test(path)), [], 'at 2x only 2x pictures are decoded');
  assert.deepEqual(atTwo.denseFiles.filter((path) => !/@2x\./.test(path)), [], 'no file of 4x is left in the data folder');
  assert.equal(atTwo.used, atTwo.claims, 'the budget counts only what is held');
  assert.ok(atTwo.used < atFour.used / 3, `the budget: ${atFour.used} bytes at 4x, ${atTwo.used} at 2x`);
  assert.deepEqual(await page.evaluate(() => window.fourTimes.filter((bitmap) => bitmap.width !== 0).length), 0,
    'every 4x picture is closed');

  // Closed, the manual follows the density too.
  await page.keyboard.press('Escape');
  await page.waitForSelector('#manual', { hidden: true });
  await page.setViewport(desktop);
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await sharpened(page, 1);
  await page.waitForFunction(() => document.querySelector('#manual-page').dataset.density === '1' &&
    window.brelkoPage.loads === 0, { timeout: 20000 });
  const atOne = await held(page);
  assert.deepEqual(atOne.decoded, atOne.inUse);
  assert.deepEqual(atOne.denseFiles, [], 'back at 1x no file of a higher density is held');
  assert.equal(atOne.used, atOne.claims);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('full screen takes the pictures of the density its layout needs, and leaving it lets them go', async () => {
  const page = await openPage(context, { storage: started, viewport: desktop });
  await page.keyboard.press('F12');
  await page.waitForFunction(() => window.brelkoPage.face.fullscreen && window.brelkoPage.face.density > 1, { timeout: 20000 });
  const density = await page.evaluate(() => window.brelkoPage.face.density);
  await sharpened(page, density);
  await page.waitForFunction(() => window.brelkoPage.loads === 0);
  const full = await held(page);
  assert.deepEqual(full.decoded, full.inUse);
  // The backdrop, a 1280 x 960 photo stretched over the viewport, comes at the density its stretch needs;
  // everything else at the face's.
  const backdropDensity = Math.min(density, Math.ceil(Math.max(desktop.width / 1280, desktop.height / 960)));
  const backdrop = backdropDensity > 1 ? `desk@${backdropDensity}x.jpg` : 'desk.jpg';
  assert.ok(full.decoded.includes(`/skin/Graphics/Backdrops/${backdrop}`), JSON.stringify(full.decoded));
  assert.deepEqual(full.decoded.filter((path) => !path.includes(`@${density}x.`) && !path.endsWith(`/${backdrop}`)), [],
    `only ${density}x pictures and the backdrop are decoded`);

  await page.keyboard.press('F12');
  await page.waitForFunction(() => !window.brelkoPage.face.fullscreen);
  await sharpened(page, 1);
  await page.waitForFunction(() => window.brelkoPage.loads === 0);
  const windowed = await held(page);
  assert.deepEqual(windowed.decoded, windowed.inUse);
  assert.deepEqual(windowed.denseFiles, []);
  assert.ok(!windowed.decoded.some((path) => path.includes('/Backdrops/')), 'the full screen\'s pictures are let go');
  assert.equal(windowed.used, windowed.claims);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});
