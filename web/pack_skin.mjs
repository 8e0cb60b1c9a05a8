// Packs the pictures of a skin folder into one file, so the page fetches them in one request: a 4-byte
// little-endian length, that many bytes of JSON naming each file (by its path in the folder) with its
// offset and length in what follows, then the files' bytes.
//
//   node pack_skin.mjs SKIN_FOLDER PACK_FILE

import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [folder, output] = process.argv.slice(2);
const pictures = /\.(png|bmp|jpe?g)$/i;

function filesBelow(path) {
  return readdirSync(path).sort().flatMap((name) => {
    const file = join(path, name);
    return statSync(file).isDirectory() ? filesBelow(file) : [file];
  });
}

// The manual's pages are fetched only when the manual opens; everything else the face may need at 1x. The
// pictures of higher densities (NAME@2x.png and so on) are fetched only for a screen that needs them.
const denser = /@[234]x\.[^/]+$/;
const files = filesBelow(join(folder, 'Graphics')).filter((file) => pictures.test(file) &&
  !denser.test(file) && !relative(folder, file).startsWith('Graphics/Manual/'));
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
