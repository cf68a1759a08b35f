// Plays the browser page the way a player on a phone does: real touches at the controls' screen
// rectangles from the main menu through VS CPU, the arena chooser and PLAY into arena 1, then a
// whole match against the computer by tapping cells. Checks what the game logs on the console,
// the winner screen, the drawn board, the saved coins after a reload, the sound and that nothing
// went wrong; prints "N passed, N failed". Skips with the reason where Chromium or the web build
// are missing, except on CI, where that is a failure.
import {PNG} from './png.mjs';
import {check, finish, skipUnlessReady} from './checks.mjs';
import {launch, phonePage, serve} from './chromium.mjs';
import {command, firstFrame, printed, scene, sleep, tapControl, until} from './game_page.mjs';

skipUnlessReady('browser test');


const {server, address} = await serve();
const browser = await launch();
const consoleLines = [];
const errors = [];

// The same, or null once the object has gone: the match may end, and its scene with its cells,
// between one look and the next.
const printedIfThere = (page, what) => printed(page, what).catch(() => null);

const open = async ({playing = true, soundNeverReady = false} = {}) => {
  const page = await phonePage(browser);
  // Every audio context the page makes and every clip it starts, so the test can see whether
  // sound runs and what was heard when. A browser that never says its sound output is ready
  // leaves the opening of the sound to the player's first touch.
  await page.evaluateOnNewDocument((neverReady) => {
    const Original = window.AudioContext;
    window.blocktoeAudioContexts = [];
    window.AudioContext = class extends Original {
      constructor(...a) {
        super(...a);
        window.blocktoeAudioContexts.push(this);
      }
    };
    window.blocktoeClipsStarted = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...a) {
      window.blocktoeClipsStarted.push({at: performance.now(), seconds: this.buffer ? this.buffer.duration : 0});
      return start.apply(this, a);
    };
    if (neverReady && navigator.mediaDevices) navigator.mediaDevices.enumerateDevices = () => new Promise(() => {});
  }, soundNeverReady);
  page.on('console', (m) => {
    // Chromium's note that a touch came while the page changed to the whole screen, which the
    // page asks for at the first tap: the game takes the touch all the same.
    if (m.type() === 'error' && !/^Ignored attempt to cancel a touchstart/.test(m.text())) errors.push(m.text());
    else if (m.type() === 'log') consoleLines.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${address}?seed=3`);
  if (playing) await page.waitForFunction(firstFrame, {timeout: 60000});
  return page;
};

// The computer's side of the board reads C, ours X; a free cell is '.'.
const lines = [[0, 1, 2], [3, 4, 5], [6, 7, 8], [0, 3, 6], [1, 4, 7], [2, 5, 8], [0, 4, 8], [2, 4, 6]];
const choose = (cells) => {
  const completing = (mark) => {
    for (const l of lines) {
      const free = l.filter((k) => cells[k] === '.');
      if (free.length === 1 && l.filter((k) => cells[k] === mark).length === 2) return free[0];
    }
    return -1;
  };
  for (const k of [completing('X'), completing('C')]) if (k >= 0) return k;
  return [4, 0, 2, 6, 8, 1, 3, 5, 7].find((k) => cells[k] === '.');
};
const cellName = (k) => `a${Math.floor(k / 3) + 1}${(k % 3) + 1}`;

// A screenshot with where `object` is on it: the camera drifts, and under load the page may draw
// frames between a look and the shot, so the shot counts once the object stood still around it.
const shotWithPlace = async (page, object, path) => {
  let shot, place;
  for (let tries = 0; tries < 10; ++tries) {
    const was = (await printedIfThere(page, `object ${object}`))?.screen;
    shot = await page.screenshot({type: 'png', path});
    place = (await printedIfThere(page, `object ${object}`))?.screen;
    if (!was || !place || Math.hypot(place[0] - was[0], place[1] - was[1]) < 2) break;
  }
  return {png: PNG.read(shot), place};
};

const pixelAt = (png, x, y) => {
  const i = (Math.round(y * 2) * png.width + Math.round(x * 2)) * 4;
  return [png.data[i], png.data[i + 1], png.data[i + 2]];
};
const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);

try {
  let page = await open();
  check('the main menu opens', (await scene(page)) === 'Menu');

  await tapControl(page, 'VsCpuButton');
  await until('the arena chooser', async () => (await scene(page)) === 'LevelSelect');
  check('VS CPU opens the arena chooser', true);
  const sound = await page.evaluate(() => window.blocktoeAudioContexts.map((c) => c.state));
  check('the sound runs after the first touch', sound.length > 0 && sound.every((s) => s === 'running'),
        JSON.stringify(sound));

  await tapControl(page, 'Map1Button');
  await tapControl(page, 'PlayButton');
  await until('arena 1', async () => (await scene(page)) === 'Level_01', 30);
  check('PLAY opens arena 1', true);
  const coinsBefore = (await printed(page, 'prefs')).Coins ?? 0;

  // Tap a free cell, see whether a cross came of it; the arena takes no taps while its intro
  // or the computer's move runs, and a cell chosen then may be taken meanwhile: choose again.
  // The board counts a cross only once it has landed, while a taken box goes inactive at once:
  // each tap waits for its box to go (or a while, when the arena did not take it) before the
  // next look, and the cell keeps the picture from just before its tap.
  let firstMark = null;
  const beforeTap = new Map();
  let cells = '.........';
  for (const end = Date.now() + 120000; Date.now() < end;) {
    if ((await scene(page)) !== 'Level_01') break;
    const board = await printed(page, 'board');
    const crossed = [...board.cells].findIndex((c, k) => c === 'X' && cells[k] !== 'X');
    cells = board.cells;
    if (crossed >= 0) {
      if (!firstMark && beforeTap.has(crossed)) {
        await sleep(2500);  // the cross lands in slow motion
        // Where the cell is now, its taken box still says.
        const {png, place} = await shotWithPlace(page, cellName(crossed), process.env.BLOCKTOE_SHOT);
        firstMark = {...beforeTap.get(crossed), now: place ?? beforeTap.get(crossed).at, shot: png};
      }
      continue;
    }
    const k = choose(board.cells);
    const cell = k === undefined ? null : await printedIfThere(page, `object ${cellName(k)}`);
    if (!cell?.screen || !cell.active) {
      await sleep(300);
      continue;
    }
    const {png, place} = await shotWithPlace(page, cellName(k));
    const at = place ?? cell.screen;
    beforeTap.set(k, {at, before: png});
    await page.touchscreen.tap(at[0], at[1]);
    for (const wait = Date.now() + 3000; Date.now() < wait;) {
      await sleep(200);
      if (!(await printedIfThere(page, `object ${cellName(k)}`))?.active) break;
    }
  }
  await until('the winner screen', async () => (await scene(page)) === 'Lv1_Winner', 30);
  check('the match ends on the winner screen', true);

  const shot = firstMark.shot;
  const colours = new Set();
  for (let y = 0; y < shot.height; y += 16)
    for (let x = 0; x < shot.width; x += 16) colours.add(pixelAt(shot, x / 2, y / 2).join());
  check('the arena is drawn', colours.size > 50, `${colours.size} colours`);
  const [bx, by] = firstMark.at;
  const [ax, ay] = firstMark.now;
  const change = distance(pixelAt(firstMark.before, bx, by), pixelAt(shot, ax, ay));
  const places = `from ${[bx, by].map(Math.round)} to ${[ax, ay].map(Math.round)}`;
  check('the tapped cell shows its mark', change > 40, `colour moved by ${change.toFixed(0)}, ${places}`);

  const log = consoleLines.join('\n');
  const result = /Cross Winner|Ai Winner|Draw/.exec(log)?.[0];
  check('the console has the game\'s log lines',
        /GameMode Vs CPU/.test(log) && /Player1 ha scelto/.test(log) && !!result, result);

  // A match that was not won earns its coins from the winner screen's advert instead.
  if (result !== 'Cross Winner') {
    // The offer opens only once an advert is ready (a second after the last one) and the button
    // has faded in, so a tap that lands before either is tried again, as a player would.
    await until('the rewarded advert', async () => {
      await tapControl(page, 'EarnButton');
      await sleep(1500);
      return (await command(page, 'print object AdSkipButton')).startsWith('# object');
    }, 45);
    await until('coins from the advert', async () => ((await printed(page, 'prefs')).Coins ?? 0) > coinsBefore, 45);
  }
  const saved = await printed(page, 'prefs');
  check('the match earned coins', (saved.Coins ?? 0) > coinsBefore, `${coinsBefore} -> ${saved.Coins}`);
  await sleep(1000);  // the browser's storage takes the save between frames
  await page.close();

  page = await open();
  const reloaded = await printed(page, 'prefs');
  check('the coins are still there after a reload', reloaded.Coins === saved.Coins,
        `${saved.Coins} -> ${reloaded.Coins}`);

  // A second tab on the same saved game would overwrite the first one's coins with its own: it
  // says the game is open elsewhere and waits, and starts by itself once the first tab is closed.
  const second = await open({playing: false});
  const shown = () => getComputedStyle(document.getElementById('cover')).display === 'none'
                        ? '' : document.getElementById('message').textContent;
  await second.waitForFunction(() => /another tab/.test(document.getElementById('message').textContent),
                               {timeout: 60000});
  await sleep(2000);
  const message = await second.evaluate(shown);
  check('a second tab says the game is open in another tab and does not start',
        /another tab/.test(message) && !(await second.evaluate(firstFrame)) &&
        /not started/.test(await command(second, 'print scene')), message);
  await page.close();
  await second.waitForFunction(firstFrame, {timeout: 60000});
  const taken = await printed(second, 'prefs');
  check('the second tab starts once the first is closed, with the coins it kept',
        (await scene(second)) === 'Menu' && taken.Coins === saved.Coins, `${taken.Coins}`);
  await second.close();

  // The first touch opens the sound when it has not opened yet, and what the touch does is heard
  // at once: the button's click, a clip of a few hundredths of a second.
  const early = await open({soundNeverReady: true});
  const contextsBefore = await early.evaluate(() => window.blocktoeAudioContexts.length);
  const touchedAt = await early.evaluate(() => performance.now());
  await tapControl(early, 'VsCpuButton');
  await until('the first touch\'s sound', () => early.evaluate(
      () => window.blocktoeClipsStarted.some((c) => c.seconds < 0.1)), 10).catch(() => {});
  const clips = await early.evaluate(() => window.blocktoeClipsStarted);
  const click = clips.find((c) => c.seconds < 0.1);
  check('a touch before the sound opened opens it, and its click is heard',
        contextsBefore === 0 && !!click && click.at > touchedAt, JSON.stringify({contextsBefore, clips}));
  await early.close();
  check('no error on the console', errors.length === 0, errors.join(' | '));
} catch (e) {
  check('the match played through', false, e.message);
} finally {
  if (process.env.BLOCKTOE_CONSOLE) (await import('node:fs')).writeFileSync(process.env.BLOCKTOE_CONSOLE, consoleLines.join('\n') + '\n');
  await browser.close();
  server.kill();
}

finish();
