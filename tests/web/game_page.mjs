// Reading and driving the game in a page: its script commands, its scene, its controls' places.
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Runs script commands in the page and returns what they printed.
export const command = (page, line) =>
  page.evaluate((l) => Module.ccall('blocktoe_command', 'string', ['string'], [l]), line);
export const printed = async (page, what) => {
  const out = await command(page, `print ${what}`);
  const m = /^# \w+ (.*)$/m.exec(out);
  if (!m) throw new Error(`print ${what}: ${out.trim()}`);
  return JSON.parse(m[1]);
};
export const scene = async (page) => (await printed(page, 'scene')).name;
export const until = async (what, test, seconds = 20) => {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100))
    if (await test()) return true;
  throw new Error(`waited ${seconds} s for ${what}`);
};
export const firstFrame = () => performance.getEntriesByName('blocktoe-first-frame').length > 0;
export const waitForFirstFrame = (page) => page.waitForFunction(firstFrame, {timeout: 60000});

// Taps a control with a real touch at the middle of its rectangle on the screen, once it has
// come to rest: screens open with a fade and controls slide into place, as a player would wait.
export const tapControl = async (page, name) => {
  let o;
  let last = '';
  await until(`${name} at rest on the screen`, async () => {
    await sleep(400);
    o = await printed(page, `object ${name}`);
    const here = JSON.stringify(o.screen);
    const still = o.active && o.screen && here === last;
    last = here;
    return still;
  });
  await sleep(800);
  const [x, y, w = 0, h = 0] = o.screen;
  await page.touchscreen.tap(x + w / 2, y + h / 2);
};
