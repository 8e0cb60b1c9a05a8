// A small static server for the page: serves one folder on 127.0.0.1 with the types a browser needs,
// keeping connections alive. Prints the address it listens on; port 0 takes a free one. Each
// PREFIX=FOLDER serves another folder below /PREFIX/ (the tests' skins).
//
//   node serve.mjs FOLDER [PORT [PREFIX=FOLDER...]]

import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';

const root = resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 0);
const mounts = process.argv.slice(4).map((mount) => {
  const [prefix, folder] = mount.split('=');
  return [`/${prefix}/`, resolve(folder)];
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

function fileFor(url) {
  let path = decodeURIComponent(new URL(url, 'http://page').pathname);
  let folder = root;
  for (const [prefix, mounted] of mounts) {
    if (path.startsWith(prefix)) {
      path = path.slice(prefix.length - 1);
      folder = mounted;
    }
  }
  const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
  return file === folder || file.startsWith(folder + sep) ? file : null;
}

const server = createServer((request, response) => {
  const file = fileFor(request.url);
  let size = -1;
  try {
    size = file && statSync(file).isFile() ? statSync(file).size : -1;
  } catch {
    size = -1;
  }
  if (size < 0 || (request.method !== 'GET' && request.method !== 'HEAD')) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  response.writeHead(200, {
    'Content-Type': types[extname(file).toLowerCase()] ?? 'application/octet-stream',
    'Content-Length': size,
    'Cache-Control': 'no-cache',
  });
  if (request.method === 'HEAD') {
    response.end();
  } else {
    createReadStream(file).pipe(response);
  }
});

server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
