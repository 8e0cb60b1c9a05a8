// The handheld's face in the page: the start with every segment lit, composed to the desktop's pixels,
// a skin with a damaged and a missing picture, and a Config.ini that yields no picture.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { desktopBuild, lcd, openPage, site, useBrowser, waitForLcd } from './harness.mjs';

// A copy of the default skin, served file by file as a visitor's skin is, with the glyph 8 damaged and
// the colon's picture gone.
const fixture = mkdtempSync(join(tmpdir(), 'brelko-skin-'));
cpSync(join(site, 'skin'), fixture, { recursive: true });
rmSync(join(fixture, 'skin.pack'));
writeFileSync(join(fixture, 'Graphics/Skin/im_panel_number_8.png'), Buffer.from('\x89PNG\r\n\x1a\nnot a picture at all'));
rmSync(join(fixture, 'Graphics/Skin/im_panel_time_colon.png'));
// A skin whose Config.ini is a picture's bytes: not one image section, so not one picture.
const unreadable = mkdtempSync(join(tmpdir(), 'brelko-skin-'));
writeFileSync(join(unreadable, 'Config.ini'), Buffer.concat([Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'),
  Buffer.from(Array.from({ length: 4096 }, (_, i) => (i * 37) % 256))]));
after(() => {
  rmSync(fixture, { recursive: true, force: true });
  rmSync(unreadable, { recursive: true, force: true });
});

const context = useBrowser({ damaged: fixture, unreadable });

// The desktop program's own composition of the same state, by its face renderer.
function desktopFrame() {
  const folder = mkdtempSync(join(tmpdir(), 'brelko-reference-'));
  const file = join(folder, 'all.png');
  execFileSync(join(desktopBuild, 'skin/brelko_render_face'), [join(desktopBuild, 'run'), file, 'all'],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'ignore' });
  const bytes = readFileSync(file);
  rmSync(folder, { recursive: true, force: true });
  return bytes.toString('base64');
}

// The canvas's pixels against a PNG: how many differ, by how much at most, and how many differ in
// being see-through or not.
function compare(page, png) {
  return page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const reference = new OffscreenCanvas(image.width, image.height).getContext('2d');
    reference.drawImage(image, 0, 0);
    const expected = reference.getImageData(0, 0, image.width, image.height).data;
    const face = document.getElementById('face');
    const actual = face.getContext('2d').getImageData(0, 0, face.width, face.height).data;
    const result = { width: face.width, height: face.height, expectedWidth: image.width,
      expectedHeight: image.height, differing: 0, worst: 0, seeThroughMismatch: 0, pixels: actual.length / 4 };
    for (let i = 0; i < Math.min(actual.length, expected.length); i += 4) {
      const clearA = actual[i + 3] === 0;
      const clearE = expected[i + 3] === 0;
      if (clearA !== clearE) {
        ++result.seeThroughMismatch;
      } else if (!clearA) {
        const off = Math.max(...[0, 1, 2, 3].map((k) => Math.abs(actual[i + k] - expected[i + k])));
        result.differing += off > 0 ? 1 : 0;
        result.worst = Math.max(result.worst, off);
      }
    }
    return result;
  }, png);
}

