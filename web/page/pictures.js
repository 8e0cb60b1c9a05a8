// The page's picture table. The skin's files are fetched into the core's data folder, so its loaders find
// them as on the desktop, and decoded by the browser; the core holds each picture by its handle here.
// Decoded pictures share the desktop's budget: each claims its bytes as its header gives its size, before
// it is decoded, so a small file that would decode to gigabytes is refused unread.

import { fetchLimited } from './skin_files.js';

const maxSide = 16384;

function isBitmap(path) {
  return /\.bmp$/i.test(path);
}

// A two-colour bitmap's header says 1 bit per pixel.
function bitsPerPixel(bytes) {
  return bytes.length > 29 ? bytes[28] | (bytes[29] << 8) : 0;
}

// The width and height a picture's header gives, read as its file name's format says (as on the
// desktop, the extension chooses the decoder); null for bytes that are not such a picture's.
export function headerSize(bytes, path) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const starts = (...signature) => signature.every((byte, i) => bytes[i] === byte);
  if (/\.png$/i.test(path)) {
    // The signature, then the IHDR chunk: its length, its type, the width and the height.
    return bytes.length >= 24 && starts(0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a) &&
      view.getUint32(12) === 0x49484452 ? [view.getUint32(16), view.getUint32(20)] : null;
  }
  if (isBitmap(path)) {
    if (bytes.length < 26 || !starts(0x42, 0x4d)) {
      return null;
    }
    // An OS/2 header has 16-bit sides; a Windows header 32-bit ones, a negative height for rows top-down.
    return view.getUint32(14, true) === 12 ? [view.getUint16(18, true), view.getUint16(20, true)]
      : [view.getInt32(18, true), Math.abs(view.getInt32(22, true))];
  }
  if (/\.jpe?g$/i.test(path)) {
    // The segments after the start of the image, up to the first start of a frame.
    if (!starts(0xff, 0xd8)) {
      return null;
    }
    for (let at = 2; at + 9 <= bytes.length && bytes[at] === 0xff;) {
      const marker = bytes[at + 1];
      if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc) {
        return [view.getUint16(at + 7), view.getUint16(at + 5)];
      }
      at += marker === 0xff ? 1 : 2 + view.getUint16(at + 2);
    }
  }
  return null;
}

function saneSize(size) {
  return size !== null && size.every((side) => side > 0 && side <= maxSide);
}

// What the decoded pictures may take together, in bytes; claims are given back as pictures go.
class Budget {
  constructor() {
    this.limit = 0;
    this.used = 0;
  }

  claim(bytes) {
    if (bytes > this.limit - this.used) {
      return false;
    }
    this.used += bytes;
    return true;
  }

  giveBack(bytes) {
    this.used -= bytes;
  }
}

// A file's picture, claimed in the budget as its header gives its size before it is decoded; null when
// that size is not sane, the budget has no room for it or it decodes to another size.
async function decoded(bytes, path, size, budget) {
  if (!saneSize(size)) {
    return null;
  }
  const claimed = size[0] * size[1] * 4;
  if (!budget.claim(claimed)) {
    return null;
  }
  try {
    const bitmap = await createImageBitmap(new Blob([bytes]), {
      colorSpaceConversion: 'none',
      premultiplyAlpha: 'none',
    });
    if (bitmap.width * bitmap.height * 4 !== claimed) {
      bitmap.close();
      throw new RangeError('not the size its header gives');
    }
    return { bitmap, bits: isBitmap(path) ? bitsPerPixel(bytes) : 0, claimed };
  } catch {
    budget.giveBack(claimed);
    return null;
  }
}

