// The page's server against what a visitor's browser, or anyone, may send it: addresses that do not
// decode, links out of its folder, return visits with validators, compressed bodies and its headers.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync, brotliDecompressSync } from 'node:zlib';

const serve = new URL('../serve.mjs', import.meta.url).pathname;
let folder = '';
let outside = '';
let server = null;
let address = null;

const page = '<!DOCTYPE html><title>x</title>' + 'the page '.repeat(500);

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'brelko-serve-'));
  outside = mkdtempSync(join(tmpdir(), 'brelko-outside-'));
  writeFileSync(join(outside, 'secret.txt'), 'not to be served\n');
  mkdirSync(join(folder, 'site'));
  mkdirSync(join(folder, 'site', 'skin'));
  writeFileSync(join(folder, 'site', 'index.html'), page);
  writeFileSync(join(folder, 'site', 'skin', 'Config.ini'), '[Common]\nGameWidth=562\n');
  writeFileSync(join(folder, 'site', 'face.png'), Buffer.alloc(3000, 7));
  symlinkSync(outside, join(folder, 'site', 'outlink'));
  symlinkSync(join(outside, 'secret.txt'), join(folder, 'site', 'secret.txt'));
  symlinkSync(join(folder, 'site', 'skin', 'Config.ini'), join(folder, 'site', 'inlink.ini'));
  server = spawn(process.execPath, [serve, join(folder, 'site'), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    server.stdout.once('data', (data) => resolve(String(data).trim()));
    server.once('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
  address = new URL(url);
});

after(() => {
  server?.kill();
  rmSync(folder, { recursive: true, force: true });
  rmSync(outside, { recursive: true, force: true });
});

// One request, its path sent as it is given (not normalised by a URL parser).
function get(path, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const sent = request({ host: address.hostname, port: address.port, path, method, headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    });
    sent.on('error', reject);
    sent.end();
  });
}

test('addresses that do not decode answer 400, and the server goes on', async () => {
  for (const path of ['/%ff', '/%', '/%E0%A4%A', '/skin/%c0%af']) {
    assert.equal((await get(path)).status, 400, path);
  }
  // Bytes that are no HTTP request at all.
  await new Promise((resolve) => {
    const socket = connect(Number(address.port), address.hostname, () => socket.end('\x16\x03\x01 not http\r\n\r\n'));
    socket.on('data', (data) => assert.match(String(data), /^HTTP\/1\.1 400/));
    socket.on('close', resolve);
  });
  assert.equal((await get('/')).status, 200);
});

test('only regular files inside the folder are served; links out of it answer 404', async () => {
  const cases = [
    ['/outlink/secret.txt', 404],
    ['/secret.txt', 404],
    ['/../' + outside.split('/').pop() + '/secret.txt', 404],
    ['/%2e%2e/%2e%2e/etc/passwd', 404],
    ['/skin', 404],
    ['/skin/Config.ini%00.png', 404],
    ['/inlink.ini', 200],
    ['/skin/Config.ini', 200],
    ['/missing.js', 404],
  ];
  for (const [path, status] of cases) {
    const answer = await get(path);
    assert.equal(answer.status, status, path);
    assert.doesNotMatch(String(answer.body), /not to be served/, path);
  }
  assert.equal((await get('/', {}, 'POST')).status, 405);
});

test('every answer carries the page\'s policy and nosniff', async () => {
  for (const path of ['/', '/skin/Config.ini', '/missing', '/%ff']) {
    const { headers } = await get(path);
    assert.equal(headers['x-content-type-options'], 'nosniff', path);
    const policy = headers['content-security-policy'];
    assert.match(policy, /frame-ancestors 'none'/, path);
    assert.match(policy, /default-src 'self'/, path);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/, path);
  }
});

test('a return visit is answered 304 by its ETag or its date, with no body', async () => {
  const first = await get('/skin/Config.ini');
  assert.equal(first.status, 200);
  assert.ok(first.headers.etag);
  assert.ok(first.headers['last-modified']);
  const byTag = await get('/skin/Config.ini', { 'If-None-Match': first.headers.etag });
  assert.equal(byTag.status, 304);
  assert.equal(byTag.body.length, 0);
  const byDate = await get('/skin/Config.ini', { 'If-Modified-Since': first.headers['last-modified'] });
  assert.equal(byDate.status, 304);
  assert.equal((await get('/skin/Config.ini', { 'If-None-Match': '"other"' })).status, 200);
  assert.equal((await get('/skin/Config.ini', { 'If-Modified-Since': 'Thu, 01 Jan 1970 00:00:00 GMT' })).status, 200);
  // A changed file is a new version.
  writeFileSync(join(folder, 'site', 'skin', 'Config.ini'), '[Common]\nGameWidth=563\n');
  const changed = await get('/skin/Config.ini', { 'If-None-Match': first.headers.etag });
  assert.equal(changed.status, 200);
  assert.equal(String(changed.body), '[Common]\nGameWidth=563\n');
});

test('bodies are compressed as the client accepts, pictures that are compressed already are not', async () => {
  const plain = await get('/');
  assert.equal(plain.headers['content-encoding'], undefined);
  assert.equal(String(plain.body), page);
  const gzip = await get('/', { 'Accept-Encoding': 'gzip, deflate' });
  assert.equal(gzip.headers['content-encoding'], 'gzip');
  assert.ok(gzip.body.length < page.length / 10);
  assert.equal(String(gunzipSync(gzip.body)), page);
  const brotli = await get('/', { 'Accept-Encoding': 'gzip, deflate, br' });
  assert.equal(brotli.headers['content-encoding'], 'br');
  assert.equal(String(brotliDecompressSync(brotli.body)), page);
  assert.notEqual(brotli.headers.etag, plain.headers.etag, 'each body has its own tag');
  assert.equal((await get('/', { 'Accept-Encoding': 'br', 'If-None-Match': brotli.headers.etag })).status, 304);
  const picture = await get('/face.png', { 'Accept-Encoding': 'gzip, br' });
  assert.equal(picture.headers['content-encoding'], undefined);
  assert.equal(picture.body.length, 3000);
  const head = await get('/', { 'Accept-Encoding': 'br' }, 'HEAD');
  assert.equal(head.status, 200);
  assert.equal(head.body.length, 0);
});
