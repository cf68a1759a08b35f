// Scores the browser page with Lighthouse (mobile preset: a slow 4G network and a four times
// slower CPU, both simulated) as scripts/serve-page.mjs serves it, and prints each category's
// score with the metrics behind performance and what kept a category under 100. A measurement,
// not a test: the scores move with the machine. Lighthouse is a development dependency of this
// folder (npm ci installs it; scripts/test leaves it out):
//   node tests/web/lighthouse.mjs [RUNS]      RUNS runs (3 unless told), the median's report
// BLOCKTOE_LIGHTHOUSE_REPORT=FILE writes the median run's whole report as JSON.
import {writeFileSync} from 'node:fs';

import {missing, serve, chromiumPath} from './chromium.mjs';

const why = missing();
if (why) {
  console.log(`lighthouse skipped: ${why}`);
  process.exit(0);
}
let lighthouse, chromeLauncher;
try {
  ({default: lighthouse} = await import('lighthouse'));
  chromeLauncher = await import('chrome-launcher');
} catch {
  console.log('lighthouse skipped: it is not installed (cd tests/web && npm ci)');
  process.exit(0);
}

const runs = Number(process.argv[2] ?? 3);
const categories = ['performance', 'accessibility', 'best-practices', 'seo', 'pwa'];
const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
                 'cumulative-layout-shift', 'speed-index', 'interactive'];

const {server, address} = await serve();
const flags = ['--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
               '--no-first-run', '--disable-background-networking', '--disable-component-update'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const reports = [];
try {
  for (let k = 0; k < runs; ++k) {
    // A new browser a run: each run is a first visit, with nothing in its caches.
    const chrome = await chromeLauncher.launch({chromePath: chromiumPath, chromeFlags: flags,
                                                userDataDir: false, logLevel: 'silent'});
    try {
      const result = await lighthouse(address, {port: chrome.port, output: 'json', logLevel: 'error'});
      reports.push(result.lhr);
      const line = categories.map((c) => `${c} ${Math.round(result.lhr.categories[c].score * 100)}`);
      console.log(`run ${k + 1}: ${line.join(', ')}`);
    } finally {
      await chrome.kill();
    }
  }
} finally {
  server.kill();
}

const score = (lhr) => lhr.categories.performance.score;
const sorted = [...reports].sort((a, b) => score(a) - score(b));
const median = sorted[Math.floor(sorted.length / 2)];
const spread = (c) => {
  const v = reports.map((r) => Math.round(r.categories[c].score * 100));
  return `${Math.min(...v)}..${Math.max(...v)}`;
};
console.log(`median of ${reports.length} runs (by performance), spread in brackets:`);
for (const c of categories)
  console.log(`  ${c.padEnd(15)} ${String(Math.round(median.categories[c].score * 100)).padStart(3)}` +
              `  [${spread(c)}]`);
for (const m of metrics) console.log(`  ${m.padEnd(26)} ${median.audits[m].displayValue}`);
// What kept a category under full marks: its audits that did not pass.
for (const c of categories) {
  const failing = median.categories[c].auditRefs
                      .map((ref) => median.audits[ref.id])
                      .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative' &&
                                     a.scoreDisplayMode !== 'manual' && a.scoreDisplayMode !== 'notApplicable');
  for (const a of failing) console.log(`  ${c}: ${a.id} (${a.score}) ${a.displayValue ?? ''}`);
}
if (process.env.BLOCKTOE_LIGHTHOUSE_REPORT)
  writeFileSync(process.env.BLOCKTOE_LIGHTHOUSE_REPORT, JSON.stringify(median, null, 1));
