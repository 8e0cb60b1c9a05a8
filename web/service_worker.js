// The page's store, so that after a first visit it starts and plays with no server. Each build of the
// site is one version, named by a hash of its files (web/make_service_worker.mjs writes it, with the
// lists, above this text); its files are kept in a cache of their own and answered from there, the
// network asked only for what the cache lacks.
//
// Installing keeps the page's own files: the page, the module, the icons. The default skin's files are
// kept once the page says it plays the default skin: all of them but the samples, the manual's pages
// too, so the manual opens with the server gone; the samples once it says a sound output was chosen. Its
// files of a higher density (the packs skin@2x.pack to skin@4x.pack, the manual's pages and the full
// screen's pictures NAME@2x and so on) only as the page takes them, so a screen that needs them has
// them with no server too and none other fetches them. An update installs beside the running version,
// keeping what that one kept, and takes over at the next start, when no page of the old version is open.

/* global version, pageFiles, defaultSkinFiles, sampleFiles */

const prefix = 'brelko-';
const cacheName = prefix + version;
const scope = self.registration.scope;
const address = (file) => new URL(file, scope).href;
const kept = new Set([...pageFiles, ...defaultSkinFiles, ...sampleFiles].map(address));
// A file of the default skin's of a higher density, by its address.
const dense = (url) => url.startsWith(address('skin/')) && !url.includes('?') && /@[234]x\.[^/]+$/.test(url);

// Asks the server anew, past any HTTP cache, so a version never holds another's files. A file the
// server does not have fails the keeping, unless it is one of `optional`, which is then passed over.
async function keep(cache, files, optional = false) {
  await Promise.all(files.map(async (file) => {
    const response = await fetch(address(file), { cache: 'no-cache' });
    if (!response.ok) {
      if (optional) {
        return;
      }
      throw new Error(`${file}: ${response.status}`);
    }
    await cache.put(address(file), response);
  }));
}

// What an older version kept of the default skin and its samples, this version keeps too; and its files
// of a higher density, as `dense`, where this version still has them.
async function keptBefore() {
  const names = (await caches.keys()).filter((name) => name.startsWith(prefix) && name !== cacheName);
  const files = new Set();
  const denser = new Set();
  for (const name of names) {
    const old = await caches.open(name);
    for (const request of await old.keys()) {
      if (request.url === address('skin/Config.ini')) {
        defaultSkinFiles.forEach((file) => files.add(file));
      }
      if (sampleFiles.map(address).includes(request.url)) {
        sampleFiles.forEach((file) => files.add(file));
      }
      if (dense(request.url)) {
        denser.add(request.url);
      }
    }
  }
  return { files: [...files], dense: [...denser] };
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    const before = await keptBefore();
    await Promise.all([keep(cache, [...pageFiles, ...before.files]), keep(cache, before.dense, true)]);
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(prefix) && name !== cacheName) {
        await caches.delete(name);
      }
    }
    // The first visit's page is kept from here on: its samples and manual pages go through the store.
    await self.clients.claim();
  })());
});

// The page says what it uses beside its own files: the default skin ("skin") when it is the one played,
// the samples ("samples") once a sound output is chosen, files of a higher density ("dense") by their
// addresses, of which only those of the default skin count. What of them is not kept yet is fetched now.
self.addEventListener('message', (event) => {
  const taken = Array.isArray(event.data?.files) ? event.data.files.filter((file) => typeof file === 'string' && dense(file)) : [];
  const files = { skin: defaultSkinFiles, samples: sampleFiles, dense: taken }[event.data?.keep];
  if (files === undefined) {
    return;
  }
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    const missing = [];
    for (const file of files) {
      if (!(await cache.match(address(file)))) {
        missing.push(file);
      }
    }
    await keep(cache, missing, event.data.keep === 'dense');
  })().catch(() => {}));
});

// Kept files from the cache, the page at any query (?skin=...) as the kept index.html; anything else, or
// a kept file not there yet, from the network, kept as it comes.
async function answer(request) {
  const cache = await caches.open(cacheName);
  const url = request.url.split('?')[0];
  const page = request.mode === 'navigate' && (url === scope || url === address('index.html'));
  const key = page ? address('index.html') : request.url;
  const cached = await cache.match(key);
  if (cached) {
    return cached;
  }
  const response = await fetch(request);
  if (response.ok && !page && (kept.has(key) || dense(key))) {
    await cache.put(key, response.clone());
  }
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(scope) || request.headers.has('range')) {
    return;
  }
  event.respondWith(answer(request));
});
