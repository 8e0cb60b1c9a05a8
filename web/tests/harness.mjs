// What the page's tests share: the built site on a private server (a free port on 127.0.0.1), Debian's
// chromium, headless, with a profile of its own, and pages opened in it as a visitor opens them. Both
// are stopped when the test file ends.
//
// The environment names the site (BRELKO_SITE), the desktop build (BRELKO_DESKTOP_BUILD) and the
// browser (BRELKO_CHROMIUM).

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

export const site = process.env.BRELKO_SITE;
export const desktopBuild = process.env.BRELKO_DESKTOP_BUILD;
const chromium = process.env.BRELKO_CHROMIUM ?? '/usr/bin/chromium';
const serve = new URL('../serve.mjs', import.meta.url).pathname;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The server and the browser for one test file; `mounts` serve more folders below the site. The browser
// speaks English, or the language given, whatever the desktop's.
export function useBrowser(mounts = {}, { language = 'en-US' } = {}) {
  const context = { url: '', browser: null };
  let server = null;
  let profile = '';
  before(async () => {
    const args = [serve, site, '0', ...Object.entries(mounts).map(([at, folder]) => `${at}=${folder}`)];
    server = spawn(process.execPath, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    context.url = await new Promise((resolve, reject) => {
      server.stdout.once('data', (data) => resolve(String(data).trim()));
      server.once('exit', (code) => reject(new Error(`the server ended (${code})`)));
    });
    profile = mkdtempSync(join(tmpdir(), 'brelko-chromium-'));
    context.browser = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      userDataDir: profile,
      // Headless, navigator.languages follows --accept-lang only.
      args: ['--no-sandbox', '--no-first-run', '--disable-gpu', '--mute-audio', `--lang=${language}`,
        `--accept-lang=${language}`],
    });
  });
  after(async () => {
    await context.browser?.close();
    server?.kill();
    rmSync(profile, { recursive: true, force: true });
  });
  return context;
}

// A page of the site in a fresh browsing context, its local storage holding `storage` before the page's
// script runs; `search` is the address's query. The page is ready once its first frame is drawn.
export async function openPage(context, { storage = {}, search = '', viewport = { width: 1000, height: 700 }, beforeLoad } = {}) {
  const incognito = await context.browser.createBrowserContext();
  const page = await incognito.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument((entries) => {
    if (sessionStorage.getItem('brelko-test-storage') === null) {
      sessionStorage.setItem('brelko-test-storage', 'set');
      for (const [name, value] of Object.entries(entries)) {
        localStorage.setItem(name, value);
      }
    }
  }, storage);
  if (beforeLoad) {
    await page.evaluateOnNewDocument(beforeLoad);
  }
  await page.goto(context.url + search);
  await firstFrame(page);
  page.closeAll = () => incognito.close();
  return page;
}

export async function firstFrame(page) {
  await page.waitForFunction(() => window.brelkoPage?.face?.shown === true, { timeout: 10000 });
}

// What the LCD shows: the four digits and the names of the lit images.
export function lcd(page) {
  return page.evaluate(() => window.brelkoPage.core.lcd());
}

export function mode(page) {
  return page.evaluate(() => window.brelkoPage.core.mode());
}

// Waits until `check` holds for what the LCD shows, polling it.
export async function waitForLcd(page, check, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const shown = await lcd(page);
    if (check(shown)) {
      return shown;
    }
    if (Date.now() > end) {
      throw new Error(`the LCD did not come to the expected state; it shows ${JSON.stringify(shown)}`);
    }
    await sleep(20);
  }
}

// The splash's Play, with the sound choice given.
export async function play(page, sound = 'Sound on') {
  await page.waitForSelector('#splash:not([hidden])');
  await page.select('#splash-sound', sound === 'Sound on' ? '0' : '2');
  await page.click('#splash-play');
  await page.waitForSelector('#splash', { hidden: true });
}

// The centre of an image of the face in the page's coordinates, as the core's layout places it.
export function centreOf(page, name) {
  return page.evaluate((name) => {
    const face = window.brelkoPage.face.canvas;
    const bounds = face.getBoundingClientRect();
    const rect = window.brelkoPage.core.imageRect(name);
    const scale = bounds.width / window.brelkoPage.face.width;
    return [bounds.left + (rect[0] + rect[2] / 2) * scale, bounds.top + (rect[1] + rect[3] / 2) * scale];
  }, name);
}
