// The page as a phone app, in headless Chromium: how the server sends its files, the check for
// WebGL 2 before anything is downloaded, the progress bar, playing offline from what the service
// worker kept, a new build replacing a kept one at the next visit, the back gesture on the main
// menu and QUIT, and the language a first visit takes from the browser. Prints "N passed, N
// failed". Skips where Chromium or the web build are missing, except on CI, where that is a
// failure.
import {execFileSync} from 'node:child_process';
import {createServer, get} from 'node:http';
import {appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {check, finish, skipUnlessReady} from './checks.mjs';
import {launch, pageFolder, phonePage, repo, serve} from './chromium.mjs';
import {firstFrame, printed, scene, sleep, tapControl, until, waitForFirstFrame} from './game_page.mjs';

skipUnlessReady('page app test');

// Every browser and server of the cases below cleans up at exit.
process.setMaxListeners(40);
// One case: a failure inside it is its own, and the next case runs.
const inCase = async (name, body) => {
  try {
    await body();
  } catch (e) {
    check(name, false, e.message);
  }
};
const stopped = (server) => new Promise((done) => {
  server.once('exit', done);
  server.kill();
});

// A fresh browser (nothing kept from another case) with a phone page that collects its errors.
const browsers = [];
const freshPage = async () => {
  const browser = await launch();
  browsers.push(browser);
  const page = await phonePage(browser);
  const errors = [];
  // Offline, the connectivity probe fails, as it must, and the browser says so; a touch that
  // came while the page changed to the whole screen is noted and taken all the same.
  page.on('console', (m) => {
    if (m.type() === 'error' && !/probe\.txt/.test(m.location()?.url ?? '') &&
        !/^Ignored attempt to cancel a touchstart/.test(m.text()))
      errors.push(`${m.text()} (${m.location()?.url})`);
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  return {browser, page, errors};
};
const build = (page) => page.$eval('meta[name="blocktoe-build"]', (m) => m.content);
const keptBuilds = (page) => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('blocktoe-')));
const controlled = (page) => page.waitForFunction(() => !!navigator.serviceWorker.controller, {timeout: 30000});
// Until the page is no longer the game's (it went back, or closed).
const leftTo = async (page, wanted, seconds = 15) => {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(200)) {
    if (page.isClosed()) return 'closed';
    if (page.url() === wanted) return wanted;
  }
  return page.isClosed() ? 'closed' : page.url();
};

