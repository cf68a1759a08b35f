// What a phone does to a page in the background: the browser takes its WebGL context away, and
// gives it back later. Each scene at rest is shot, its context lost and restored (through
// WEBGL_lose_context), and shot again: the picture is the one from before, the game goes on
// where it was, and nothing is said on the console but the game's own two lines. Prints
// "N passed, N failed". Skips with the reason where Chromium or the web build are missing, except
// on CI, where that is a failure.
import {PNG} from './png.mjs';
import {check, finish, skipUnlessReady} from './checks.mjs';
import {launch, phonePage, serve} from './chromium.mjs';
import {command, sleep} from './game_page.mjs';

skipUnlessReady('context loss test');


// Scenes at rest, each opened by script commands on a page at the quality level named; between
// them they draw every pass the page has: the UI's programs and glyph atlas, the arena's meshes,
// sky, shadow map and world target stretched onto the screen, the smoothing and the glow, and
// the chooser's pictures, each in a render target of its own.
// In an arena the game then takes a move; the chooser shows that it goes on by drawing its
// pictures again.
const kTwoPlayerArena = ['call GameSettings GameMode_2P', 'load Level_01'];
const kCases = [
  {name: 'arena 1 at Low', quality: 1, commands: kTwoPlayerArena, move: true},
  {name: 'arena 1 at High', quality: 3, commands: kTwoPlayerArena, move: true},
  {name: 'the arena chooser', quality: 2, commands: ['load LevelSelect'], move: false},
];

// Where two shots differ by more than a step or two of rounding, in cells of kCell × kCell
// pixels; `skip` marks cells left out.
const kCell = 16;
const differingCells = (a, b, skip = new Set()) => {
  const cells = new Set();
  for (let k = 0; k < a.data.length; k += 4) {
    if (Math.abs(a.data[k] - b.data[k]) + Math.abs(a.data[k + 1] - b.data[k + 1]) +
        Math.abs(a.data[k + 2] - b.data[k + 2]) <= 6)
      continue;
    const p = k / 4, cell = Math.floor(Math.floor(p / a.width) / kCell) * 1000 +
                            Math.floor((p % a.width) / kCell);
    if (!skip.has(cell)) cells.add(cell);
  }
  return cells;
};
// The whole rows of cells where something moved, and two rows either side: the clouds and the
// birds move across the sky, and in the seconds between the shots they reach cells of those rows
// that a watch of a few seconds never saw them in. The board, the ground and the interface below
// and above them are still compared.
const widened = (cells, columns) => {
  const wide = new Set();
  for (const c of cells)
    for (let dy = -2; dy <= 2; ++dy)
      for (let x = 0; x < columns; ++x) wide.add((Math.floor(c / 1000) + dy) * 1000 + x);
  return wide;
};

// A shot once the screen has come to rest (the arena's intro and the chooser's entrance run
// for some seconds, longer where a software GL draws few frames a second), and where it still
// changes by itself: the drifting clouds and the birds that circle over them, a band of the
// screen, gathered over a watch of some seconds.
const kWatchSeconds = 10;
const atRest = async (page) => {
  let last = PNG.read(await page.screenshot({type: 'png'}));
  for (const end = Date.now() + 90000; Date.now() < end;) {
    await sleep(1000);
    const now = PNG.read(await page.screenshot({type: 'png'}));
    const moving = differingCells(last, now);
    if (moving.size * kCell * kCell * 50 < now.width * now.height) {
      for (let k = 0; k < kWatchSeconds * 2; ++k) {
        await sleep(500);
        for (const c of differingCells(now, PNG.read(await page.screenshot({type: 'png'}))))
          moving.add(c);
      }
      return {shot: now, moving: widened(moving, Math.ceil(now.width / kCell))};
    }
    last = now;
  }
  throw new Error('the screen never came to rest');
};

const {server, address} = await serve();
const browser = await launch();

