// Measures the browser page against its targets and prints the figures (no pass or fail: the
// numbers depend on the machine). Files: every file of the page as built, as the server sends it
// (its brotli copy) and gzipped, and what the two embedded fonts cost of it. Visits: the bytes
// that cross the network (counted between the browser and scripts/serve-page.mjs, the service
// worker's own requests included) on a first visit, until the game is on the screen and the page
// is kept for offline play, and on a repeat visit; and the time from navigation to the first drawn
// menu frame of each, against an empty page that makes a WebGL 2 context and clears it once, in
// turns in one Chromium, and the same for the page opened straight into arena 1 on a first
// visit. Frame: the frame time of arena 1 at the page's default quality after its intro, its
// drawing waited for, as the page plays and with the world at every pixel the level draws, held
// against the desktop build (the release preset's, or BLOCKTOE_DESKTOP_GAME)
// playing the same match at the same pixel size and quality over as many frames.
import {spawnSync} from 'node:child_process';
import {existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer, connect} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launch, missing, pageFolder, phone, phonePage, repo, serve} from './chromium.mjs';

const why = missing();
if (why) {
  console.log(`page measurements skipped: ${why}`);
  process.exit(0);
}
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const spread = (v) => `${Math.min(...v).toFixed(0)}..${Math.max(...v).toFixed(0)}`;
const gz = (bytes) => gzipSync(bytes, {level: 9}).length;

for (const name of readdirSync(pageFolder).sort()) {
  if (/\.(br|gz)$/.test(name)) continue;
  const bytes = readFileSync(join(pageFolder, name));
  const sent = existsSync(join(pageFolder, name + '.br')) ? readFileSync(join(pageFolder, name + '.br')).length
                                                          : bytes.length;
  console.log(`${name.padEnd(24)} ${kb(bytes.length).padStart(10)}  sent ${kb(sent).padStart(10)}` +
              `  gzip ${kb(gz(bytes)).padStart(10)}`);
}
const fonts = ['/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf',
               '/usr/share/fonts/opentype/cabin/Cabin-SemiBold.otf'];
const fontCost = fonts.reduce((sum, f) => sum + gz(readFileSync(f)), 0);
console.log(`  of which the two fonts: ${kb(fontCost)} with gzip`);

// Counts every byte the server sends the browser, headers included, through a relay.
const relay = (target) => new Promise((resolve) => {
  const {hostname, port} = new URL(target);
  let bytes = 0;
  const server = createServer((client) => {
    const upstream = connect(Number(port), hostname);
    upstream.on('data', (d) => { bytes += d.length; });
    client.pipe(upstream).pipe(client);
    const end = () => { client.destroy(); upstream.destroy(); };
    client.on('error', end);
    upstream.on('error', end);
  });
  server.listen(0, '127.0.0.1', () => resolve({
    address: `http://127.0.0.1:${server.address().port}/`,
    take: () => { const b = bytes; bytes = 0; return b; },
    close: () => server.close(),
  }));
});

const {server, address} = await serve();
const counted = await relay(address);
const browser = await launch();
const emptyPage = `<!doctype html><canvas id=c width=780 height=1688></canvas><script>
  const gl = document.getElementById('c').getContext('webgl2');
  gl.clearColor(0.1, 0.1, 0.2, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  requestAnimationFrame(() => performance.mark('blocktoe-first-frame'));</script>`;
const drawn = (page) => page.waitForFunction(
    () => performance.getEntriesByName('blocktoe-first-frame').length > 0, {timeout: 60000});
const firstFrameMs = (page) =>
  page.evaluate(() => performance.getEntriesByName('blocktoe-first-frame')[0].startTime);
const startOnce = async (empty, query = '') => {
  const page = await phonePage(browser);
  if (empty) {
    await page.setRequestInterception(true);
    page.on('request', (r) => r.respond({contentType: 'text/html', body: emptyPage}));
  }
  await page.goto(empty ? `${address}empty.html` : `${address}?probe=${query}`);
  await drawn(page);
  return {page, ms: await firstFrameMs(page)};
};
// A visit as a player makes it, through the counting relay, the connectivity probe included:
// until the first frame, then until the service worker holds the page and the probe has gone.
const visit = async (context) => {
  const page = await phonePage(context);
  counted.take();
  await page.goto(counted.address);
  await drawn(page);
  const ms = await firstFrameMs(page);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, {timeout: 60000});
  await new Promise((r) => setTimeout(r, 2000));
  const bytes = counted.take();
  await page.close();
  return {ms, bytes};
};
const first = [], repeat = [], arena = [], empty = [];
// The page opened straight into arena 1 on a first visit: its first frame draws the whole arena.
const arenaStart = async (context) => {
  const page = await phonePage(context);
  await page.goto(`${address}?probe=&scene=Level_01`);
  await drawn(page);
  const ms = await firstFrameMs(page);
  await page.close();
  return {ms, bytes: 0};
};
for (let k = 0; k < 5; ++k) {
  // Each first visit in a context of its own, with nothing kept from another.
  const context = await browser.createBrowserContext();
  const a = await visit(context);
  const b = await visit(context);
  first.push(a);
  repeat.push(b);
  await context.close();
  const fresh = await browser.createBrowserContext();
  arena.push(await arenaStart(fresh));
  await fresh.close();
  const {page, ms} = await startOnce(true);
  empty.push(ms);
  await page.close();
}
const e = median(empty);
const report = (label, visits, bytesTarget, ratioTarget) => {
  const ms = visits.map((v) => v.ms), bytes = visits.map((v) => v.bytes);
  console.log(`${label}: ${kb(median(bytes))} over the network (target ${bytesTarget}), first frame ` +
              `${median(ms).toFixed(0)} ms [${spread(ms)}], ${(median(ms) / e).toFixed(2)}x the empty ` +
              `WebGL 2 page's ${e.toFixed(0)} ms [${spread(empty)}]${ratioTarget ? ` (target ${ratioTarget})` : ''}`);
};
report('first visit', first, '500 KB', '');
report('repeat visit', repeat, '20 KB', '1.3x');
const arenaMs = arena.map((v) => v.ms);
console.log(`arena 1 opened on a first visit: first frame ${median(arenaMs).toFixed(0)} ms [${spread(arenaMs)}], ` +
            `${(median(arenaMs) / e).toFixed(2)}x the empty WebGL 2 page (target 2.5x)`);
