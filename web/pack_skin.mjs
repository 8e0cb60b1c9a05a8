// Packs the pictures of a skin folder into files, so the page fetches them in one request each: a 4-byte
// little-endian length, that many bytes of JSON naming each file (by its path in the folder) with its
// offset and length in what follows, then the files' bytes. skin.pack holds the 1x pictures of the face
// and of the full screen; skin@2x.pack, skin@3x.pack and skin@4x.pack the face's pictures of a density
// (NAME@2x.png and so on), fetched only for a screen that needs them, whose full-screen pictures are
// fetched on their own when the full screen comes.
//
//   node pack_skin.mjs SKIN_FOLDER

import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [folder] = process.argv.slice(2);
const pictures = /\.(png|bmp|jpe?g)$/i;

function filesBelow(path) {
  return readdirSync(path).sort().flatMap((name) => {
    const file = join(path, name);
    return statSync(file).isDirectory() ? filesBelow(file) : [file];
  });
}

function densityOf(file) {
  return Number(/@([234])x\.[^/]+$/.exec(file)?.[1] ?? 1);
}

function pack(files, output) {
  const index = {};
  const parts = [];
  let offset = 0;
  for (const file of files) {
    const bytes = readFileSync(file);
    index[relative(folder, file)] = [offset, bytes.length];
    parts.push(bytes);
    offset += bytes.length;
  }
  const header = Buffer.from(JSON.stringify(index));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(header.length);
  writeFileSync(output, Buffer.concat([length, header, ...parts]));
}

// The manual's pages are fetched only when the manual opens.
const files = filesBelow(join(folder, 'Graphics')).filter((file) => pictures.test(file) &&
  !relative(folder, file).startsWith('Graphics/Manual/'));
pack(files.filter((file) => densityOf(file) === 1), join(folder, 'skin.pack'));
for (const density of [2, 3, 4]) {
  pack(files.filter((file) => densityOf(file) === density && !relative(folder, file).startsWith('Graphics/Backdrops/')),
    join(folder, `skin@${density}x.pack`));
}
