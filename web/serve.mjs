// A small static server for the page: serves one folder on 127.0.0.1 with the types a browser needs,
// keeping connections alive. Prints the address it listens on; port 0 takes a free one. Each
// PREFIX=FOLDER serves another folder below /PREFIX/ (the tests' skins).
//
// Only regular files whose real path lies inside the folder are served, so a link out of it answers 404;
// an address that does not decode answers 400. Every answer carries a validator (ETag and Last-Modified)
// for the browser to ask again with, and its body is compressed with Brotli or gzip where the browser
// takes them and the file is worth it.
//
//   node serve.mjs FOLDER [PORT [PREFIX=FOLDER...]]

import { createServer } from 'node:http';
import { createReadStream, readFileSync, realpathSync, statSync } from 'node:fs';
import { extname, join, sep } from 'node:path';
import { brotliCompressSync, gzipSync, constants as zlib } from 'node:zlib';

const root = realpathSync(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 0);
const mounts = process.argv.slice(4).map((mount) => {
  const [prefix, folder] = mount.split('=');
  return [`/${prefix}/`, realpathSync(folder)];
});

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.bmp': 'image/bmp',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.wav': 'audio/wav',
  '.txt': 'text/plain; charset=utf-8',
  '.ini': 'text/plain; charset=utf-8',
};

// Pictures that are compressed already gain nothing from it.
const stored = new Set(['.png', '.jpg', '.jpeg']);

// The page's policy: its own files only, but for a skin's files, which may come from any server that
// allows it (read as data, never run); WebAssembly compiled, no frame may hold the page.
const policy = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "connect-src 'self' http: https:",
  "img-src 'self' blob: data:",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'none'",
].join('; ');

const security = {
  'Content-Security-Policy': policy,
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
};

// The file an address names, or null when none may be served: the address decoded, the folder it falls
// in chosen by its prefix, and the real path of the file inside that folder. Throws a URIError for an
// address that does not decode.
function fileFor(url) {
  let path = decodeURIComponent(new URL(url, 'http://page').pathname);
  let folder = root;
  for (const [prefix, mounted] of mounts) {
    if (path.startsWith(prefix)) {
      path = path.slice(prefix.length - 1);
      folder = mounted;
    }
  }
  if (path.includes('\0')) {
    return null;
  }
  try {
    const file = realpathSync(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    return file.startsWith(folder + sep) && statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// Compressed bodies, made once for each version of a file.
const compressed = new Map();

function encodingFor(request, file) {
  if (stored.has(extname(file).toLowerCase())) {
    return null;
  }
  const accepted = String(request.headers['accept-encoding'] ?? '');
  return /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
}

function compressedBody(file, status, encoding) {
  const key = `${file}\0${status.mtimeMs}\0${status.size}\0${encoding}`;
  if (!compressed.has(key)) {
    const bytes = readFileSync(file);
    compressed.set(key, encoding === 'br'
      ? brotliCompressSync(bytes, { params: { [zlib.BROTLI_PARAM_QUALITY]: 5, [zlib.BROTLI_PARAM_SIZE_HINT]: bytes.length } })
      : gzipSync(bytes, { level: 6 }));
  }
  return compressed.get(key);
}

function answer(response, code, text) {
  response.writeHead(code, { ...security, 'Content-Type': 'text/plain; charset=utf-8' }).end(`${text}\n`);
}

const server = createServer((request, response) => {
  let file;
  try {
    file = fileFor(request.url);
  } catch {
    answer(response, 400, 'bad request');
    return;
  }
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    answer(response, 405, 'method not allowed');
    return;
  }
  let status;
  try {
    status = file === null ? null : statSync(file);
  } catch {
    status = null;
  }
  if (status === null) {
    answer(response, 404, 'not found');
    return;
  }
  const encoding = encodingFor(request, file);
  const tag = `"${status.size.toString(36)}-${Math.trunc(status.mtimeMs).toString(36)}${encoding ? `-${encoding}` : ''}"`;
  const headers = {
    ...security,
    'Content-Type': types[extname(file).toLowerCase()] ?? 'application/octet-stream',
    'Cache-Control': 'no-cache',
    ETag: tag,
    'Last-Modified': status.mtime.toUTCString(),
    Vary: 'Accept-Encoding',
  };
  const asked = request.headers['if-none-match'];
  const since = Date.parse(request.headers['if-modified-since'] ?? '');
  const unchanged = asked !== undefined
    ? asked.split(',').some((each) => each.trim().replace(/^W\//, '') === tag)
    : !Number.isNaN(since) && Math.trunc(status.mtimeMs / 1000) <= since / 1000;
  // The browser keeps the headers it stored with the body; a 304 only renews what caching reads, so a
  // return visit's many of them stay small.
  if (unchanged) {
    response.writeHead(304, { 'Cache-Control': headers['Cache-Control'], ETag: tag, Vary: headers.Vary }).end();
    return;
  }
  if (encoding !== null) {
    const body = compressedBody(file, status, encoding);
    response.writeHead(200, { ...headers, 'Content-Encoding': encoding, 'Content-Length': body.length });
    response.end(request.method === 'HEAD' ? undefined : body);
    return;
  }
  response.writeHead(200, { ...headers, 'Content-Length': status.size });
  if (request.method === 'HEAD') {
    response.end();
  } else {
    createReadStream(file).on('error', () => response.destroy()).pipe(response);
  }
});

// A client that sends what is no HTTP request gets 400 and its connection closed; the server goes on.
server.on('clientError', (error, socket) => {
  if (socket.writable) {
    socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
  } else {
    socket.destroy();
  }
});

server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
