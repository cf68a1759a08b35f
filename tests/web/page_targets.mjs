// Measures the browser page against its targets and prints the figures (no pass or fail: the
// numbers depend on the machine). Download: every file of the page compressed with gzip, and
// what the two embedded fonts cost of it. Start: navigation to the first drawn menu frame, against
// an empty page that makes a WebGL 2 context and clears it once, in turns in one Chromium. Frame:
// the median frame time of arena 1 at the page's default quality, its drawing waited for.
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launch, missing, pageFolder, phonePage, serve} from './chromium.mjs';

const why = missing();
if (why) {
  console.log(`page measurements skipped: ${why}`);
  process.exit(0);
}
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const gz = (bytes) => gzipSync(bytes, {level: 9}).length;

let total = 0;
for (const name of readdirSync(pageFolder).sort()) {
  const bytes = readFileSync(join(pageFolder, name));
  total += gz(bytes);
  console.log(`${name.padEnd(22)} ${kb(bytes.length).padStart(11)}  gzip ${kb(gz(bytes)).padStart(10)}`);
}
console.log(`download: ${kb(total)} with gzip (target 1536 KiB)`);
const fonts = ['/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf',
               '/usr/share/fonts/opentype/cabin/Cabin-SemiBold.otf'];
const fontCost = fonts.reduce((sum, f) => sum + gz(readFileSync(f)), 0);
console.log(`  of which the two fonts: ${kb(fontCost)} with gzip`);

const {server, address} = await serve();
const browser = await launch();
const emptyPage = `<!doctype html><canvas id=c width=780 height=1688></canvas><script>
  const gl = document.getElementById('c').getContext('webgl2');
  gl.clearColor(0.1, 0.1, 0.2, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  requestAnimationFrame(() => performance.mark('blocktoe-first-frame'));</script>`;
const startOnce = async (empty) => {
  const page = await phonePage(browser);
  if (empty) {
    await page.setRequestInterception(true);
    page.on('request', (r) => r.respond({contentType: 'text/html', body: emptyPage}));
  }
  await page.goto(empty ? `${address}empty.html` : `${address}?probe=`);
  await page.waitForFunction(() => performance.getEntriesByName('blocktoe-first-frame').length > 0,
                             {timeout: 60000});
  const ms = await page.evaluate(() => performance.getEntriesByName('blocktoe-first-frame')[0].startTime);
  return {page, ms};
};
const game = [], empty = [];
for (let k = 0; k < 5; ++k) {
  for (const [list, isEmpty] of [[empty, true], [game, false]]) {
    const {page, ms} = await startOnce(isEmpty);
    list.push(ms);
    await page.close();
  }
}
const [g, e] = [median(game), median(empty)];
console.log(`start: ${g.toFixed(0)} ms to the first menu frame, ${e.toFixed(0)} ms for an empty ` +
            `WebGL 2 page: ${(g / e).toFixed(2)}x (target 2x)`);

const {page} = await startOnce(false);
await page.evaluate(() => Module.ccall('blocktoe_command', 'string', ['string'],
                                       ['call GameSettings GameMode_2P\nload Level_01']));
await new Promise((r) => setTimeout(r, 4000));  // the intro drops the blocks into place
// A frame is timed from the start of the game's step to the end of its drawing: the drawing is
// waited for by reading a pixel back, as the desktop benchmark's buffer swap waits for it.
const frames = await page.evaluate(() => new Promise((resolve) => {
  const times = [];
  let start = 0;
  Module.preMainLoop = () => { start = performance.now(); };
  const pixel = new Uint8Array(4);
  Module.postMainLoop = () => {
    GLctx.readPixels(0, 0, 1, 1, GLctx.RGBA, GLctx.UNSIGNED_BYTE, pixel);
    times.push(performance.now() - start);
    if (times.length === 200) resolve(times);
  };
}));
const scene = await page.evaluate(() => Module.ccall('blocktoe_command', 'string', ['string'], ['print scene']));
console.log(`frame: median ${median(frames.slice(20)).toFixed(2)} ms in arena 1 at 780x1688 pixels ` +
            `(${scene.trim()})`);
await browser.close();
server.kill();
