// Serves the browser page's folder over HTTP: node serve-page.mjs FOLDER [PORT] [HOST].
// Every answer says "no-cache", so a rebuilt page is picked up at the next reload and the
// game's connectivity probe always reaches the server. Prints the address once it listens and,
// bound to every interface (HOST 0.0.0.0), the addresses other machines on the network can open.
import {createServer} from 'node:http';
import {networkInterfaces} from 'node:os';
import {readFile} from 'node:fs/promises';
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

const server = createServer(async (request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
  const file = normalize(path.endsWith('/') ? path + 'index.html' : path);
  const type = types[extname(file)];
  if (!type || file.split('/').some((part) => part.startsWith('.'))) {
    response.writeHead(404).end('not found');
    return;
  }
  try {
    const body = await readFile(join(folder, file));
    response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-cache'});
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch {
    response.writeHead(404).end('not found');
  }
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
