// The browser page's saved game against what browsers do to it: a damaged record in every place
// the page keeps one (set aside, one console line, play from the start), the saved game of the
// builds that kept it in IndexedDB (moved over whole), storage cleared or refused under a running
// page (noticed, kept again, said once), and reloads and closed tabs right after a coin change
// (none lost); and bad input from the page's address or its command function never ends the
// page (the web build catches no exceptions, so no such path may throw). Each case runs in a browser context of its own, so one's storage never meets
// another's. Prints "N passed, N failed"; skips where Chromium or the web build are missing,
// except on CI.
import {check, finish, skipUnlessReady} from './checks.mjs';
import {launch, phone, serve} from './chromium.mjs';
import {command, firstFrame, sleep} from './game_page.mjs';

skipUnlessReady('saves test');


const {server, address} = await serve();
const browser = await launch();
const prefix = 'blocktoe-saved/';
const record = prefix + 'prefs.json';
const savedFile = (values) => JSON.stringify({format: 'blocktoe-prefs', version: 1, values});

const coins = async (tab) => {
  const out = await command(tab, 'print prefs');
  const m = /^# prefs (.*)$/m.exec(out);
  if (!m) throw new Error(`print prefs: ${out.trim()}`);
  return JSON.parse(m[1]).Coins ?? 0;
};
const records = (tab) => tab.evaluate((p) => Object.fromEntries(
    Object.entries(localStorage).filter(([k]) => k.startsWith(p))), prefix);
const broken = (kept) => Object.keys(kept).filter((k) => k.startsWith(record + '.broken-'));

// A context of its own with a phone-sized tab whose console and errors are collected; `before`
// runs on the page's origin before the game's page is opened there.
const context = async (before, ...args) => {
  const c = await browser.createBrowserContext();
  const lines = [];
  const errors = [];
  const tab = async () => {
    const t = await c.newPage();
    await t.emulate({viewport: phone, userAgent: await browser.userAgent()});
    t.on('console', (m) => {
      // The bare origin's page asks for an icon it has not got, sometimes only after it is left.
      if (/favicon\.ico$/.test(m.location()?.url ?? '')) return;
      if (m.type() === 'error') errors.push(m.text());
      else lines.push(m.text());
    });
    t.on('pageerror', (e) => errors.push(String(e)));
    return t;
  };
  const open = async (t) => {
    await t.goto(`${address}?probe=&seed=3`);
    await t.waitForFunction(firstFrame, {timeout: 60000});
    return t;
  };
  const first = await tab();
  if (before) {
    await first.goto(`${address}probe.txt`);
    await first.evaluate(before, ...args);
    // What the bare origin's page said is not the game's.
    lines.length = 0;
    errors.length = 0;
  }
  await open(first);
  const ctx = {c, tab: first, lines, errors};
  // The tab closed (the saved game is kept on pagehide) and the game opened in a new one.
  ctx.reopen = async () => {
    await ctx.tab.close();
    ctx.tab = await open(await tab());
    return ctx.tab;
  };
  return ctx;
};
// A change made by a script command is saved by the frame it runs and kept by the page's next.
const change = async (tab) => {
  await command(tab, 'call Wallet IncreaseCoin');
  await command(tab, 'frames 1');
  await sleep(200);
};
const noErrors = (ctx) => ctx.errors.length === 0 && !ctx.lines.some((l) => /stopped|exception/i.test(l));

