// The skin's files as the page fetches them. Every file is read as it streams in and given up once it
// passes its limit, so a huge file costs no more than the limit; a pack of pictures is checked whole
// before a byte of it is used; and a server that does not let the page read it is named as such.

// What was wrong with a skin that cannot be played, said after the missing configuration's message.
export class SkinProblem extends Error {}

export const refusedReading = "the skin's server does not allow this page to read it";

export function megabytes(bytes) {
  return `${Math.round(bytes / (1024 * 1024))} MB`;
}

// The answer for a file of the skin; null when the server cannot be reached. A server that answers but
// does not let this page read its answer (no cross-origin permission) is a SkinProblem.
export async function fetchSkinFile(url) {
  try {
    return await fetch(url);
  } catch {
    if (new URL(url).origin === location.origin) {
      return null;
    }
    // An opaque request reaches a server that only refuses to be read.
    const reached = await fetch(url, { mode: 'no-cors' }).then(() => true, () => false);
    if (reached) {
      throw new SkinProblem(`${url}: ${refusedReading}.`);
    }
    return null;
  }
}

// The body of an answer, or null once it passes `limit` bytes (the rest is never read).
export async function readLimited(response, limit) {
  const reader = response.body.getReader();
  const parts = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) {
      break;
    }
    length += value.length;
    if (length > limit) {
      await reader.cancel();
      return null;
    }
    parts.push(value);
  }
  const bytes = new Uint8Array(length);
  let offset = 0;
  for (const part of parts) {
    bytes.set(part, offset);
    offset += part.length;
  }
  return bytes;
}

// The bytes of a file's answer within `limit`; null when the server did not have it or could not be
// reached. A file past the limit is a SkinProblem naming it.
export async function readAnswer(response, name, limit) {
  if (response === null || !response.ok) {
    return null;
  }
  const bytes = await readLimited(response, limit);
  if (bytes === null) {
    throw new SkinProblem(`${name} is larger than ${megabytes(limit)}.`);
  }
  return bytes;
}

// A file's bytes within `limit`, as readAnswer gives them; a server that refuses to let the page read
// it is a SkinProblem too.
export async function fetchLimited(url, name, limit) {
  return readAnswer(await fetchSkinFile(url), name, limit);
}

// A skin's pictures packed into one file (web/pack_skin.mjs): a 4-byte little-endian length, that many
// bytes of JSON naming each file with its offset and length in what follows, then the files' bytes.
// Gives each file's bytes by its path in the skin's folder; a pack whose index does not fit it, does
// not read, or names a part outside it is damaged: a SkinProblem saying how.
export function unpack(bytes) {
  const damaged = (what) => new SkinProblem(`skin.pack is damaged: ${what}.`);
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const length = bytes.byteLength >= 4 ? view.getUint32(0, true) : Infinity;
  if (length > bytes.byteLength - 4) {
    throw damaged('its index runs past the end of the file');
  }
  let index;
  try {
    index = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(bytes.subarray(4, 4 + length)));
  } catch {
    throw damaged('its index cannot be read');
  }
  if (typeof index !== 'object' || index === null || Array.isArray(index)) {
    throw damaged('its index cannot be read');
  }
  const data = bytes.subarray(4 + length);
  const files = new Map();
  for (const [path, entry] of Object.entries(index)) {
    const [offset, size] = Array.isArray(entry) && entry.length === 2 ? entry : [];
    if (!Number.isSafeInteger(offset) || !Number.isSafeInteger(size) || offset < 0 || size < 0) {
      throw damaged(`its entry for ${path} cannot be read`);
    }
    if (offset + size > data.length) {
      throw damaged(`its entry for ${path} lies past the end of the file`);
    }
    files.set(path, data.subarray(offset, offset + size));
  }
  return files;
}
