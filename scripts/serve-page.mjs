// Serves the browser page's folder over HTTP: node serve-page.mjs FOLDER [PORT] [HOST].
// A file goes out as its brotli or gzip copy beside it (FILE.br, FILE.gz, which the page's build
// writes) when the browser takes that encoding, with an ETag of what is sent: every answer says
// "no-cache", so the browser asks again at each visit and a rebuilt page is picked up at once,
// while an unchanged file costs a "304 Not Modified" and no download. The game's connectivity
// probe is never kept ("no-store"), so that it always reaches the server. Prints the address once
// it listens and, bound to every interface (HOST 0.0.0.0), the addresses other machines on the
// network can open.
import {createHash} from 'node:crypto';
import {createServer} from 'node:http';
import {networkInterfaces} from 'node:os';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';

const [folder, port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node serve-page.mjs FOLDER [PORT] [HOST]');
  process.exit(2);
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
const probe = '/probe.txt';
// Best first.
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The encodings the browser takes ("br;q=0" refuses one).
const accepted = (header = '') => {
  const taken = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => /^\s*q=([\d.]+)/.exec(p)).find(Boolean);
    if (name && (!q || Number(q[1]) > 0)) taken.add(name);
  }
  return taken;
};

// A file's bytes and tag, read again only when the file changes on disk.
const known = new Map();
const load = async (path) => {
  const info = await stat(path);
  if (!info.isFile()) throw new Error('not a file');
  const was = known.get(path);
  if (was && was.mtimeMs === info.mtimeMs && was.size === info.size) return was;
  const body = await readFile(path);
  const tag = `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`;
  const entry = {mtimeMs: info.mtimeMs, size: info.size, body, tag};
  known.set(path, entry);
  return entry;
};

// The first encoded copy the browser takes, else the file as it is. A copy older than its file
// is of an earlier build, which the build is still replacing.
const representation = async (path, acceptEncoding) => {
  const plain = await load(path);
  const taken = accepted(acceptEncoding);
  for (const [name, suffix] of encodings) {
    if (!taken.has(name)) continue;
    try {
      const copy = await load(path + suffix);
      if (copy.mtimeMs >= plain.mtimeMs) return {encoding: name, ...copy};
    } catch {}
  }
  return {encoding: null, ...plain};
};

const server = createServer(async (request, response) => {
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
  } catch {
    response.writeHead(400).end('bad address');
    return;
  }
  const file = normalize(path.endsWith('/') ? path + 'index.html' : path);
  const type = types[extname(file)];
  if (!type || file.split('/').some((part) => part.startsWith('.'))) {
    response.writeHead(404).end('not found');
    return;
  }
  let sent;
  try {
    sent = await representation(join(folder, file), request.headers['accept-encoding']);
  } catch {
    response.writeHead(404).end('not found');
    return;
  }
  const headers = {
    'Content-Type': type,
    'Cache-Control': file === probe ? 'no-store' : 'no-cache',
    'ETag': sent.tag,
    'Vary': 'Accept-Encoding',
  };
  if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
  const tags = (request.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
  if (file !== probe && tags.includes(sent.tag)) {
    response.writeHead(304, headers).end();
    return;
  }
  headers['Content-Length'] = sent.body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : sent.body);
});
server.on('error', (e) => {
  console.error(`blocktoe: cannot serve on ${host}:${port}: ${e.message}`);
  process.exit(1);
});
server.listen(Number(port), host, () => {
  const {port: bound} = server.address();
  console.log(`Blocktoe is served at http://${host}:${bound}/`);
  if (host !== '0.0.0.0') return;
  for (const address of Object.values(networkInterfaces()).flat())
    if (address.family === 'IPv4' && !address.internal)
      console.log(`  on the network: http://${address.address}:${bound}/`);
});
