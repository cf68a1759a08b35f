// Finishes the page's folder once the game is linked: node finish_page.mjs SOURCE FOLDER.
// Names the build after what it serves, writes into the page and its service worker that name,
// the list of files to keep and the true sizes of the game's script and code (the progress bar
// counts those, whatever encoding the server sends them in), and writes a brotli and a gzip copy
// beside every file that compression makes smaller, for the server to send as they are.
import {createHash} from 'node:crypto';
import {existsSync, readFileSync, readdirSync, renameSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const [source, folder] = process.argv.slice(2);
if (!source || !folder) {
  console.error('usage: node finish_page.mjs SOURCE FOLDER');
  process.exit(2);
}

// What the service worker keeps, besides the page itself.
const keptFiles = ['blocktoe.js', 'blocktoe.wasm', 'manifest.webmanifest', 'icon-192.png',
                   'icon-512.png', 'icon-maskable-512.png'];
// Filled in here; never served as they stand in the source.
const templates = ['index.html', 'sw.js'];

// A reader of the folder never sees half a file: each is written beside and renamed.
const write = (path, bytes) => {
  writeFileSync(path + '.part', bytes);
  renameSync(path + '.part', path);
};

const hash = createHash('sha256');
for (const name of keptFiles) hash.update(name).update(readFileSync(join(folder, name)));
for (const name of templates) hash.update(name).update(readFileSync(join(source, name)));
const build = hash.digest('hex').slice(0, 16);
const versioned = (name) => `${name}?v=${build}`;

const fill = (name, values) => {
  let text = readFileSync(join(source, name), 'utf8');
  for (const [key, value] of Object.entries(values)) text = text.replaceAll(`@${key}@`, value);
  const left = /@[A-Z_]+@/.exec(text);
  if (left) throw new Error(`${name}: ${left[0]} is not filled in`);
  write(join(folder, name), text);
};
const size = (name) => String(statSync(join(folder, name)).size);
fill('index.html', {BUILD: build, SCRIPT: versioned('blocktoe.js'), CODE: versioned('blocktoe.wasm'),
                    SCRIPT_BYTES: size('blocktoe.js'), CODE_BYTES: size('blocktoe.wasm')});
const kept = ['./', ...keptFiles.map((n) => (/\.(js|wasm)$/.test(n) ? versioned(n) : n))];
fill('sw.js', {BUILD: build, FILES: JSON.stringify(kept)});

// A copy is worth sending only when it saves something real: PNG is compressed already.
const worth = (plain, packed) => packed.length < plain.length * 0.95;
const encodings = [
  ['br', (b) => brotliCompressSync(b, {params: {[constants.BROTLI_PARAM_QUALITY]: 11,
                                                [constants.BROTLI_PARAM_SIZE_HINT]: b.length}})],
  ['gz', (b) => gzipSync(b, {level: 9})],
];
for (const name of readdirSync(folder)) {
  const path = join(folder, name);
  if (/\.(br|gz|part)$/.test(name) || !statSync(path).isFile()) continue;
  const plain = readFileSync(path);
  const changed = statSync(path).mtimeMs;
  for (const [suffix, pack] of encodings) {
    const copy = `${path}.${suffix}`;
    // Brotli at its best takes seconds on the game's code: a copy newer than its file stands.
    if (existsSync(copy) && statSync(copy).mtimeMs >= changed) continue;
    const packed = pack(plain);
    if (worth(plain, packed)) write(copy, packed);
    else rmSync(copy, {force: true});
  }
}
// Copies of files that are no longer there would be served for them.
for (const name of readdirSync(folder)) {
  const m = /^(.*)\.(br|gz)$/.exec(name);
  if (m && !existsSync(join(folder, m[1]))) rmSync(join(folder, name));
}
console.log(`blocktoe page: build ${build}`);
