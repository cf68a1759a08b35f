// Measures which of the browser's storages keeps a change that a reload follows at once: a page
// holding a counter adds 10 to it, starts writing it the way each storage writes (and again on
// pagehide, as the game does), and reloads 0, 50 or 300 ms later; the reloaded page reads the
// counter back, and a closed tab's successor does; then the same with the write left to pagehide alone, as when the reload comes
// before the frame that would write. Prints how many of the trials lost the change, and how long each write and each
// start's read take (no pass or fail: the figures depend on the machine and the browser).
//   node tests/web/storage_choice.mjs [TRIALS]
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

const folder = mkdtempSync(join(tmpdir(), 'blocktoe-storage-'));
process.env.BLOCKTOE_PAGE_FOLDER = folder;
const {launch, phonePage, serve} = await import('./chromium.mjs');
process.on('exit', () => rmSync(folder, {recursive: true, force: true}));
const trials = Number(process.argv[2] || 15);

// Each storage: read() resolves to the kept number or 0, write(n) starts keeping n and resolves
// once the storage says it has it.
const page = `<!doctype html><script>
'use strict';
const stores = {
  localStorage: {
    read: async () => Number(localStorage.getItem('counter') || 0),
    write: async (n) => localStorage.setItem('counter', String(n)),
  },
  indexedDB: (() => {
    let db;
    const open = () => db || (db = new Promise((done, fail) => {
      const r = indexedDB.open('counter', 1);
      r.onupgradeneeded = () => r.result.createObjectStore('kept');
      r.onsuccess = () => done(r.result);
      r.onerror = () => fail(r.error);
    }));
    return {
      read: async () => {
        const d = await open();
        return new Promise((done) => {
          const r = d.transaction('kept').objectStore('kept').get('counter');
          r.onsuccess = () => done(Number(r.result || 0));
        });
      },
      write: async (n) => {
        const d = await open();
        return new Promise((done, fail) => {
          const t = d.transaction('kept', 'readwrite');
          t.objectStore('kept').put(n, 'counter');
          t.oncomplete = () => done();
          t.onerror = () => fail(t.error);
          if (t.commit) t.commit();
        });
      },
    };
  })(),
  opfs: {
    read: async () => {
      const root = await navigator.storage.getDirectory();
      try {
        const file = await (await root.getFileHandle('counter')).getFile();
        return Number(await file.text() || 0);
      } catch {
        return 0;
      }
    },
    write: async (n) => {
      const root = await navigator.storage.getDirectory();
      const w = await (await root.getFileHandle('counter', {create: true})).createWritable();
      await w.write(String(n));
      await w.close();
    },
  },
};
const store = stores[new URLSearchParams(location.search).get('store')];
window.started = performance.now();
window.ready = store.read().then((n) => {
  window.readMs = performance.now() - window.started;
  window.counter = n;
  return n;
});
// The game writes at the end of the frame that changed something, which a reload may come
// before: ?late=1 leaves the write to pagehide alone.
const late = new URLSearchParams(location.search).has('late');
window.bump = () => {
  window.counter += 10;
  if (late) return Promise.resolve(0);
  const t = performance.now();
  return store.write(window.counter).then(() => performance.now() - t);
};
addEventListener('pagehide', () => store.write(window.counter));
</script>`;
writeFileSync(join(folder, 'index.html'), page);

const {server, address} = await serve();
const browser = await launch();
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
try {
  for (const [store, late] of [['localStorage', ''], ['indexedDB', ''], ['opfs', ''],
                               ['localStorage', '&late=1'], ['indexedDB', '&late=1'],
                               ['opfs', '&late=1']]) {
    const tab = await phonePage(browser);
    await tab.goto(`${address}?store=${store}${late}`);
    const writes = [];
    const reads = [];
    for (let k = 0; k < 10; ++k) writes.push(await tab.evaluate(() => ready.then(bump)));
    const line = [];
    for (const delay of [0, 50, 300]) {
      let lost = 0;
      for (let t = 0; t < trials; ++t) {
        const before = await tab.evaluate(() => ready.then(() => counter));
        const reloaded = tab.waitForNavigation({waitUntil: 'load'});
        await tab.evaluate((d) => {
          bump();
          if (d === 0) location.reload();
          else setTimeout(() => location.reload(), d);
        }, delay);
        await reloaded;
        const after = await tab.evaluate(() => ready);
        reads.push(await tab.evaluate(() => readMs));
        if (after !== before + 10) ++lost;
      }
      line.push(`${delay} ms: ${lost} of ${trials} lost`);
    }
    const when = late ? 'on pagehide only' : 'at once and on pagehide';
    // The tab closed at once after the change, and the counter read in a new one.
    let closedLost = 0;
    let tabNow = tab;
    for (let t = 0; t < trials; ++t) {
      const before = await tabNow.evaluate(() => ready.then(() => counter));
      await tabNow.evaluate(() => {
        bump();
      });
      await tabNow.close();
      tabNow = await phonePage(browser);
      await tabNow.goto(`${address}?store=${store}${late}`);
      if ((await tabNow.evaluate(() => ready)) !== before + 10) ++closedLost;
    }
    line.push(`tab closed at once: ${closedLost} of ${trials} lost`);
    console.log(`${store}, written ${when}: reload at ${line.join(', ')}; write ${median(writes).toFixed(2)} ms, ` +
                `start's read ${median(reads).toFixed(2)} ms (medians)`);
    await tabNow.close();
  }
} finally {
  await browser.close();
  server.kill();
}
