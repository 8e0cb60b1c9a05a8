// The page's picture table. The skin's files are fetched into the core's data folder, so its loaders find
// them as on the desktop, and decoded by the browser; the core holds each picture by its handle here.

const maxSide = 16384;

function isBitmap(path) {
  return /\.bmp$/i.test(path);
}

// A two-colour bitmap's header says 1 bit per pixel.
function bitsPerPixel(bytes) {
  return bytes.length > 29 ? bytes[28] | (bytes[29] << 8) : 0;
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
    this.decoded = new Map(); // data-folder path -> { bitmap, bits } or null for a file that did not decode
    this.table = [null]; // handle -> { source, width, height }
    this.free = [];
    this.pack = new Map(); // the skin's packed pictures by their path in its folder: { bytes, decoded }
  }

  // Takes a skin's packed pictures and starts decoding them at once, while the core is still loading.
  unpacked(files) {
    for (const [path, bytes] of files) {
      this.pack.set(path, { bytes, decoded: decode(bytes, path) });
    }
  }

  // Fetches the files into the data folder, from the skin's pack when it holds them, and decodes them.
  // A file the server does not have stays missing; one that does not decode is kept in the folder but
  // gives no picture. `relative` names a file by its path in the skin's folder.
  async fetchAll(FS, files, urlOf, relative) {
    await Promise.all(files.map(async (path) => {
      const url = urlOf(path);
      if (url === null || this.decoded.has(path)) {
        return;
      }
      const packed = this.pack.get(relative(path));
      let bytes = packed?.bytes;
      try {
        if (bytes === undefined) {
          const response = await fetch(url);
          if (!response.ok) {
            return;
          }
          bytes = new Uint8Array(await response.arrayBuffer());
        }
      } catch {
        return;
      }
      writeFile(FS, path, bytes);
      this.decoded.set(path, await (packed?.decoded ?? decode(bytes, path)));
    }));
  }

  add(source, width, height) {
    const entry = { source, width, height };
    if (this.free.length > 0) {
      const handle = this.free.pop();
      this.table[handle] = entry;
      return handle;
    }
    this.table.push(entry);
    return this.table.length - 1;
  }

  // A handle for the picture of a fetched file, 0 when it did not decode. A transparent bitmap keys out
  // the colour of its bottom-left pixel, a two-colour one white.
  picture(path, transparent) {
    const decoded = this.decoded.get(path);
    if (!decoded) {
      return 0;
    }
    const { bitmap, bits } = decoded;
    if (!transparent || !isBitmap(path)) {
      return this.add(bitmap, bitmap.width, bitmap.height);
    }
    const { width, height } = bitmap;
    const source = keyedOut(bitmap, width, height,
      (pixels) => (bits === 1 ? 0xffffffff : pixels[(height - 1) * width]));
    return this.add(source, width, height);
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
    this.table[handle] = null;
    this.free.push(handle);
  }
}

// Decoded as the file's bytes are, without colour management, its alpha kept apart from its colours:
// composed so, the face comes out as the desktop composes it, to a level.
async function decode(bytes, path) {
  try {
    const bitmap = await createImageBitmap(new Blob([bytes]), {
      colorSpaceConversion: 'none',
      premultiplyAlpha: 'none',
    });
    if (bitmap.width > maxSide || bitmap.height > maxSide) {
      return null;
    }
    return { bitmap, bits: isBitmap(path) ? bitsPerPixel(bytes) : 0 };
  } catch {
    return null;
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
