// Asks for the tab's turn on the saved game as the game's script starts, while its code is still
// being compiled: by the time the game runs, the lock is usually ours and the saved data can be
// read at once. The first request only looks; a tab that finds the lock taken tells the player and
// queues for it. Whoever holds it keeps a promise that never settles, so it is held until the
// tab goes.
(() => {
  const tab = Module.blocktoeTab = {ours: false};
  const playAnyway = (why) => {
    console.warn('blocktoe: ' + why + '; a second tab could overwrite this one\'s saved game');
    tab.ours = true;
  };
  if (!navigator.locks) return playAnyway('this browser has no Web Locks');
  const hold = () => {
    tab.ours = true;
    return new Promise(() => {});
  };
  navigator.locks.request('blocktoe-save', {ifAvailable: true}, (lock) => {
    if (lock) return hold();
    if (Module.blocktoeProblem) {
      Module.blocktoeProblem('Blocktoe is already open in another tab. Close that tab, and the ' +
                             'game starts here by itself.');
    }
    navigator.locks.request('blocktoe-save', hold).catch((e) => playAnyway(String(e)));
    return undefined;
  }).catch((e) => playAnyway(String(e)));
})();
