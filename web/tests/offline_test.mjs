// The page kept by its service worker: a return visit costs a few hundred bytes, the page starts and
// plays (sound, manual, Readme) with the server stopped after a first visit, at the density its screen
// needs where that visit took it (else from the 1x pictures), and an update is taken at the next start. The site is a copy of the built one, served behind a relay that counts every byte the
// server sends, so the server can be stopped and the copy changed as an update would.

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { firstFrame, play, site, sleep, useBrowser, waitForLcd } from './harness.mjs';

const context = useBrowser();
const serve = new URL('../serve.mjs', import.meta.url).pathname;
const makeWorker = new URL('../make_service_worker.mjs', import.meta.url).pathname;
const copy = mkdtempSync(join(tmpdir(), 'brelko-offline-'));
const windowed = { FullscreenMode: '0' };
const desktop = { width: 1000, height: 700 };
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const returnVisitLimit = 10 * 1024;

let server = null;
let upstream = 0;
let relay = null;
let url = '';
const relayed = { bytes: 0 };

async function startServer() {
  server = spawn(process.execPath, [serve, copy, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve) => server.stdout.once('data', (data) => resolve(String(data).trim())));
  upstream = Number(new URL(address).port);
}

function stopServer() {
  const stopped = new Promise((resolve) => server.once('exit', resolve));
  server.kill();
  return stopped;
}

before(async () => {
  cpSync(site, copy, { recursive: true });
  await startServer();
  // The page's origin stays the relay's while the server behind it stops and starts.
  relay = createServer((client) => {
    const peer = connect(upstream, '127.0.0.1');
    peer.on('data', (data) => { relayed.bytes += data.length; });
    peer.on('error', () => client.destroy());
    client.on('error', () => peer.destroy());
    client.pipe(peer).pipe(client);
  });
  await new Promise((resolve) => relay.listen(0, '127.0.0.1', resolve));
  url = `http://127.0.0.1:${relay.address().port}/`;
});

after(async () => {
  relay?.close();
  server?.kill();
  rmSync(copy, { recursive: true, force: true });
});

// A page in the given browsing context (one visitor's profile), counting the bytes its network events
// report, its service worker's included.
async function visit(browsing, { search = '', noWorker = false, viewport = desktop } = {}) {
  const page = await browsing.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.received = 0;
  const count = async (session) => {
    await session.send('Network.enable');
    session.on('Network.loadingFinished', (event) => { page.received += event.encodedDataLength; });
  };
  await count(await page.createCDPSession());
  // A worker that has gone (replaced by an update) never answers; the running one does at once.
  for (const target of context.browser.targets()) {
    if (target.type() === 'service_worker' && target.browserContext() === browsing) {
      await Promise.race([target.createCDPSession().then(count), sleep(2000)]).catch(() => {});
    }
  }
  await page.setViewport(viewport);
  if (noWorker) {
    // A browser without service workers, on the HTTP cache alone.
    await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'serviceWorker', { value: undefined }));
  }
  await page.evaluateOnNewDocument((entries) => {
    for (const [name, value] of Object.entries(entries)) {
      localStorage.setItem(name, value);
    }
  }, windowed);
  await page.goto(url + search);
  await firstFrame(page);
  return page;
}

// Waits until the page is in its worker's hands and the worker has kept `files` (addresses below the
// site), the page's own ones and whatever else it was asked to keep.
async function kept(page, files) {
  await page.waitForFunction(async (files) => {
    if (navigator.serviceWorker.controller === null) {
      return false;
    }
    const names = await caches.keys();
    if (names.length !== 1) {
      return false;
    }
    const cache = await caches.open(names[0]);
    const found = await Promise.all(files.map((file) => cache.match(new URL(file, location.href).href)));
    return found.every((answer) => answer !== undefined);
  }, { timeout: 30000, polling: 200 }, files);
}

const defaultSkin = ['index.html', 'brelko.wasm', 'brelko.js', 'skin/Config.ini', 'skin/skin.pack',
  'skin/Graphics/Manual/1.bmp', 'skin/Graphics/Manual/8.bmp', 'skin/Readme.txt'];
const samples = ['skin/Sound/Start.wav', 'skin/Sound/Got.wav'];

async function readme(page) {
  await page.keyboard.press('F2');
  await page.waitForSelector('#text:not([hidden])');
  const text = await page.$eval('.text-body', (body) => body.textContent);
  await page.keyboard.press('Escape');
  return text;
}

