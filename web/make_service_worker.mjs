// Writes the site's service worker: web/service_worker.js after the lists of the files it keeps and the
// version they make, a hash of their paths and bytes, so every build that changes a file is an update.
//
//   node make_service_worker.mjs SITE_FOLDER

import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const site = process.argv[2];
const worker = 'service_worker.js';

function filesBelow(path) {
  return readdirSync(path).sort().flatMap((name) => {
    const file = join(path, name);
    return statSync(file).isDirectory() ? filesBelow(file) : [relative(site, file)];
  });
}

// The pictures a pack holds are never fetched on their own.
function packed(name) {
  const bytes = readFileSync(join(site, 'skin', name));
  const length = bytes.readUInt32LE(0);
  return Object.keys(JSON.parse(bytes.subarray(4, 4 + length))).map((path) => `skin/${path}`);
}

// The pictures of higher densities (NAME@2x.png and so on, and their packs skin@2x.pack and so on) are
// fetched only for a screen that needs them: the worker keeps them as the page takes them, so no list
// names them, but they count in the version.
const higher = (file) => /@[234]x\.[^/]+$/.test(file);
const all = filesBelow(site).filter((file) => file !== worker);
const packs = all.filter((file) => /^skin\/skin(@[234]x)?\.pack$/.test(file));
const inPack = new Set(packs.flatMap((file) => packed(file.slice('skin/'.length))));
const files = all.filter((file) => !higher(file));
const samples = files.filter((file) => file.startsWith('skin/Sound/'));
const skin = files.filter((file) => file.startsWith('skin/') && !samples.includes(file) && !inPack.has(file));
const page = files.filter((file) => !file.startsWith('skin/'));
const dense = all.filter((file) => file.startsWith('skin/') && higher(file) && !inPack.has(file));

const hash = createHash('sha256');
for (const file of [...page, ...skin, ...samples, ...dense]) {
  hash.update(`${file}\0`).update(readFileSync(join(site, file)));
}
const lists = [
  `const version = '${hash.digest('hex').slice(0, 16)}';`,
  `const pageFiles = ${JSON.stringify(page)};`,
  `const defaultSkinFiles = ${JSON.stringify(skin)};`,
  `const sampleFiles = ${JSON.stringify(samples)};`,
].join('\n');
const template = readFileSync(new URL('service_worker.js', import.meta.url), 'utf8');
writeFileSync(join(site, worker), `${lists}\n\n${template}`);