counted.close();

// A frame is timed from the start of the game's step to the end of its drawing: the drawing is
// waited for by reading a pixel back, so the figure is the frame's work, not the animation
// frames' cadence. The step alone is the page's own share (its CPU); the rest is the browser's
// software GL drawing what the step asked for. Both sides play the same: a two-player match of
// arena 1 entered from the menu, timed after the intro has dropped the blocks into place, over
// the same number of frames.
const introSeconds = 4;
const timedFrames = 300;
const mean = (v) => v.reduce((sum, x) => sum + x, 0) / v.length;
const command = 'call GameSettings GameMode_2P\nload Level_01';
const arenaFrames = async (query) => {
  const {page} = await startOnce(false, query);
  await page.evaluate((c) => Module.ccall('blocktoe_command', 'string', ['string'], [c]), command);
  await new Promise((r) => setTimeout(r, introSeconds * 1000));
  const times = await page.evaluate((count) => new Promise((resolve) => {
    const frame = [], step = [];
    let start = 0;
    Module.preMainLoop = () => { start = performance.now(); };
    const pixel = new Uint8Array(4);
    Module.postMainLoop = () => {
      step.push(performance.now() - start);
      GLctx.readPixels(0, 0, 1, 1, GLctx.RGBA, GLctx.UNSIGNED_BYTE, pixel);
      frame.push(performance.now() - start);
      // The first frames still settle the caches and the shadow map.
      if (frame.length === count + 20) resolve({frame: frame.slice(20), step: step.slice(20)});
    };
  }), timedFrames);
  const scene = await page.evaluate(() => Module.ccall('blocktoe_command', 'string', ['string'],
                                                       ['print scene']));
  await page.close();
  return {frame: median(times.frame), mean: mean(times.frame), step: median(times.step),
          scene: scene.trim()};
};
const [w, h] = [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor];
const played = await arenaFrames('');
console.log(`frame: median ${played.frame.toFixed(2)} ms in arena 1 at ${w}x${h} pixels, the world ` +
            `at 3/4 of them, as the page plays (the page's own step ${played.step.toFixed(2)} ms; ` +
            `${played.scene})`);
const full = await arenaFrames('&worldscale=1');
console.log(`       median ${full.frame.toFixed(2)} ms (mean ${full.mean.toFixed(2)}) with the world ` +
            `at every pixel the level draws, as on the desktop (the step ${full.step.toFixed(2)} ms)`);
await browser.close();
server.kill();

// The desktop build on the same machine's software GL, at the same pixel size and quality,
// playing the same script: the wall time of a run whose intro is followed by the timed frames,
// less a run of the intro alone, over their number, so it is a mean of the frames' work with the
// drawing waited for as the page's is (a software GL cannot run more than a frame or two ahead).
const desktop = process.env.BLOCKTOE_DESKTOP_GAME || join(repo, 'build', 'release', 'src', 'blocktoe');
if (!existsSync(desktop)) {
  console.log(`desktop frame skipped: no desktop build at ${desktop} (cmake --build --preset release)`);
  process.exit(0);
}
const folder = mkdtempSync(join(tmpdir(), 'blocktoe-targets-'));
const introFrames = introSeconds * 60;
let runs = 0;
const desktopRun = (frames) => {
  const script = join(folder, `${frames}.txt`);
  writeFileSync(script, `${command}\nframes ${introFrames}\n${frames ? `frames ${frames}\n` : ''}`);
  const began = performance.now();
  const run = spawnSync(desktop, ['--window', '--seed', '1', '--prefs', join(folder, `${++runs}.json`),
                                  '--probe-url', '', '--quality', '1', '--script', script,
                                  '--size', `${w}x${h}`, '--fps', '60'],
                        {env: {...process.env, SDL_VIDEODRIVER: 'offscreen', ALSOFT_DRIVERS: 'null'},
                         stdio: 'ignore'});
  if (run.status !== 0) throw new Error(`the desktop build stopped with status ${run.status}`);
  return performance.now() - began;
};
const perFrame = [];
for (let k = 0; k < 3; ++k) perFrame.push((desktopRun(timedFrames) - desktopRun(0)) / timedFrames);
rmSync(folder, {recursive: true, force: true});
const d = median(perFrame);
console.log(`desktop: ${d.toFixed(2)} ms a frame of arena 1 at ${w}x${h}, the world at every pixel ` +
            `the level draws: the page's median is ${(full.frame / d).toFixed(2)}x that, its mean ` +
            `${(full.mean / d).toFixed(2)}x (target 1.5x)`);