test('the start lights every segment, at the desktop\'s pixels, before Play', async () => {
  const page = await openPage(context);
  const shown = await lcd(page);
  assert.equal(shown.digits, '8888');
  for (const group of ['im_item_', 'im_hero_', 'im_miss_', 'im_obstacle_', 'im_panel_miss_']) {
    assert.ok(shown.images.filter((name) => name.startsWith(group)).length >= 4, `${group} segments lit`);
  }
  assert.ok(!(await page.$eval('#splash', (splash) => splash.hidden)), 'the splash is up');

  // Bound: every pixel's channels within 2 levels of the desktop's, at most 1 % of the pixels off at
  // all, and the same pixels see-through.
  const result = await compare(page, desktopFrame());
  assert.deepEqual([result.width, result.height], [result.expectedWidth, result.expectedHeight]);
  assert.equal(result.seeThroughMismatch, 0);
  assert.ok(result.worst <= 2, `a channel is off by ${result.worst}`);
  assert.ok(result.differing <= result.pixels / 100, `${result.differing} pixels differ`);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('the key colour shows the page through the device\'s outline', async () => {
  const page = await openPage(context);
  const corner = await page.evaluate(() => {
    const face = document.getElementById('face');
    return Array.from(face.getContext('2d').getImageData(0, 0, 1, 1).data);
  });
  assert.equal(corner[3], 0, 'the corner outside the device is see-through');
  await page.closeAll();
});

test('a damaged picture and a missing one give the placeholder, and the page goes on', async () => {
  const page = await openPage(context, { search: '?skin=damaged/' });
  const placeholderAt = (name) => page.evaluate((name) => {
    const [left, top] = window.brelkoPage.core.imageRect(name);
    const pixel = (x, y) => Array.from(document.getElementById('face').getContext('2d').getImageData(x, y, 1, 1).data);
    return { inside: pixel(left + 4, top + 4) };
  }, name);
  // The digit glyph 8 is the placeholder in all four positions, the colon's image too: red under the
  // LCD's cover.
  for (const name of ['im_panel_digit_pos_1', 'im_panel_time_colon']) {
    const { inside: [red, green, blue] } = await placeholderAt(name);
    assert.ok(red > 200 && green < 60 && blue < 60, `${name} shows the placeholder's red, not ${[red, green, blue]}`);
  }
  await page.select('#splash-sound', '2');
  await page.click('#splash-play');
  await page.keyboard.press('3');
  await waitForLcd(page, (shown) => shown.images.includes('im_panel_time_1'));
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('a Config.ini that yields no picture gets the Config.ini box, and the run ends after it', async () => {
  const incognito = await context.browser.createBrowserContext();
  const page = await incognito.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${context.url}?skin=unreadable/`);
  await page.waitForSelector('#error:not([hidden])', { timeout: 10000 });
  assert.equal(await page.$eval('.error-text', (text) => text.textContent),
    'Configuration file (Config.ini) not found. Please reinstall the game.');
  assert.ok(await page.$eval('#splash', (splash) => splash.hidden), 'no splash behind the box');
  await page.click('.error-ok');
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  assert.ok(await page.$eval('#face', (face) => face.hidden), 'the handheld has left the page');
  assert.deepEqual(errors, []);
  await incognito.close();
});

test('on a phone the device fits the viewport in both orientations without a scroll, and the manifest\'s icons load', async () => {
  for (const [width, height] of [[390, 844], [844, 390]]) {
    const page = await openPage(context, { viewport: { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 3 } });
    const fit = await page.evaluate(() => {
      const bounds = document.getElementById('face').getBoundingClientRect();
      return {
        inside: bounds.left >= 0 && bounds.top >= 0 && bounds.right <= innerWidth + 0.5 && bounds.bottom <= innerHeight + 0.5,
        filled: Math.max(bounds.width / innerWidth, bounds.height / innerHeight),
        scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
      };
    });
    assert.ok(fit.inside, `the device lies within ${width} x ${height}`);
    assert.ok(fit.filled > 0.95, `the device fills ${width} x ${height} along one side`);
    assert.ok(!fit.scrolls);
    await page.closeAll();
  }
  const page = await openPage(context);
  const icons = await page.evaluate(async () => {
    const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    const loaded = await Promise.all(manifest.icons.map(async (icon) => (await fetch(new URL(icon.src, document.baseURI))).ok));
    return { display: manifest.display, loaded };
  });
  assert.equal(icons.display, 'fullscreen');
  assert.ok(icons.loaded.length > 0 && icons.loaded.every(Boolean));
  await page.closeAll();
});
