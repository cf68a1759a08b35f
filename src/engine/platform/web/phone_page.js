// What a phone's browser does around the game, and the page's answers (phone_page.cpp):
// - The back gesture walks the page's history. While the screen has a back of its own, one extra
//   history entry catches the gesture and presses the game's back instead; on a screen without
//   one (the main menu) there is no such entry, and back leaves the page as it leaves any other.
//   The entry is pushed only after the player's first touch: a browser skips entries that a page
//   added before it was touched, and back would then leave from any screen.
// - On a phone the first tap asks for the whole screen and for the portrait turn, where the
//   browser allows them; refused, the game plays on as it is, in either turn.
// - A short vibration, where the browser has it.
// - Quitting leaves the page for the one it was opened from, or closes a window that holds only
//   the game; where neither is allowed the page offers to play on.
(() => {
  const phone = Module.blocktoePhone = {backs: 0, wanted: false, armed: false, touched: false};
  const entry = {blocktoe: 'back'};

  const arm = () => {
    if (phone.armed || !phone.wanted || !phone.touched) return;
    history.pushState(entry, '');
    phone.armed = true;
  };
  // The screen answers back or not, as the game found at its last frame.
  phone.wantBack = (wanted) => {
    phone.wanted = wanted;
    arm();
  };
  addEventListener('popstate', () => {
    if (!phone.armed || (history.state && history.state.blocktoe)) return;
    phone.armed = false;
    if (phone.wanted) {
      phone.backs++;
    } else {
      // The entry outlived the screen it was for: this back is the player's leaving.
      history.back();
    }
  });
  phone.takeBacks = () => {
    const n = phone.backs;
    phone.backs = 0;
    return n;
  };

  const onPhone = () => matchMedia('(pointer: coarse)').matches;
  const fullScreen = () => {
    const root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return Promise.resolve(false);
    // An app started from the home screen has the whole screen already.
    if (matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches)
      return Promise.resolve(true);
    return root.requestFullscreen({navigationUI: 'hide'}).then(() => true);
  };
  const firstTouch = () => {
    if (phone.touched) return;
    phone.touched = true;
    arm();
    if (!onPhone()) return;
    fullScreen()
        .then(
            (full) => full && screen.orientation && screen.orientation.lock &&
                screen.orientation.lock('portrait'))
        .catch(() => {});  // not allowed here: the game plays in the window it has
  };
  // A touch's end is what lets a page ask for the whole screen; keys and clicks count as the
  // player's first touch for the history entry.
  for (const kind of ['touchend', 'click', 'keydown'])
    addEventListener(kind, firstTouch, {capture: true, passive: true});

  phone.pulse = (milliseconds) => {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  };

  phone.leave = () => {
    const stayed = () => {
      if (document.visibilityState === 'visible' && Module.blocktoeEnded) Module.blocktoeEnded();
    };
    if (history.length > 1) {
      // Past the game's own entry too, if the screen still had one.
      history.go(phone.armed ? -2 : -1);
    } else {
      window.close();
    }
    setTimeout(stayed, 700);
  };
})();