function canvasOf(width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

// Every pixel of the key colour becomes fully transparent.
function keyedOut(source, width, height, keyOf) {
  const canvas = canvasOf(width, height);
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.drawImage(source, 0, 0);
  const image = context.getImageData(0, 0, width, height);
  const pixels = new Uint32Array(image.data.buffer);
  const key = keyOf(pixels);
  for (let i = 0; i < pixels.length; ++i) {
    if (pixels[i] === key) {
      pixels[i] = 0;
    }
  }
  context.putImageData(image, 0, 0);
  return canvas;
}

export class Pictures {
  constructor() {
    // The skin's picture files the page has, by their path in the data folder: their bytes, the size
    // their header gives, their density (1 for a skin's own file, 2 to 4 for its NAME@Nx files), the
    // groups of the core's that name them, whether they lie in the data folder yet and their decoding.
    this.files = new Map();
    this.decoded = new Map(); // data-folder path -> { bitmap, bits, claimed }: the pictures decoded now
    this.table = [null]; // handle -> { source, width, height, claimed, path }
    this.free = [];
    this.budget = new Budget();
    this.FS = null;
  }

  // The core's data folder and the budget it gives, before any picture is decoded.
  start(FS, bytes) {
    this.FS = FS;
    this.budget.limit = bytes;
  }

  // Takes the pictures of a skin's pack, of one density, by their path in the skin's folder, and starts
  // decoding them at once.
  unpacked(files, folder, density = 1) {
    for (const [relative, bytes] of files) {
      const path = `${folder}/${relative}`;
      if (!this.files.has(path)) {
        this.enter(path, bytes, density);
        this.decode(path);
      }
    }
  }

  enter(path, bytes, density) {
    const file = { bytes, size: headerSize(bytes, path), density, groups: new Set(), inFolder: false, decoding: null, failed: false };
    this.files.set(path, file);
    return file;
  }

  // Decoded as the file's bytes are, without colour management, its alpha kept apart from its colours:
  // composed so, the face comes out as the desktop composes it, to a level. Nothing for a file whose
  // header gives no sane size, whose picture does not fit in the budget, or that does not decode to that
  // size: such a file is not tried again.
  decode(path) {
    const file = this.files.get(path);
    if (file === undefined || file.failed || this.decoded.has(path)) {
      return null;
    }
    file.decoding ??= decoded(file.bytes, path, file.size, this.budget).then((picture) => {
      file.decoding = null;
      if (picture === null) {
        file.failed = true;
      } else {
        this.decoded.set(path, picture);
      }
    });
    return file.decoding;
  }

  // Fetches the files into the data folder, from the skin's pack when it holds them, and decodes them;
  // `group` is the core's group that names them, `density` theirs. A file the server does not have, or
  // one larger than the whole budget, stays missing; one that does not decode is kept in the folder but
  // gives no picture.
  async fetchAll(files, urlOf, group, density = 1) {
    await Promise.all(files.map(async (path) => {
      const url = urlOf(path);
      if (url === null) {
        return;
      }
      let file = this.files.get(path);
      if (file === undefined) {
        let bytes;
        try {
          bytes = await fetchLimited(url, path, this.budget.limit);
        } catch {
          return;
        }
        if (bytes === null) {
          return;
        }
        file = this.files.get(path) ?? this.enter(path, bytes, density);
      }
      file.groups.add(group);
      if (!file.inFolder) {
        writeFile(this.FS, path, file.bytes);
        file.inFolder = true;
      }
      await this.decode(path);
    }));
  }

  // Decodes again the pictures of the groups' files in the data folder that were let go, so that a
  // load of the core finds each picture it may take; null when none needs it.
  decodeGroups(groups) {
    const decoding = [...this.files].filter(([, file]) => file.inFolder && groups.some((group) => file.groups.has(group)))
      .map(([path]) => this.decode(path)).filter((pending) => pending !== null);
    return decoding.length === 0 ? null : Promise.all(decoding);
  }

  // Once every decoding under way has ended.
  async settled() {
    await Promise.all([...this.files.values()].map((file) => file.decoding));
  }

  // Lets go of every picture the core holds no handle to: its decoded picture, and for a file of a
  // higher density its bytes too, taken from the data folder, so that only the density in use is
  // decoded and held. A skin's own files keep their bytes, as its files on a disk.
  letGo() {
    const used = new Set(this.table.filter((entry) => entry !== null).map((entry) => entry.path));
    for (const [path, { bitmap, claimed }] of this.decoded) {
      if (!used.has(path)) {
        bitmap.close();
        this.budget.giveBack(claimed);
        this.decoded.delete(path);
      }
    }
    for (const [path, file] of this.files) {
      if (file.density > 1 && !used.has(path) && file.decoding === null) {
        if (file.inFolder) {
          this.FS.unlink(path);
        }
        this.files.delete(path);
      }
    }
  }

  // Whether any file of a density is held.
  holds(density) {
    return [...this.files.values()].some((file) => file.density === density);
  }

  add(source, width, height, claimed = 0, path = null) {
    const entry = { source, width, height, claimed, path };
    if (this.free.length > 0) {
      const handle = this.free.pop();
      this.table[handle] = entry;
      return handle;
    }
    this.table.push(entry);
    return this.table.length - 1;
  }

  // The width and height of a fetched file's picture in its own pixels, as its header gives them; null
  // for a file not in the data folder or whose header gives no sane size.
  sizeOf(path) {
    const file = this.files.get(path);
    return file?.inFolder && saneSize(file.size) ? file.size : null;
  }

  // A handle for the picture of a fetched file, 0 when it did not decode; at a density above 1 its size
  // in skin pixels is its own divided by the density. A transparent bitmap keys out the colour of its
  // bottom-left pixel, a two-colour one white.
  picture(path, transparent, density = 1) {
    const decoded = this.decoded.get(path);
    if (!decoded) {
      return 0;
    }
    const { bitmap, bits } = decoded;
    if (!transparent || !isBitmap(path)) {
      return this.add(bitmap, bitmap.width / density, bitmap.height / density, 0, path);
    }
    // The keyed-out copy is a picture of its own in the budget.
    const { width, height } = bitmap;
    if (!this.budget.claim(width * height * 4)) {
      return 0;
    }
    const source = keyedOut(bitmap, width, height,
      (pixels) => (bits === 1 ? 0xffffffff : pixels[(height - 1) * width]));
    return this.add(source, width / density, height / density, width * height * 4, path);
  }

  // The 10 x 10 red square inside a black outline; transparent, only its 8 x 8 red shows.
  placeholder(transparent) {
    const canvas = canvasOf(10, 10);
    const context = canvas.getContext('2d');
    if (!transparent) {
      context.fillStyle = '#000';
      context.fillRect(0, 0, 10, 10);
    }
    context.fillStyle = '#f00';
    context.fillRect(1, 1, 8, 8);
    return this.add(canvas, 10, 10);
  }

  // The in-window game menu's symbol: a raised square with three lines.
  gameMenu() {
    const canvas = canvasOf(36, 32);
    const context = canvas.getContext('2d');
    context.fillStyle = '#c0c0c0';
    context.fillRect(0, 0, 36, 32);
    context.fillStyle = '#fff';
    context.fillRect(0, 0, 36, 1);
    context.fillRect(0, 0, 1, 32);
    context.fillStyle = '#404040';
    context.fillRect(0, 31, 36, 1);
    context.fillRect(35, 0, 1, 32);
    context.fillStyle = '#000';
    for (const top of [9, 15, 21]) {
      context.fillRect(9, top, 18, 3);
    }
    return this.add(canvas, 36, 32);
  }

  width(handle) { return this.table[handle].width; }
  height(handle) { return this.table[handle].height; }
  source(handle) { return this.table[handle]?.source ?? null; }

  release(handle) {
    this.budget.giveBack(this.table[handle].claimed);
    this.table[handle] = null;
    this.free.push(handle);
  }
}

// Writes a file into the data folder, making the folders it lies in the first time; the folder keeps
// the bytes given, uncopied.
const madeFolders = new Set();
export function writeFile(FS, path, bytes) {
  const parts = path.split('/').filter((part) => part !== '');
  let folder = '';
  for (const part of parts.slice(0, -1)) {
    folder += '/' + part;
    if (!madeFolders.has(folder)) {
      madeFolders.add(folder);
      if (!FS.analyzePath(folder).exists) {
        FS.mkdir(folder);
      }
    }
  }
  FS.writeFile(path, bytes, { canOwn: true });
}
