// The page in headless chromium on 127.0.0.1: the time from navigation to its first frame (every segment
// lit), the bytes a first visit transfers (all the server sends: the page, its script and module, the
// skin's pictures, and what its service worker keeps for use with no server) at a device pixel ratio of 1
// and on a 390 x 844 phone at ratio 3 (its face at the density it needs), what opening the manual there
// transfers besides, and an idle TIME 1
// clock's cost: the tab's CPU time, the canvas areas it draws a second and the animation-frame callbacks
// it asks for (none). Each start is a fresh browsing context; the figures are medians of the runs.
//
//   node bench/page_bench.mjs [SITE [RUNS [IDLE_SECONDS]]]     (SITE: build-web/site)

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const { default: puppeteer } = await import(join(root, 'web/tests/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js'));
const site = resolve(process.argv[2] ?? join(root, 'build-web/site'));
const runs = Number(process.argv[3] ?? 10);
const idleSeconds = Number(process.argv[4] ?? 10);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = spawn(process.execPath, [join(root, 'web/serve.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const served = await new Promise((done) => server.stdout.once('data', (data) => done(String(data).trim())));
// Every byte the server sends is counted on its way through a relay, the service worker's fetches too.
let relayed = 0;
const relay = createServer((client) => {
  const upstream = connect(Number(new URL(served).port), '127.0.0.1');
  upstream.on('data', (data) => { relayed += data.length; });
  client.pipe(upstream).pipe(client);
  client.on('error', () => upstream.destroy());
  upstream.on('error', () => client.destroy());
});
await new Promise((done) => relay.listen(0, '127.0.0.1', done));
const url = `http://127.0.0.1:${relay.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'brelko-bench-'));
const browser = await puppeteer.launch({
  executablePath: process.env.BRELKO_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--no-first-run', '--mute-audio'],
});

// Counts the animation-frame callbacks the page asks for.
function countAnimationFrames() {
  window.animationFrames = 0;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => {
    ++window.animationFrames;
    return ask(callback);
  };
}

const desktop = { width: 1000, height: 700 };
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The bytes relayed since `from`, once nothing more has come for a second and a half.
async function transferred(from) {
  for (let last = -1; last !== relayed;) {
    last = relayed;
    await new Promise((done) => setTimeout(done, 1500));
  }
  return relayed - from;
}

async function oneStart(viewport = desktop) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(countAnimationFrames);
  await page.evaluateOnNewDocument(() => localStorage.setItem('FullscreenMode', '0'));
  const from = relayed;
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('brelko-first-frame').length > 0, { polling: 50 });
  const firstFrame = await page.evaluate(() => performance.getEntriesByName('brelko-first-frame')[0].startTime);
  // Once the face is at the density the screen needs, its pictures fetched.
  await page.waitForFunction(() => window.brelkoPage.sharpening === null, { polling: 50 });
  return { context, page, firstFrame, bytes: await transferred(from) };
}

const firstFrames = [];
const sizes = [];
for (let run = 0; run < runs; ++run) {
  const { context, firstFrame, bytes } = await oneStart();
  firstFrames.push(firstFrame);
  sizes.push(bytes);
  await context.close();
}
const phoneSizes = [];
const manualSizes = [];
for (let run = 0; run < runs; ++run) {
  const { context, page, bytes } = await oneStart(phone);
  phoneSizes.push(bytes);
  const from = relayed;
  await page.evaluate(() => window.brelkoPage.windows.showManual());
  manualSizes.push(await transferred(from));
  await context.close();
}

// The idle clock: Play with no sound, TIME 1, then the tab left alone.
const { context, page } = await oneStart();
await page.select('#splash-sound', '2');
await page.click('#splash-play');
await page.keyboard.press('3');
await new Promise((done) => setTimeout(done, 1500));
const client = await page.createCDPSession();
await client.send('Performance.enable');
const metric = async () => Object.fromEntries((await client.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
const before = await metric();
const redrawsBefore = await page.evaluate(() => [window.brelkoPage.face.redraws, window.animationFrames]);
await new Promise((done) => setTimeout(done, idleSeconds * 1000));
const after = await metric();
const redrawsAfter = await page.evaluate(() => [window.brelkoPage.face.redraws, window.animationFrames]);
await context.close();

const cpu = (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
console.log(`first frame after navigation: median ${median(firstFrames).toFixed(1)} ms (${firstFrames.map((t) => t.toFixed(0)).join(' ')})`);
console.log(`transferred at ratio 1: median ${(median(sizes) / 1024).toFixed(1)} KiB; on a 390 x 844 phone at ratio 3: ` +
  `median ${(median(phoneSizes) / 1024).toFixed(1)} KiB, opening the manual there ${(median(manualSizes) / 1024).toFixed(1)} KiB more`);
console.log(`idle TIME 1 over ${idleSeconds} s: tab CPU ${(cpu * 100).toFixed(3)} %, ` +
  `${((redrawsAfter[0] - redrawsBefore[0]) / idleSeconds).toFixed(1)} drawn areas a second, ` +
  `${redrawsAfter[1]} animation-frame callbacks asked for since the start`);

await browser.close();
relay.close();
server.kill();
rmSync(profile, { recursive: true, force: true });
