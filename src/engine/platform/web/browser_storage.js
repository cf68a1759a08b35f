// The saved game lives in the browser's localStorage, one record for each file of the game's
// folder ("blocktoe-saved/prefs.json"), and is copied into that folder as soon as this tab holds
// the lock on it (tab_lock.js). localStorage was chosen by measurement (tests/web/
// storage_choice.mjs): its write is done when the call returns, so what is kept on pagehide
// survives a reload or a closed tab at once; IndexedDB lost such a change now and then (its
// request may not be under way when the page goes), the origin's private file system nearly
// always. Its read at the start takes a millisecond or a few, IndexedDB's tens.
// browser_storage.cpp tells the game when the folder is there, and keeps it after each save.
(() => {
  const prefix = 'blocktoe-saved/';
  const s = Module.blocktoeStorage = {folder: '/saved', reading: false, ready: false, arrived: null};
  const say = (line) => console.warn('blocktoe: ' + line);
  const why = (e) => (e && e.name ? e.name + ': ' + e.message : String(e));
  // What this tab last gave the storage for each file: what is written again is only what
  // changed, and a record gone under the page is noticed.
  const kept = new Map();
  // The start could not read the storage: writing would replace what it may still hold.
  let unread = false;
  // Why the storage refuses the saved game, while it does, so that it is said once.
  let refused = null;
  let storage = null;

  // A record is the file's bytes as the characters 0 to 255. One that holds other characters was
  // not written here; it is given to the game as UTF-8, which finds it damaged and sets it aside.
  const bytesOf = (text) => {
    const bytes = new Uint8Array(text.length);
    for (let k = 0; k < text.length; ++k) {
      const c = text.charCodeAt(k);
      if (c > 255) return new TextEncoder().encode(text);
      bytes[k] = c;
    }
    return bytes;
  };
  const textOf = (bytes) => {
    let text = '';
    for (let k = 0; k < bytes.length; k += 8192)
      text += String.fromCharCode.apply(null, bytes.subarray(k, k + 8192));
    return text;
  };
  const usableName = (name) => name !== '' && name !== '.' && name !== '..' && !name.includes('/');
  const files = () => FS.readdir(s.folder).filter((name) =>
      usableName(name) && FS.isFile(FS.stat(s.folder + '/' + name).mode));

  // Every file of the folder into its record, and the records of files that went (one set aside
  // under another name, say) removed. Said once when the storage refuses, and once when it takes
  // the saved game again.
  s.keep = () => {
    if (unread || !storage) return;
    try {
      const names = files();
      for (const name of names) {
        const text = textOf(FS.readFile(s.folder + '/' + name));
        if (kept.get(name) !== text || storage.getItem(prefix + name) !== text)
          storage.setItem(prefix + name, text);
        kept.set(name, text);
      }
      for (const name of [...kept.keys()]) {
        if (names.includes(name)) continue;
        storage.removeItem(prefix + name);
        kept.delete(name);
      }
      if (refused) say('the browser keeps the saved game again');
      refused = null;
    } catch (e) {
      if (!refused) {
        say('the browser refused to keep the saved game (' + why(e) + '); this tab plays on ' +
            'and tries again at every change');
      }
      refused = why(e);
    }
  };

  // Storage cleared under the page (the site's data deleted, say) would lose every change until
  // the next save, and all of them when none comes before the tab goes: the records are looked
  // at every second and written again when one has gone. One that is there but different was
  // written by a second tab of a browser without Web Locks, which was warned of; answering it
  // would only start the two tabs writing over each other every second.
  const lookAgain = () => {
    if (unread || refused || !storage) return;
    try {
      for (const name of kept.keys()) {
        if (storage.getItem(prefix + name) !== null) continue;
        say('the saved game was removed from the browser\'s storage under the page; keeping it ' +
            'again');
        s.keep();
        return;
      }
    } catch (e) {
      s.keep();
    }
  };

  // A page that is hidden may be killed without another word; one that is left is gone after
  // pagehide. Either way what the game has not saved yet is saved and kept now, while the page
  // still runs: a reload at once cannot come before it.
  const keepNow = () => {
    if (s.ready && Module._blocktoe_keep_saved) Module._blocktoe_keep_saved();
  };
  addEventListener('pagehide', keepNow);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepNow();
  });

  // What the storage holds, file by file, until the game's memory exists to take it.
  const incoming = new Map();
  let movedOver = false;
  // The files go into the folder once the game's memory is there (the lock may be ours while
  // the code is still compiling), and before main() when it is not yet running.
  const arrive = () => {
    const fill = () => {
      try {
        FS.mkdirTree(s.folder);
        for (const name of incoming.keys()) FS.writeFile(s.folder + '/' + name, incoming.get(name));
        if (movedOver) {
          s.keep();
          if (!refused) indexedDB.deleteDatabase('/saved');
        }
      } catch (e) {
        unread = true;
        say('the saved game could not be put in place (' + why(e) + '); playing from the start ' +
            'without saving');
      }
      s.ready = true;
      setInterval(lookAgain, 1000);
      if (s.arrived) s.arrived();
    };
    if (runtimeInitialized) fill();
    else addOnInit(fill);
  };

  // The saved game of the builds that kept it in IndexedDB ("/saved", one entry for each path,
  // the bytes in `contents`), moved over once when localStorage has none. Entries that are not
  // bytes are given to the game as text, which sets them aside; the old database goes once
  // everything it held is in localStorage.
  const moveOver = () => new Promise((done) => {
    if (!window.indexedDB) return done();
    const request = indexedDB.open('/saved');
    request.onupgradeneeded = () => request.transaction.abort();
    request.onerror = (e) => {
      e.preventDefault();
      done();
    };
    request.onsuccess = () => {
      const db = request.result;
      const finish = () => {
        db.close();
        done();
      };
      const unreadable = (e) => {
        say('the saved game of an earlier version could not be read (' + why(e) + ')');
        incoming.clear();
        finish();
      };
      try {
        const entries = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
        entries.onerror = (e) => {
          e.preventDefault();
          unreadable(entries.error);
        };
        entries.onsuccess = () => {
          try {
            const at = entries.result;
            if (!at) {
              movedOver = incoming.size > 0;
              return finish();
            }
            const path = String(at.key);
            const name = path.slice(s.folder.length + 1);
            const value = at.value;
            const folder = value && typeof value.mode === 'number' && (value.mode & 0xf000) === 0x4000;
            if (path.startsWith(s.folder + '/') && usableName(name) && !folder) {
              const contents = value && value.contents;
              incoming.set(name, ArrayBuffer.isView(contents)
                  ? new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength)
                  : new TextEncoder().encode(String(contents === undefined ? value : contents)));
            }
            at.continue();
          } catch (e) {
            unreadable(e);
          }
        };
      } catch (e) {
        unreadable(e);
      }
    };
  });

  // Once; a tab that waited for the lock reads what the other one last kept.
  Module.blocktoeReadSaved = () => {
    if (s.reading) return;
    s.reading = true;
    try {
      storage = window.localStorage;
      for (let k = 0; k < storage.length; ++k) {
        const key = storage.key(k);
        const name = key.slice(prefix.length);
        if (!key.startsWith(prefix) || !usableName(name)) continue;
        const text = storage.getItem(key);
        incoming.set(name, bytesOf(text));
        kept.set(name, text);
      }
    } catch (e) {
      unread = true;
      incoming.clear();
      say('the browser does not let the saved game be read (' + why(e) + '); playing from the ' +
          'start without saving');
    }
    if (incoming.size || unread) return arrive();
    moveOver().then(arrive, arrive);
  };
})();