const {server, address} = await serve();
// An answer as the server sent it, not unpacked.
const raw = (name, headers = {}) => new Promise((done, fail) => {
  get(`${address}${name}`, {headers}, (r) => {
    const parts = [];
    r.on('data', (d) => parts.push(d));
    r.on('end', () => done({status: r.statusCode, headers: r.headers, body: Buffer.concat(parts)}));
  }).on('error', fail);
});
try {
  await inCase('the server sends compressed copies with validators', async () => {
    const plain = readFileSync(join(pageFolder, 'blocktoe.wasm'));
    const ways = [
      {accept: 'gzip, deflate, br', encoding: 'br', unpack: brotliDecompressSync},
      {accept: 'gzip', encoding: 'gzip', unpack: gunzipSync},
      {accept: 'br;q=0, gzip', encoding: 'gzip', unpack: gunzipSync},
      {accept: '', encoding: null, unpack: (b) => b},
    ];
    for (const way of ways) {
      const r = await raw('blocktoe.wasm', {'Accept-Encoding': way.accept});
      const tag = r.headers.etag;
      const again = await raw('blocktoe.wasm', {'Accept-Encoding': way.accept, 'If-None-Match': tag});
      const ok = r.status === 200 && (r.headers['content-encoding'] ?? null) === way.encoding &&
                 way.unpack(r.body).equals(plain) && !!tag && again.status === 304 &&
                 /no-cache/.test(r.headers['cache-control']) && /Accept-Encoding/.test(r.headers.vary);
      check(`blocktoe.wasm for "${way.accept}"`, ok,
            `${r.status} ${r.headers['content-encoding']} ${r.body.length} bytes, again ${again.status}`);
    }
    const probe = await raw('probe.txt');
    const probeAgain = await raw('probe.txt', {'If-None-Match': probe.headers.etag});
    check('the connectivity probe is never kept nor answered from a validator',
          /no-store/.test(probe.headers['cache-control']) && probeAgain.status === 200);
    const hidden = await raw('blocktoe.wasm.br');
    check('the compressed copies are not files of their own', hidden.status === 404, `${hidden.status}`);
  });

  await inCase('without WebGL 2 nothing is downloaded', async () => {
    const {page} = await freshPage();
    await page.evaluateOnNewDocument(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
        return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
      };
    });
    const asked = [];
    page.on('request', (r) => asked.push(r.url()));
    await page.goto(address);
    await sleep(1500);
    const message = await page.$eval('#message', (m) => m.textContent);
    const game = asked.filter((u) => /blocktoe\.(js|wasm)/.test(u));
    check('without WebGL 2 the page says so and downloads nothing of the game',
          /needs WebGL 2/.test(message) && game.length === 0, `${message}; ${game.join(' ')}`);
  });

  await inCase('the progress bar', async () => {
    const {page, errors} = await freshPage();
    await page.evaluateOnNewDocument(() => {
      window.blocktoeBar = [];
      new MutationObserver(() => {
        const fill = document.getElementById('fill');
        if (fill) window.blocktoeBar.push([performance.now(), parseFloat(fill.style.width) || 0]);
      }).observe(document, {subtree: true, attributes: true, attributeFilter: ['style']});
    });
    // A slow network, so that the code arrives in many pieces over a second or two.
    await page.emulateNetworkConditions({download: 250 * 1024, upload: 250 * 1024, latency: 20});
    await page.goto(address);
    await waitForFirstFrame(page);
    const {bar, code} = await page.evaluate(() => ({
      bar: window.blocktoeBar,
      code: performance.getEntriesByType('resource').find((r) => /blocktoe\.wasm/.test(r.name))?.toJSON(),
    }));
    const widths = bar.map(([, w]) => w);
    const rising = widths.every((w, k) => k === 0 || w >= widths[k - 1]);
    // Counted against the compressed length, the bar is full when a third of the code is in.
    const nearlyFull = bar.find(([, w]) => w >= 80)?.[0] ?? Infinity;
    const lateEnough = code.responseStart + 0.75 * (code.responseEnd - code.responseStart);
    check('the bar follows the bytes of the code and the script as they arrive',
          rising && nearlyFull >= lateEnough && widths.at(-1) === 100,
          `${widths.length} steps; 80 % at ${nearlyFull.toFixed(0)} ms, the code from ` +
          `${code.responseStart.toFixed(0)} to ${code.responseEnd.toFixed(0)} ms`);
    check('no error on the console (progress)', errors.length === 0, errors.join(' | '));
  });

  await inCase('offline', async () => {
    const {server: own, address: at} = await serve();
    const {page, errors} = await freshPage();
    await page.goto(`${at}?seed=3`);
    await waitForFirstFrame(page);
    await controlled(page);
    const kept = await keptBuilds(page);
    check('the service worker keeps this build', kept.length === 1 && kept[0] === `blocktoe-${await build(page)}`,
          kept.join(' '));
    await until('the main menu', async () => (await scene(page)) === 'Menu');
    await sleep(1500);
    check('online, the probe reaches the server through the service worker', (await scene(page)) === 'Menu');
    await stopped(own);
    await page.reload();
    await waitForFirstFrame(page);
    check('with the server gone the page reloads and the game starts', await page.evaluate(firstFrame));
    await until('the no-connection screen', async () => (await scene(page)) === 'NoConnections', 30);
    check('offline the game shows its no-connection screen', true);
    check('no error on the console (offline)', errors.length === 0, errors.join(' | '));
  });

  await inCase('a probe that answers without end', async () => {
    // An answer whose body never ends, as a captive portal or a broken proxy may send: the game
    // needs only its status, and must neither wait for the body nor read it.
    let sent = 0, closedAfterMs = -1, asked = 0;
    const endless = createServer((request, response) => {
      ++asked;
      const began = Date.now();
      response.writeHead(200, {'Access-Control-Allow-Origin': '*', 'Cache-Control': 'no-store',
                               'Content-Type': 'text/plain'});
      const chunk = Buffer.alloc(64 * 1024, 120);
      const more = () => {
        while (!response.destroyed) {
          sent += chunk.length;
          if (!response.write(chunk)) return;
        }
      };
      response.on('drain', more);
      response.on('close', () => { closedAfterMs = Date.now() - began; });
      more();
    });
    await new Promise((r) => endless.listen(0, '127.0.0.1', r));
    try {
      const {page, errors} = await freshPage();
      await page.goto(`${address}?seed=3&probe=${encodeURIComponent(`http://127.0.0.1:${endless.address().port}/probe`)}`);
      await waitForFirstFrame(page);
      await until('the probe answered', async () => asked > 0 && closedAfterMs >= 0, 10).catch(() => {});
      check('the connectivity check stops at the status of an endless answer',
            closedAfterMs >= 0 && closedAfterMs < 5000 && sent < 64 * 1024 * 1024,
            `closed after ${closedAfterMs} ms, ${(sent / 1048576).toFixed(1)} MiB sent`);
      check('and takes the status for a connection', (await scene(page)) === 'Menu', await scene(page));
      check('no error on the console (endless probe)', errors.length === 0, errors.join(' | '));
    } finally {
      endless.close();
      endless.closeAllConnections?.();
    }
  });

  await inCase('a build that cannot be kept', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'blocktoe-unkept-'));
    try {
      cpSync(pageFolder, folder, {recursive: true});
      // One of the files to keep does not come: the worker cannot keep the build.
      for (const name of ['icon-maskable-512.png', 'icon-maskable-512.png.br', 'icon-maskable-512.png.gz'])
        rmSync(join(folder, name), {force: true});
      const {server: own, address: at} = await serve(folder);
      const {page, errors} = await freshPage();
      const warnings = [];
      page.on('console', (m) => m.type() === 'warn' && warnings.push(m.text()));
      await page.goto(at);
      await waitForFirstFrame(page);
      await until('the page to say it is not kept', async () => warnings.some((w) => /not kept for offline/.test(w)), 30);
      const said = warnings.filter((w) => /not kept for offline/.test(w));
      const playing = await scene(page), kept = await keptBuilds(page);
      check('a build that cannot be kept is said once on the console and the game plays on',
            said.length === 1 && playing === 'Menu' && kept.length === 0,
            `${said.join(' | ')}; ${playing}; kept ${kept.join(' ')}`);
      check('no error on the console (not kept)', errors.length === 0, errors.join(' | '));
      await stopped(own);
    } finally {
      rmSync(folder, {recursive: true, force: true});
    }
  });

  await inCase('a new build', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'blocktoe-builds-'));
    try {
      cpSync(pageFolder, folder, {recursive: true});
      const {server: own, address: at} = await serve(folder);
      const {page, errors} = await freshPage();
      await page.goto(at);
      await waitForFirstFrame(page);
      await controlled(page);
      const old = await build(page);
      // The next build: other code, so another name for the build.
      appendFileSync(join(folder, 'blocktoe.js'), '\n// the next build\n');
      execFileSync(process.execPath, [join(repo, 'src', 'app', 'page', 'finish_page.mjs'),
                                      join(repo, 'src', 'app', 'page'), folder]);
      await page.reload();
      await waitForFirstFrame(page);
      const next = await build(page);
      const script = await page.$eval('script[src*="blocktoe.js"]', (s) => s.src);
      check('the next visit after a new build runs the new build',
            next !== old && script.endsWith(`v=${next}`), `${old} -> ${next}, ${script}`);
      await until('the new build kept in place of the old', async () => {
        const kept = await keptBuilds(page);
        return kept.length === 1 && kept[0] === `blocktoe-${next}`;
      }, 30);
      check('the service worker keeps the new build and drops the old one', true);
      await stopped(own);
      await page.reload();
      await waitForFirstFrame(page);
      check('offline after the new build, the new build plays', (await build(page)) === next);
      check('no error on the console (new build)', errors.length === 0, errors.join(' | '));
    } finally {
      rmSync(folder, {recursive: true, force: true});
    }
  });

  await inCase('back', async () => {
    const {page, errors} = await freshPage();
    // Opened from another page, which back returns to.
    await page.goto(`${address}?seed=3`);
    await waitForFirstFrame(page);
    await until('the main menu', async () => (await scene(page)) === 'Menu');
    await tapControl(page, 'VsCpuButton');
    await until('the arena chooser', async () => (await scene(page)) === 'LevelSelect');
    await sleep(500);
    await page.evaluate(() => history.back());
    await until('the main menu after back', async () => (await scene(page)) === 'Menu');
    check('back on the arena chooser is the game\'s back', page.url().startsWith(address));
    // Into the chooser again and out by its own back control: the gesture's entry outlives it.
    await tapControl(page, 'VsCpuButton');
    await until('the arena chooser', async () => (await scene(page)) === 'LevelSelect');
    await tapControl(page, 'BackButton');
    await until('the main menu', async () => (await scene(page)) === 'Menu');
    await sleep(500);
    check('no error on the console (back)', errors.length === 0, errors.join(' | '));
    await page.evaluate(() => history.back()).catch(() => {});
    const where = await leftTo(page, 'about:blank');
    check('back on the main menu leaves the page', where === 'about:blank', where);
  });

  await inCase('quit', async () => {
    const left = await freshPage();
    await left.page.goto(address);
    await waitForFirstFrame(left.page);
    await tapControl(left.page, 'QuitButton');
    const where = await leftTo(left.page, 'about:blank');
    check('QUIT leaves for the page the game was opened from', where === 'about:blank', where);

    // Opened on its own, in a browser that keeps the window open: the page offers to play on.
    const alone = await freshPage();
    await alone.page.evaluateOnNewDocument(() => {
      window.close = () => {};
    });
    await alone.page.evaluate((a) => location.replace(a), address);
    await waitForFirstFrame(alone.page);
    await tapControl(alone.page, 'QuitButton');
    await alone.page.waitForFunction(() => getComputedStyle(document.getElementById('again')).display !== 'none',
                                     {timeout: 10000});
    check('QUIT with nowhere to go offers to play on', true);
    await alone.page.click('#again');
    await waitForFirstFrame(alone.page);
    await until('the main menu again', async () => (await scene(alone.page)) === 'Menu');
    check('playing on starts the game again', true);
    check('no error on the console (quit)', [...left.errors, ...alone.errors].length === 0,
          [...left.errors, ...alone.errors].join(' | '));
  });

  // A first visit draws its labels in the first of the browser's languages the game speaks, and
  // keeps it as the player's choice; a browser that asks for none of them gets English.
  await inCase('the browser\'s language', async () => {
    for (const [asked, kept] of [[['ja-JP', 'fr-CA', 'fr'], 'fr'], [['ja-JP', 'ko'], undefined]]) {
      const {page, errors} = await freshPage();
      await page.evaluateOnNewDocument((list) => {
        Object.defineProperty(navigator, 'languages', {get: () => list});
      }, asked);
      await page.goto(`${address}?seed=3`);
      await waitForFirstFrame(page);
      const prefs = await printed(page, 'prefs');
      check(`a first visit asking for ${asked.join(', ')} keeps ${kept ?? 'no language'}`,
            prefs.Language === kept, JSON.stringify(prefs));
      check(`no error on the console (${asked.join(', ')})`, errors.length === 0, errors.join(' | '));
    }
  });
} finally {
  for (const b of browsers) await b.close().catch(() => {});
  server.kill();
}

finish();
