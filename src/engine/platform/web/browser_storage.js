// The saved data is copied out of the browser's storage (IndexedDB) into the game's folder as soon
// as this tab holds the lock on it (tab_lock.js), which is usually while the game's code is still
// arriving or being compiled, so that the game's start waits for it as little as it can.
// browser_storage.cpp tells the game when it is there, and writes back.
(() => {
  const s = Module.blocktoeStorage =
      {folder: '/saved', reading: false, ready: false, busy: false, again: false, arrived: null};
  // Opening the database is most of the wait and reads nothing yet, so it need not wait for the
  // lock; the file system it fills exists once the game's script has run to its end. The page
  // may have opened it already, while it made its GL context (index.html): that connection is
  // taken when it is to the version the file system keeps its files in, else it is opened here,
  // made or brought up to that version the file system's way.
  let opened;
  queueMicrotask(() => {
    const early = Module.blocktoeSavedDatabase || Promise.resolve(null);
    opened = early.catch(() => null).then((db) => new Promise((done) => {
      const usable = db && db.name === s.folder && db.version === IDBFS.DB_VERSION &&
                     db.objectStoreNames.contains(IDBFS.DB_STORE_NAME);
      if (usable && !IDBFS.dbs[s.folder]) IDBFS.dbs[s.folder] = db;
      else if (db) db.close();
      IDBFS.getDB(s.folder, () => done());
    }));
  });
  // Once; a tab that waited for the lock reads what the other one last kept.
  Module.blocktoeReadSaved = () => {
    if (s.reading) return;
    s.reading = true;
    opened.then(() => {
      FS.mkdirTree(s.folder);
      FS.mount(IDBFS, {}, s.folder);
      FS.syncfs(true, (error) => {
        if (error) console.warn('blocktoe: the saved data could not be read: ' + error);
        s.ready = true;
        if (s.arrived) s.arrived();
      });
    });
  };
})();