test('with no sound chosen no sample is fetched; a return visit transfers under 10 KB', async () => {
  const browsing = await context.browser.createBrowserContext();
  const first = await visit(browsing);
  const asked = [];
  first.on('request', (request) => asked.push(new URL(request.url()).pathname));
  await play(first, '(no sound)');
  await kept(first, ['index.html', 'brelko.wasm', 'skin/skin.pack', 'skin/Graphics/Manual/8.bmp']);
  assert.deepEqual(asked.filter((path) => path.includes('/Sound/')), []);
  await first.close();

  relayed.bytes = 0;
  const again = await visit(browsing);
  await play(again, '(no sound)');
  await sleep(500);
  console.log(`a return visit: ${again.received} bytes by the network events, ${relayed.bytes} through the relay`);
  assert.ok(again.received < returnVisitLimit, `${again.received} bytes`);
  assert.ok(relayed.bytes < returnVisitLimit, `${relayed.bytes} bytes`);
  assert.deepEqual(again.errors, []);
  await browsing.close();
});

test('a return visit without the worker is answered 304 and transfers under 10 KB', async () => {
  const browsing = await context.browser.createBrowserContext();
  const first = await visit(browsing, { noWorker: true });
  await play(first, '(no sound)');
  await first.close();
  relayed.bytes = 0;
  const again = await visit(browsing, { noWorker: true });
  await play(again, '(no sound)');
  await sleep(500);
  console.log(`a return visit by validators alone: ${again.received} bytes by the network events, ${relayed.bytes} through the relay`);
  assert.ok(again.received < returnVisitLimit, `${again.received} bytes`);
  assert.ok(relayed.bytes < returnVisitLimit, `${relayed.bytes} bytes`);
  await browsing.close();
});

test('after a first visit the page starts and plays with sound, manual and Readme while the server is stopped', async () => {
  const browsing = await context.browser.createBrowserContext();
  const first = await visit(browsing);
  await play(first, 'Sound on');
  await kept(first, [...defaultSkin, ...samples]);
  const text = await readme(first);
  await first.close();
  await stopServer();
  try {
    const offline = await visit(browsing);
    await play(offline, 'Sound on');
    await offline.keyboard.press('1');
    await waitForLcd(offline, (shown) => shown.images.includes('im_panel_time_1'));
    await offline.keyboard.press('1');
    await waitForLcd(offline, (shown) => shown.images.some((name) => name.startsWith('im_item_')), 10000);
    const started = await offline.evaluate(() => window.brelkoPage.audio.started);
    assert.ok(started['Start.wav'] > 0, JSON.stringify(started));
    await offline.keyboard.press('F4');
    await offline.waitForFunction(() => document.querySelector('#manual-page').dataset.page === '1');
    const pages = await offline.evaluate(() => [...window.brelkoPage.pictures.decoded]
      .filter(([path, picture]) => /Manual\/\d\.bmp$/.test(path) && picture !== null).length);
    assert.equal(pages, 8);
    await offline.keyboard.press('Escape');
    assert.equal(await readme(offline), text);
    assert.deepEqual(offline.errors, []);
    await offline.close();
  } finally {
    await startServer();
  }
  await browsing.close();
});

// Once the face has been laid out for the density its screen needs, with every fetch it asked for done.
async function settled(page) {
  await page.waitForFunction(() => {
    const { face, sharpening, sharpened, loads } = window.brelkoPage;
    return sharpening === null && loads === 0 && (face.neededDensity() === 1 || sharpened.startsWith(`${face.neededDensity()} `));
  }, { timeout: 20000, polling: 100 });
}

// The manual's first page shown, at the density its window needs; the decoded pages' paths.
async function manualPages(page) {
  await page.keyboard.press('F4');
  await page.waitForFunction(() => document.querySelector('#manual-page').dataset.page === '1' &&
    document.querySelector('#manual-page').dataset.density === String(window.brelkoPage.windows.neededManualDensity()) &&
    window.brelkoPage.loads === 0, { timeout: 20000 });
  return page.evaluate(() => [...window.brelkoPage.pictures.decoded.keys()].filter((path) => path.includes('/Manual/')).sort());
}

// Whether the face's canvas shows the device: opaque where its body lies, and not one colour.
function faceShown(page) {
  return page.evaluate(() => {
    const canvas = window.brelkoPage.face.canvas;
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const centre = (Math.floor(canvas.height / 2) * canvas.width + Math.floor(canvas.width / 2)) * 4;
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) {
      colours.add(`${data[i]} ${data[i + 1]} ${data[i + 2]} ${data[i + 3]}`);
    }
    return !canvas.hidden && data[centre + 3] === 255 && colours.size > 10;
  });
}

const pageNumbers = [1, 2, 3, 4, 5, 6, 7, 8];

