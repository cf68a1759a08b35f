// Asks for the tab's turn on the saved game as the game's script starts, while its code is still
// being compiled, unless the page asked already (index.html, the same first look): the lock is
// usually ours at once, and the saved data is read from then on (browser_storage.js). The first
// request only looks; a tab that finds the lock taken tells the player and queues for it.
// Whoever holds it keeps a promise that never settles, so it is held until the tab goes.
(() => {
  const tab = Module.blocktoeTab = {ours: false};
  // Not before the game's script has run to its end, which is where its file system is made.
  const ours = () => {
    tab.ours = true;
    queueMicrotask(Module.blocktoeReadSaved);
  };
  const playAnyway = (why) => {
    console.warn('blocktoe: ' + why + '; a second tab could overwrite this one\'s saved game');
    ours();
  };
  if (!navigator.locks) return playAnyway('this browser has no Web Locks');
  const forever = () => new Promise(() => {});
  // True when the lock is now held, false when another tab holds it.
  const firstLook = Module.blocktoeFirstLook || new Promise((answer, fail) => {
    navigator.locks.request('blocktoe-save', {ifAvailable: true}, (lock) => {
      answer(lock !== null);
      return lock ? forever() : undefined;
    }).catch(fail);
  });
  firstLook.then((held) => {
    if (held) return ours();
    if (Module.blocktoeProblem) {
      Module.blocktoeProblem('Blocktoe is already open in another tab. Close that tab, and the ' +
                             'game starts here by itself.');
    }
    navigator.locks.request('blocktoe-save', () => {
      ours();
      return forever();
    }).catch((e) => playAnyway(String(e)));
    return undefined;
  }).catch((e) => playAnyway(String(e)));
})();
