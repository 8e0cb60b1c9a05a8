// Skins made to hurt, given with ?skin=: a huge Readme, pictures that decode to gigabytes, a window side
// of 2^31, damaged picture packs and a server that does not let the page read it. Each ends in its message
// with the tab's memory bounded and the page answering; the default skin is never fetched for them.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { closeSync, cpSync, mkdtempSync, openSync, readFileSync, readdirSync, rmSync, writeFileSync, writeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { crc32, deflateSync } from 'node:zlib';
import { firstFrame, play, site, sleep, useBrowser } from './harness.mjs';

const skins = mkdtempSync(join(tmpdir(), 'brelko-hostile-'));
const context = useBrowser({ hostile: skins });
const serve = new URL('../serve.mjs', import.meta.url).pathname;
const configMissing = 'Configuration file (Config.ini) not found.';
const memoryLimit = 1.5 * 1024 ** 3;

// A skin folder: the default skin's files, then the case's changes (a name and its bytes, or a function
// of the folder).
function skin(name, change) {
  const folder = join(skins, name);
  cpSync(join(site, 'skin'), folder, { recursive: true });
  rmSync(join(folder, 'skin.pack'));
  change(folder);
  return `?skin=hostile/${name}/`;
}

function setConfig(folder, edit) {
  const path = join(folder, 'Config.ini');
  writeFileSync(path, edit(readFileSync(path, 'latin1')), 'latin1');
}

// A two-colour PNG of the given size, all black: a few kilobytes that decode to width x height x 4 bytes.
function blackPng(width, height) {
  const chunk = (type, data) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([1, 0, 0, 0, 0], 8);
  const rows = Buffer.alloc(height * (1 + Math.ceil(width / 8)));
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// A pack (web/pack_skin.mjs's format) of the skin's pictures, then spoilt by `spoil`.
function writePack(folder, spoil) {
  const pictures = join(folder, 'Graphics', 'Skin');
  const index = {};
  const parts = [];
  let offset = 0;
  for (const name of readdirSync(pictures).sort()) {
    const bytes = readFileSync(join(pictures, name));
    index[`Graphics/Skin/${name}`] = [offset, bytes.length];
    parts.push(bytes);
    offset += bytes.length;
  }
  const header = Buffer.from(JSON.stringify(index));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(header.length);
  writeFileSync(join(folder, 'skin.pack'), spoil(Buffer.concat([length, header, ...parts]), index));
}

// The highest memory any of the browser's renderer processes has held, in bytes: the tab's, since each
// test's page has a renderer of its own and the others' have ended.
function rendererPeak(browser) {
  const parents = new Map();
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'latin1');
      parents.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // A process that ended while the list was read.
    }
  }
  const below = (pid) => {
    for (let at = pid; at > 1; at = parents.get(at) ?? 0) {
      if (at === browser.process().pid) {
        return true;
      }
    }
    return false;
  };
  let peak = 0;
  for (const pid of parents.keys()) {
    try {
      if (below(pid) && readFileSync(`/proc/${pid}/cmdline`, 'latin1').includes('--type=renderer')) {
        const status = readFileSync(`/proc/${pid}/status`, 'latin1');
        peak = Math.max(peak, Number(/VmHWM:\s+(\d+)/.exec(status)[1]) * 1024);
      }
    } catch {
      // As above.
    }
  }
  return peak;
}

// A page with a skin, as a visitor opens it: the default skin's addresses it asked for are recorded.
async function openSkin(search) {
  const incognito = await context.browser.createBrowserContext();
  const page = await incognito.newPage();
  page.defaultSkinAsked = [];
  page.on('request', (request) => {
    if (new URL(request.url()).pathname.startsWith('/skin/')) {
      page.defaultSkinAsked.push(request.url());
    }
  });
  await page.setViewport({ width: 1000, height: 700 });
  await page.evaluateOnNewDocument(() => localStorage.setItem('FullscreenMode', '0'));
  await page.goto(context.url + search);
  page.closeAll = () => incognito.close();
  return page;
}

async function errorText(page) {
  await page.waitForSelector('#error:not([hidden])', { timeout: 20000 });
  return page.$eval('.error-text', (text) => text.textContent);
}

// The tab held no more than the limit, still answers, and never asked for the default skin.
async function bounded(page) {
  assert.equal(await page.evaluate(() => 6 * 7), 42);
  const peak = rendererPeak(context.browser);
  console.log(`the tab held at most ${(peak / 1024 ** 2).toFixed(0)} MiB`);
  assert.ok(peak > 0 && peak <= memoryLimit, `the tab held ${(peak / 1024 ** 2).toFixed(0)} MiB`);
  assert.deepEqual(page.defaultSkinAsked, []);
  return peak;
}