try {
  for (const c of kCases) {
    const page = await phonePage(browser);
    const consoleLines = [], complaints = [];
    page.on('console', (m) => {
      if (m.type() === 'log' || m.type() === 'warn' || m.type() === 'warning') consoleLines.push(m.text());
      if (m.type() === 'error' || /WebGL|GL_INVALID|GL ERROR/.test(m.text())) complaints.push(m.text());
    });
    page.on('pageerror', (e) => complaints.push(String(e)));
    await page.goto(`${address}?seed=3&probe=&quality=${c.quality}`);
    await page.waitForFunction(() => performance.getEntriesByName('blocktoe-first-frame').length > 0,
                               {timeout: 60000});
    for (const line of c.commands) await command(page, line);
        const {shot: before, moving} = await atRest(page);
    const scene = await command(page, 'print scene');

    await page.evaluate(() => {
      window.blocktoeLoss = document.getElementById('canvas').getContext('webgl2')
                                .getExtension('WEBGL_lose_context');
      window.blocktoeLoss.loseContext();
    });
    await page.waitForFunction(() => document.getElementById('canvas').getContext('webgl2').isContextLost());
    await sleep(1500);
    const held = await command(page, 'print scene');
    await page.evaluate(() => window.blocktoeLoss.restoreContext());
    await page.waitForFunction(() => !document.getElementById('canvas').getContext('webgl2').isContextLost());
    // The frames after it make everything again, the chooser's pictures one a frame.
    await sleep(1500);
    const after = PNG.read(await page.screenshot({type: 'png'}));
    const wrong = after.width === before.width ? differingCells(before, after, moving).size : -1;
    check(`${c.name}: the picture after a lost and restored context is the one before`,
          wrong === 0, `${wrong} cells of ${kCell} × ${kCell} pixels differ, ${moving.size} left out ` +
                       'where the screen changes by itself');
    check(`${c.name}: the game is on the same screen while the context is away and after it`,
          held === scene && (await command(page, 'print scene')) === scene, `${scene.trim()}`);
    if (c.move) {
      await command(page, 'tap 1 1');
      let cells = '';
      for (const end = Date.now() + 20000; Date.now() < end && cells[0] !== 'X'; await sleep(300))
        cells = JSON.parse(/^# board (.*)$/m.exec(await command(page, 'print board'))[1]).cells;
      check(`${c.name}: a cell tapped after the return takes the cross`, cells[0] === 'X', cells);
    }
    const said = consoleLines.filter((l) => /GL context/.test(l));
    check(`${c.name}: the loss and the return are said once each`,
          said.length === 2 && /lost/.test(said[0]) && /back/.test(said[1]), said.join(' | '));
    check(`${c.name}: no error and no GL complaint on the console`, complaints.length === 0,
          complaints.slice(0, 5).join(' | '));
    await page.close();
  }

  // A context the browser does not give back for a while: the page says so in place of the still
  // picture, and takes it back if the context returns after all.
  const page = await phonePage(browser);
  await page.goto(`${address}?seed=3&probe=`);
  await page.waitForFunction(() => performance.getEntriesByName('blocktoe-first-frame').length > 0,
                             {timeout: 60000});
  const cover = () => {
    const c = document.getElementById('cover');
    return getComputedStyle(c).display === 'none' ? '' : document.getElementById('message').textContent;
  };
  await page.evaluate(() => {
    window.blocktoeLoss = document.getElementById('canvas').getContext('webgl2')
                              .getExtension('WEBGL_lose_context');
    window.blocktoeLoss.loseContext();
  });
  await sleep(1000);
  const soon = await page.evaluate(cover);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('cover')).display !== 'none',
                             {timeout: 15000}).catch(() => {});
  const later = await page.evaluate(cover);
  check('a context that stays lost is said on the page after a few seconds, not at once',
        soon === '' && /picture was lost/.test(later) && /Reload/.test(later), `${JSON.stringify(soon)} then ${JSON.stringify(later)}`);
  await page.evaluate(() => window.blocktoeLoss.restoreContext());
  await page.waitForFunction(() => getComputedStyle(document.getElementById('cover')).display === 'none',
                             {timeout: 15000}).catch(() => {});
  check('the words go once the context comes back after all', (await page.evaluate(cover)) === '',
        await page.evaluate(cover));
  await page.close();
} catch (e) {
  check('the context was lost and restored', false, e.message);
} finally {
  await browser.close();
  server.kill();
}

finish();