test('a phone at ratio 3 shows its dense face and manual with the server stopped; never given them, its 1x ones', async () => {
  const browsing = await context.browser.createBrowserContext();
  const first = await visit(browsing, { viewport: phone });
  await play(first, '(no sound)');
  await settled(first);
  assert.equal(await first.evaluate(() => window.brelkoPage.face.density), 4);
  await manualPages(first);
  await kept(first, [...defaultSkin, 'skin/skin@4x.pack', ...pageNumbers.map((n) => `skin/Graphics/Manual/${n}@3x.png`)]);
  await first.close();
  // A visitor who came at ratio 1 only: the worker never took a picture of a higher density.
  const flatBrowsing = await context.browser.createBrowserContext();
  const flat = await visit(flatBrowsing);
  await play(flat, '(no sound)');
  await kept(flat, defaultSkin);
  await flat.close();
  await stopServer();
  try {
    const offline = await visit(browsing, { viewport: phone });
    await play(offline, '(no sound)');
    await settled(offline);
    assert.equal(await offline.evaluate(() => window.brelkoPage.face.density), 4, 'the face at its density');
    assert.ok(await faceShown(offline));
    assert.deepEqual(await manualPages(offline), pageNumbers.map((n) => `/skin/Graphics/Manual/${n}@3x.png`));
    assert.deepEqual(offline.errors, []);
    await offline.close();

    const fallback = await visit(flatBrowsing, { viewport: phone });
    await play(fallback, '(no sound)');
    await settled(fallback);
    assert.equal(await fallback.evaluate(() => window.brelkoPage.face.density), 1, 'the face from its 1x pictures');
    assert.ok(await faceShown(fallback), 'the face is drawn');
    assert.deepEqual(await manualPages(fallback), pageNumbers.map((n) => `/skin/Graphics/Manual/${n}.bmp`));
    await fallback.keyboard.press('Escape');
    await fallback.keyboard.press('1');
    await waitForLcd(fallback, (shown) => shown.images.includes('im_panel_time_1'));
    assert.deepEqual(fallback.errors, []);
    await fallback.close();
  } finally {
    await startServer();
  }
  await browsing.close();
  await flatBrowsing.close();
});

test('an update is taken at the next start, and kept for use with no server', async () => {
  const browsing = await context.browser.createBrowserContext();
  const first = await visit(browsing);
  await play(first, '(no sound)');
  await kept(first, defaultSkin);
  const before = await readme(first);
  await first.close();

  writeFileSync(join(copy, 'skin', 'Readme.txt'), 'The next version.\n');
  execFileSync(process.execPath, [makeWorker, copy]);
  const during = await visit(browsing);
  await play(during, '(no sound)');
  assert.equal(await readme(during), before, 'the running version keeps its files');
  await during.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.waiting != null,
    { timeout: 30000, polling: 200 });
  await during.close();

  const next = await visit(browsing);
  await play(next, '(no sound)');
  assert.equal(await readme(next), 'The next version.\n');
  await next.close();
  await stopServer();
  try {
    const offline = await visit(browsing);
    await play(offline, '(no sound)');
    assert.equal(await readme(offline), 'The next version.\n');
    await offline.close();
  } finally {
    await startServer();
  }
  await browsing.close();
});

test('an update installs over kept pictures of a higher density it no longer has, keeping those it has', async () => {
  const browsing = await context.browser.createBrowserContext();
  const first = await visit(browsing, { viewport: phone });
  await play(first, '(no sound)');
  await settled(first);
  await manualPages(first);
  const dense = ['skin/skin@4x.pack', ...pageNumbers.map((n) => `skin/Graphics/Manual/${n}@3x.png`)];
  await kept(first, [...defaultSkin, ...dense]);
  const before = await first.evaluate(async () => (await caches.keys())[0]);
  await first.close();

  const gone = join(copy, 'skin', 'Graphics', 'Manual', '1@3x.png');
  const bytes = readFileSync(gone);
  rmSync(gone);
  execFileSync(process.execPath, [makeWorker, copy]);
  try {
    const during = await visit(browsing, { viewport: phone });
    await during.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.waiting != null,
      { timeout: 30000, polling: 200 });
    await during.close();
    const next = await visit(browsing, { viewport: phone });
    await kept(next, [...defaultSkin, ...dense.filter((file) => !file.endsWith('/1@3x.png'))]);
    assert.notEqual(await next.evaluate(async () => (await caches.keys())[0]), before, 'the update holds the store');
    assert.equal(await next.evaluate(async () => {
      const cache = await caches.open((await caches.keys())[0]);
      return (await cache.match(new URL('skin/Graphics/Manual/1@3x.png', location.href).href)) === undefined;
    }), true, 'the picture the update no longer has is not kept');
    await next.close();
  } finally {
    writeFileSync(gone, bytes);
    execFileSync(process.execPath, [makeWorker, copy]);
  }
  await browsing.close();
});
