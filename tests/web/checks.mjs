// What every browser test of the page does around its cases: it skips where the page cannot run
// here (a failure on CI, which must run them), prints a line for each check, and ends with
// "N passed, N failed" and a status to match.
import {missing} from './chromium.mjs';

export function skipUnlessReady(test) {
  const why = missing();
  if (!why) return;
  console.log(`${test} skipped: ${why}`);
  process.exit(process.env.CI ? 1 : 0);
}

const results = [];
export const check = (name, ok, detail = '') => {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
};

export function finish() {
  const failed = results.filter((r) => !r).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}