try {
  // Damaged records: each starts from defaults with its one line, kept aside byte for byte.
  const damaged = [
    ['garbage', '\u0001\u00ffnot a saved game\u0000'],
    ['truncated JSON', savedFile({Coins: {float: 250}}).slice(0, 30)],
    ['a JSON list', '[1,2,3]'],
    ['a value of the wrong kind', savedFile({Coins: {text: 250}})],
    ['another program\'s file', JSON.stringify({format: 'other', version: 1, values: {}})],
    ['characters no file holds', '{"format":"blocktoe-prefs","version":1,"values":{"\u4e00":1}}'],
  ];
  for (const [name, text] of damaged) {
    const ctx = await context((r, t) => localStorage.setItem(r, t), record, text);
    const kept = await records(ctx.tab);
    const aside = broken(kept);
    const said = ctx.lines.filter((l) => /unreadable/.test(l));
    check(`a saved record holding ${name} is set aside and play starts from defaults`,
          noErrors(ctx) && (await coins(ctx.tab)) === 0 && said.length === 1 &&
              aside.length === 1 && kept[record] !== text &&
              (text.length === [...text].filter((ch) => ch.charCodeAt(0) < 256).length
                   ? kept[aside[0]] === text : kept[aside[0]].length > 0),
          `${said.join(' | ')}; records ${JSON.stringify(kept)}; ${await coins(ctx.tab)} coins; ` +
              `errors ${ctx.errors.join(' | ')}`);
    // Play goes on and saves beside what was set aside.
    await change(ctx.tab);
    const later = await ctx.reopen();
    check(`  and the game saves again beside it (${name})`,
          (await coins(later)) === 10 && broken(await records(later)).length === 1,
          `${await coins(later)} coins, records ${Object.keys(await records(later)).join(', ')}`);
    await ctx.c.close();
  }
  // A record under a name the game never writes is not the game's.
  {
    const ctx = await context((p) => localStorage.setItem(p + 'prefs.json/x', 'x'), prefix);
    check('a record with a name the game never writes is left alone',
          noErrors(ctx) && (await coins(ctx.tab)) === 0 &&
              (await records(ctx.tab))[prefix + 'prefs.json/x'] === 'x');
    await ctx.c.close();
  }

  // The saved game of a build that kept it in IndexedDB comes over, and so does a damaged one.
  const oldBuild = (contents) => new Promise((done, fail) => {
    const r = indexedDB.open('/saved', 21);
    r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    r.onsuccess = () => {
      const t = r.result.transaction('FILE_DATA', 'readwrite');
      const store = t.objectStore('FILE_DATA');
      store.put({timestamp: new Date(), mode: 16877}, '/saved');
      store.put({timestamp: new Date(), mode: 33188,
                 contents: typeof contents === 'string' ? new TextEncoder().encode(contents) : contents},
                '/saved/prefs.json');
      t.oncomplete = () => {
        r.result.close();
        done();
      };
      t.onerror = () => fail(t.error);
    };
    r.onerror = () => fail(r.error);
  });
  const oldDatabases = (tab) => tab.evaluate(async () => (await indexedDB.databases()).map((d) => d.name));
  {
    const ctx = await context(oldBuild, savedFile({Coins: {float: 250}, defMap: {int: 2}}));
    await sleep(500);
    check('the saved game of an earlier build comes over from IndexedDB',
          noErrors(ctx) && (await coins(ctx.tab)) === 250 && record in (await records(ctx.tab)) &&
              !(await oldDatabases(ctx.tab)).includes('/saved'));
    await ctx.c.close();
  }
  for (const [name, contents] of [['a number', 42], ['garbage bytes', '\u0000\u0001{']]) {
    const ctx = await context(oldBuild, contents);
    const kept = await records(ctx.tab);
    check(`an earlier build's record holding ${name} is set aside and play starts from defaults`,
          noErrors(ctx) && (await coins(ctx.tab)) === 0 && broken(kept).length === 1 &&
              ctx.lines.filter((l) => /unreadable/.test(l)).length === 1);
    await ctx.c.close();
  }

  // Storage cleared under the running page: noticed within a second or two, kept again, said
  // once; the coins on screen are the coins after the next reload.
  {
    const ctx = await context();
    for (let k = 0; k < 3; ++k) await change(ctx.tab);
    const origin = new URL(address).origin;
    const cdp = await ctx.tab.createCDPSession();
    await cdp.send('Storage.clearDataForOrigin', {origin, storageTypes: 'all'});
    await sleep(2500);
    const said = ctx.lines.filter((l) => /removed from the browser's storage/.test(l));
    const later = await ctx.reopen();
    check('storage cleared under the page is noticed, said once and kept again',
          said.length === 1 && (await coins(later)) === 30, `${said.length} lines, ${await coins(later)} coins`);
    await ctx.c.close();
  }

  // Storage that refuses (a full quota, a private window): said once, tried again at every
  // change, said again once it takes the saved game; nothing on the way is lost.
  {
    const ctx = await context();
    await ctx.tab.evaluate(() => {
      window.realSetItem = Storage.prototype.setItem;
      Storage.prototype.setItem = () => {
        throw new DOMException('the quota has been exceeded', 'QuotaExceededError');
      };
    });
    for (let k = 0; k < 3; ++k) await change(ctx.tab);
    const refusedLines = ctx.lines.filter((l) => /refused to keep the saved game/.test(l));
    await ctx.tab.evaluate(() => {
      Storage.prototype.setItem = window.realSetItem;
    });
    await change(ctx.tab);
    const again = ctx.lines.filter((l) => /keeps the saved game again/.test(l));
    const later = await ctx.reopen();
    check('storage that refuses is said once, and once again when it takes the saved game',
          refusedLines.length === 1 && again.length === 1 && (await coins(later)) === 40,
          `${refusedLines.join(' | ')}; ${await coins(later)} coins`);
    await ctx.c.close();
  }

  // Storage the page may not even read (site data blocked): one line, and the game plays.
  {
    const c = await browser.createBrowserContext();
    const tab = await c.newPage();
    const lines = [];
    const errors = [];
    tab.on('console', (m) => (m.type() === 'error' ? errors : lines).push(m.text()));
    tab.on('pageerror', (e) => errors.push(String(e)));
    await tab.evaluateOnNewDocument(() => Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('access to storage is denied', 'SecurityError');
      },
    }));
    await tab.goto(`${address}?probe=&seed=3`);
    await tab.waitForFunction(firstFrame, {timeout: 60000});
    await change(tab);
    await change(tab);
    const said = lines.filter((l) => /saved game/.test(l));
    check('storage the page may not read is said once and the game plays without saving',
          errors.length === 0 && said.length === 1 && /does not let the saved game be read/.test(said[0]) &&
              (await coins(tab)) === 20, `${said.join(' | ')} ${errors.join(' | ')}`);
    await c.close();
  }

  // A coin change with a reload or a closed tab right after it, before the frame that saves it.
  {
    const ctx = await context();
    const trials = 12;
    const lost = [];
    for (let t = 0; t < trials; ++t) {
      const before = await coins(ctx.tab);
      const reloaded = ctx.tab.waitForNavigation({waitUntil: 'load'});
      await ctx.tab.evaluate(() => {
        Module.ccall('blocktoe_command', 'string', ['string'], ['call Wallet IncreaseCoin']);
        location.reload();
      });
      await reloaded;
      await ctx.tab.waitForFunction(firstFrame, {timeout: 60000});
      const after = await coins(ctx.tab);
      if (after !== before + 10) lost.push(`${before} -> ${after}`);
    }
    check('no coin change is lost by a reload right after it', lost.length === 0,
          `${lost.length} of ${trials} lost ${lost.join(', ')}`);
    let closedLost = 0;
    for (let t = 0; t < 3; ++t) {
      const before = await coins(ctx.tab);
      await command(ctx.tab, 'call Wallet IncreaseCoin');
      if ((await coins(await ctx.reopen())) !== before + 10) ++closedLost;
    }
    check('no coin change is lost by closing the tab right after it', closedLost === 0,
          `${closedLost} of 3 lost`);
    check('no error on the console while reloading', noErrors(ctx), ctx.errors.join(' | '));
    await ctx.c.close();
  }
  // Bad parameters are said on the page; bad commands are answered; the game plays on.
  {
    const c = await browser.createBrowserContext();
    const tab = await c.newPage();
    const errors = [];
    tab.on('pageerror', (e) => errors.push(String(e)));
    tab.on('console', (m) => {
      if (m.type() === 'error' || /stopped|exception/i.test(m.text())) errors.push(m.text());
    });
    await tab.goto(`${address}?probe=&seed=x1&quality=99`);
    await tab.waitForFunction(() => /parameters/.test(document.getElementById('message').textContent),
                              {timeout: 60000});
    check('bad page parameters are said on the page', errors.length === 0,
          await tab.evaluate(() => document.getElementById('message').textContent));
    await tab.goto(`${address}?probe=&seed=3`);
    await tab.waitForFunction(firstFrame, {timeout: 60000});
    const answers = [];
    for (const line of ['frames 1e999', 'frames -1', 'wait nan', 'tap x y', 'tap 99 99',
                        'point 1e40 0', 'drag 0 0 0 0 -1', 'print object', 'print nothing',
                        'call Wallet', 'call Wallet NoSuchOperation', 'load NoSuchScene',
                        '\u00ff\ud800 x', 'x'.repeat(100000), 'frames 1 # fine'])
      answers.push(await command(tab, line));
    const scene = await command(tab, 'print scene');
    check('bad commands are answered and the game plays on',
          errors.length === 0 && answers.slice(0, -1).every((a) => a.length > 0) &&
              /^# scene \{"name":"Menu"/.test(scene),
          `${errors.join(' | ')}; ${JSON.stringify(answers.map((a) => a.slice(0, 60)))}; ${scene}`);
    await c.close();
  }
} catch (e) {
  check('the saves cases ran through', false, e.stack || e.message);
} finally {
  await browser.close();
  server.kill();
}

finish();