let crossOrigin = null;
let crossOriginUrl = '';
before(async () => {
  crossOrigin = spawn(process.execPath, [serve, skins, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  crossOriginUrl = await new Promise((resolve) => crossOrigin.stdout.once('data', (data) => resolve(String(data).trim())));
});

after(() => {
  crossOrigin?.kill();
  rmSync(skins, { recursive: true, force: true });
});

test('a picture\'s size is read from its header as its extension names the format, before any decoding', async () => {
  const page = await openSkin('');
  await firstFrame(page);
  const jpeg = [...readFileSync(join(site, 'skin', 'Graphics', 'Backdrops', 'desk.jpg'))];
  const png = [...blackPng(16000, 300)];
  const sizes = await page.evaluate(async (jpeg, png) => {
    const { headerSize } = await import('./pictures.js');
    const bitmap = (headerLength, width, height) => {
      const bytes = new Uint8Array(54);
      const view = new DataView(bytes.buffer);
      bytes.set([0x42, 0x4d]);
      view.setUint32(14, headerLength, true);
      if (headerLength === 12) {
        view.setUint16(18, width, true);
        view.setUint16(20, height, true);
      } else {
        view.setInt32(18, width, true);
        view.setInt32(22, height, true);
      }
      return bytes;
    };
    const cases = {
      png: [png, 'a.PNG'],
      pngNamedBitmap: [png, 'a.bmp'],
      pngCut: [png.slice(0, 20), 'a.png'],
      windowsBitmap: [bitmap(40, 640, 480), 'a.bmp'],
      topDownBitmap: [bitmap(40, 640, -480), 'a.bmp'],
      os2Bitmap: [bitmap(12, 100, 50), 'a.bmp'],
      jpeg: [jpeg, 'a.jpeg'],
      jpegNamedPng: [jpeg, 'a.png'],
      jpegCut: [jpeg.slice(0, 40), 'a.jpg'],
      gif: [[0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 1, 0, 1, 0], 'a.gif'],
    };
    const sizes = Object.fromEntries(Object.entries(cases).map(([name, [bytes, path]]) => [name, headerSize(new Uint8Array(bytes), path)]));
    // The JPEG's size as the browser decodes it.
    const decoded = await createImageBitmap(new Blob([new Uint8Array(jpeg)]));
    return { ...sizes, jpegDecoded: [decoded.width, decoded.height] };
  }, jpeg, png);
  assert.deepEqual(sizes, {
    png: [16000, 300],
    pngNamedBitmap: null,
    pngCut: null,
    windowsBitmap: [640, 480],
    topDownBitmap: [640, 480],
    os2Bitmap: [100, 50],
    jpeg: sizes.jpegDecoded,
    jpegNamedPng: null,
    jpegCut: null,
    gif: null,
    jpegDecoded: sizes.jpegDecoded,
  });
  assert.ok(sizes.jpegDecoded[0] > 0);
  await page.closeAll();
});

test('a Readme of 200 MB is not read past the limit; the viewer says why', async () => {
  const search = skin('readme', (folder) => {
    const file = openSync(join(folder, 'Readme.txt'), 'w');
    const block = Buffer.alloc(1024 * 1024, 'All work and no play. ');
    for (let i = 0; i < 200; ++i) {
      writeSync(file, block);
    }
    closeSync(file);
  });
  const page = await openSkin(search);
  await firstFrame(page);
  await play(page, '(no sound)');
  const started = Date.now();
  await page.keyboard.press('F2');
  await page.waitForSelector('#text:not([hidden])', { timeout: 20000 });
  assert.ok(Date.now() - started < 10000);
  assert.match(await page.$eval('.text-body', (body) => body.textContent), /'Readme\.txt' is larger than 16 MB/);
  await bounded(page);
  await page.closeAll();
});

test('pictures that would decode past the budget are refused by their headers; the rest of the skin plays', async () => {
  const huge = blackPng(16000, 16000);
  const large = blackPng(5000, 5000);
  const search = skin('pictures', (folder) => {
    const pictures = join(folder, 'Graphics', 'Skin');
    for (const name of ['im_hero_14.png', 'im_hero_17.png', 'im_hero_24.png', 'im_hero_27.png']) {
      writeFileSync(join(pictures, name), huge);
    }
    // 100 MB each when decoded: two fit in what is left of the budget, the third does not.
    for (const name of ['im_miss_14.png', 'im_miss_17.png', 'im_miss_24.png']) {
      writeFileSync(join(pictures, name), large);
    }
  });
  const page = await openSkin(search);
  await firstFrame(page);
  const state = await page.evaluate(() => {
    const { pictures } = window.brelkoPage;
    const decoded = (name) => pictures.decoded.get(`/skin/Graphics/Skin/${name}`) ?? null;
    return {
      huge: ['im_hero_14.png', 'im_hero_17.png', 'im_hero_24.png', 'im_hero_27.png'].map((name) => decoded(name) !== null),
      large: ['im_miss_14.png', 'im_miss_17.png', 'im_miss_24.png'].map((name) => decoded(name) !== null),
      background: decoded('im_background.png') !== null,
      used: pictures.budget.used,
      limit: pictures.budget.limit,
    };
  });
  assert.deepEqual(state.huge, [false, false, false, false]);
  assert.equal(state.large.filter(Boolean).length, 2);
  assert.ok(state.background);
  assert.ok(state.used <= state.limit);
  await play(page, '(no sound)');
  await bounded(page);
  await page.closeAll();
});

test('sizes and places of 2^31 in Config.ini are held to the desktop\'s bounds', async () => {
  const search = skin('sizes', (folder) => setConfig(folder, (text) => text
    .replace(/GameWidth=\d+/, 'GameWidth=2147483647')
    .replace(/GameHeight=\d+/, 'GameHeight=2147483647')
    .replace(/(\[Image2\][^[]*?)Left=\d+/, '$1Left=2147483647')
    .replace(/(\[Image2\][^[]*?)Width=\d+/, '$1Width=2147483647')));
  const page = await openSkin(search);
  await firstFrame(page);
  const size = await page.$eval('#face', (face) => [face.width, face.height]);
  assert.deepEqual(size, [8192, 8192]);
  await play(page, '(no sound)');
  await sleep(1500);
  await bounded(page);
  await page.closeAll();
});

test('a damaged skin.pack, or a Config.ini past the limit, gives the configuration\'s message with what was wrong', async () => {
  const cases = [
    ['pack-length', (bytes) => Buffer.concat([Buffer.from([0xff, 0xff, 0xff, 0x7f]), bytes.subarray(4)]),
      /skin\.pack is damaged: its index runs past the end of the file/],
    ['pack-entry', (bytes, index) => {
      const [first] = Object.keys(index);
      const header = Buffer.from(JSON.stringify({ ...index, [first]: [bytes.length, 100] }));
      const length = Buffer.alloc(4);
      length.writeUInt32LE(header.length);
      return Buffer.concat([length, header, bytes.subarray(4 + bytes.readUInt32LE(0))]);
    }, /skin\.pack is damaged: its entry for Graphics\/Skin\/btn_1_nw_down\.png lies past the end of the file/],
    ['pack-index', (bytes) => Buffer.concat([bytes.subarray(0, 4), Buffer.from('{"x": [0, '), bytes.subarray(14)]),
      /skin\.pack is damaged: its index cannot be read/],
    ['pack-short', () => Buffer.from([1, 0]), /skin\.pack is damaged: its index runs past the end of the file/],
  ];
  for (const [name, spoil, reason] of cases) {
    const page = await openSkin(skin(name, (folder) => writePack(folder, spoil)));
    const text = await errorText(page);
    assert.ok(text.startsWith(configMissing), text);
    assert.match(text, reason, name);
    await page.click('.error-ok');
    await page.waitForSelector('#ended:not([hidden])');
    await bounded(page);
    await page.closeAll();
  }
  const page = await openSkin(skin('config', (folder) => {
    const file = openSync(join(folder, 'Config.ini'), 'a');
    const block = Buffer.alloc(1024 * 1024, '; a comment that goes on and on\n');
    for (let i = 0; i < 20; ++i) {
      writeSync(file, block);
    }
    closeSync(file);
  }));
  const text = await errorText(page);
  assert.ok(text.startsWith(configMissing), text);
  assert.match(text, /Config\.ini is larger than 16 MB/);
  await bounded(page);
  await page.closeAll();
});

test('a skin on a server that does not let the page read it is named as such', async () => {
  skin('elsewhere', () => {});
  const page = await openSkin(`?skin=${crossOriginUrl}elsewhere/`);
  const text = await errorText(page);
  assert.ok(text.startsWith(configMissing), text);
  assert.match(text, /the skin's server does not allow this page to read it/);
  await bounded(page);
  await page.closeAll();
});
