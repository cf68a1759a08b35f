// Shared by the browser test and the page's measurements: the local server, Debian's Chromium
// headless with software WebGL 2, and a phone-sized page with touch.
import {spawn} from 'node:child_process';
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const repo = join(here, '..', '..');
export const pageFolder = process.env.BLOCKTOE_PAGE_FOLDER || join(repo, 'build', 'web');
export const chromiumPath = process.env.BLOCKTOE_CHROMIUM || '/usr/bin/chromium';
export const phone = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

// Why this machine cannot run the page's tests, or null when it can.
export function missing() {
  if (!existsSync(chromiumPath)) return `no Chromium at ${chromiumPath}`;
  if (!existsSync(join(pageFolder, 'blocktoe.wasm'))) return `no web build in ${pageFolder}`;
  if (!existsSync(join(here, 'node_modules', 'puppeteer-core'))) return 'puppeteer-core is not installed (npm ci)';
  return null;
}

// Serves the page's folder (or another) on 127.0.0.1 at a free port, or at `port`; resolves to the
// server and its address.
export function serve(folder = pageFolder, port = 0) {
  const server = spawn(process.execPath, [join(repo, 'scripts', 'serve-page.mjs'), folder, String(port)],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  process.on('exit', () => server.kill());
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => {
      const address = /http:\/\/\S+/.exec(String(d));
      if (address) resolve({server, address: address[0]});
      else reject(new Error('the server said: ' + d));
    });
    server.once('exit', (code) => reject(new Error('the server stopped with status ' + code)));
  });
}

export async function launch(extra = []) {
  const {default: puppeteer} = await import('puppeteer-core');
  const profile = mkdtempSync(join(tmpdir(), 'blocktoe-chromium-'));
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-quic', `--user-data-dir=${profile}`,
                // The page keeps drawing while no window is in front.
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
  // Chromium's sandbox refuses to run as root, which containers often are.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push(...extra);
  const browser = await puppeteer.launch({executablePath: chromiumPath, headless: true, args});
  // Chromium may still be writing its profile as it goes; what is left is a temporary folder.
  process.on('exit', () => {
    try {
      rmSync(profile, {recursive: true, force: true});
    } catch {}
  });
  return browser;
}

// In the browser or in one of its contexts (which keeps nothing of another's).
export async function phonePage(browserOrContext) {
  const page = await browserOrContext.newPage();
  await page.emulate({viewport: phone, userAgent: await page.browser().userAgent()});
  return page;
}
