#!/usr/bin/env node
// Measures how well every label of the game's pictures stands out from what is behind it, on the
// pictures themselves: for each label the game listed with "print texts" after a screenshot, the
// pixels of the label's own colour inside the rectangle of its letters are its strokes (less any
// patch of that colour that reaches the rectangle's edge, which is ground), and the pixels two
// and three steps away from them are what the eye sees around the strokes (a rim, a plate, a
// button, the scenery). The label's contrast is the WCAG ratio between its colour and those pixels, taken
// at the tenth percentile: nine tenths of what surrounds the letters stand out at least as much.
// Normal labels need 4.5:1, titles (96 reference pixels and up) 3:1.
//
//   node scripts/contrast.mjs RUN_FOLDER...      the gallery's runs (build/gallery/runs/*): their
//                                                captions, stdout and pictures; writes a table
//                                                per picture on standard output
//   node scripts/contrast.mjs --check RUN_FOLDER...   the same; exits with 1 if a label fails
import {readFileSync, existsSync} from 'node:fs';
import {join} from 'node:path';
import {PNG} from '../tests/web/png.mjs';

export const kNormalNeed = 4.5;
export const kLargeNeed = 3;
export const kLargeSize = 96;  // reference pixels: the screens' titles
// A pixel this close to the label's colour in every channel (of 255) is part of its letters; so
// is one nearer to it than kSoftEdge of the way to the ground's typical colour, which takes in
// the soft edges of small letters whose thin strokes never reach their full colour.
const kInkTolerance = 26;
const kSoftEdge = 0.4;
// Letters covering more of their own box than this are not letters any more: the background
// around them has the label's own colour.
const kMostInk = 0.6;
const kFewestInk = 6;  // pixels: fewer, and the label is hidden under something else
const kPercentile = 0.1;

const linear = (c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
export const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
export const ratio = (a, b) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);

// How many steps (with the diagonals) each pixel is from the nearest of `mask`: 0 on it, up to
// `most`, 255 beyond.
function stepsFrom(mask, w, h, most) {
  const steps = new Uint8Array(w * h).fill(255);
  let front = [];
  for (let k = 0; k < w * h; ++k)
    if (mask[k]) {
      steps[k] = 0;
      front.push(k);
    }
  for (let step = 1; step <= most && front.length; ++step) {
    const next = [];
    for (const at of front) {
      const x = at % w, y = (at - x) / w;
      for (let dy = -1; dy <= 1; ++dy)
        for (let dx = -1; dx <= 1; ++dx) {
          const nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || steps[ny * w + nx] !== 255) continue;
          steps[ny * w + nx] = step;
          next.push(ny * w + nx);
        }
    }
    front = next;
  }
  return steps;
}

// One label on one picture: {contrast, need, ink} or {skipped: why}.
export function measure(picture, label) {
  const {width, height, data: rows} = picture;
  const [r, g, b, opacity] = label.color;
  // What a panel or its dimming covers is out of play until the panel closes.
  if (label.covered) return {skipped: 'under a panel'};
  if (opacity < 0.99) return {skipped: `see-through (${Math.round(opacity * 100)} %)`};
  const need = label.size >= kLargeSize ? kLargeNeed : kNormalNeed;
  const colour = [r * 255, g * 255, b * 255];
  const x0 = Math.max(0, Math.floor(label.rect[0])), y0 = Math.max(0, Math.floor(label.rect[1]));
  const x1 = Math.min(width, Math.ceil(label.rect[0] + label.rect[2]));
  const y1 = Math.min(height, Math.ceil(label.rect[1] + label.rect[3]));
  if (x1 - x0 < 2 || y1 - y0 < 2) return {skipped: 'off the screen'};
  // Letters, and how far each pixel of the box (and three pixels round it) is from them.
  const pad = 5, w = x1 - x0 + 2 * pad, h = y1 - y0 + 2 * pad;
  const far = new Uint8Array(w * h).fill(255);
  const apart = (at, c) => Math.max(Math.abs(rows[at] - c[0]), Math.abs(rows[at + 1] - c[1]),
                                    Math.abs(rows[at + 2] - c[2]));
  // The ground's typical colour: the middle of each channel over what is plainly not letter.
  const channels = [[], [], []];
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x) {
      const at = (y * width + x) * 4;
      if (apart(at, colour) > kInkTolerance)
        for (let c = 0; c < 3; ++c) channels[c].push(rows[at + c]);
    }
  const middle = channels.map((v) => v.sort((a, b) => a - b)[v.length >> 1] ?? 0);
  const tolerance = Math.max(kInkTolerance, kSoftEdge * Math.max(
      ...[0, 1, 2].map((c) => Math.abs(middle[c] - colour[c]))));
  let ink = 0;
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x) {
      const at = (y * width + x) * 4;
      const close = apart(at, colour) <= tolerance;
      if (close) {
        far[(y - y0 + pad) * w + (x - x0 + pad)] = 0;
        ++ink;
      }
    }
  const share = ink / ((x1 - x0) * (y1 - y0));
  if (ink < kFewestInk) return {skipped: 'hidden'};
  if (share > kMostInk) return {contrast: 1, need, ink: share};
  // The box holds the letters with a margin, so a patch of their colour reaching its edge is
  // the ground (snow beyond a rim, a cloud), not a letter: it is no ink, and where it comes near
  // the letters it is what stands behind them.
  const queue = [];
  for (let y = pad; y < h - pad; ++y)
    for (let x = pad; x < w - pad; ++x) {
      const edge = x === pad || y === pad || x === w - pad - 1 || y === h - pad - 1;
      if (edge && far[y * w + x] === 0) {
        far[y * w + x] = 255;
        queue.push(y * w + x);
      }
    }
  let ground = 0;
  while (queue.length) {
    const at = queue.pop();
    ++ground;
    const x = at % w, y = (at - x) / w;
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
      const next = (y + dy) * w + x + dx;
      if (far[next] === 0) {
        far[next] = 255;
        queue.push(next);
      }
    }
  }
  if (ink - ground < kFewestInk) return {contrast: 1, need, ink: share};
  // Gaps between strokes narrower than the letters' soft edges are letter, not ground: at a
  // small size the edges of neighbouring strokes fill them. Closing the strokes (out two steps,
  // then back in two) fills such gaps before looking around them.
  const strokes = far.map((v) => (v === 0 ? 1 : 0));
  const spread = stepsFrom(strokes, w, h, 2).map((v) => (v <= 2 ? 0 : 1));
  const closed = stepsFrom(spread, w, h, 2).map((v) => (v === 255 ? 1 : 0));
  far.set(stepsFrom(closed, w, h, 3));
  const text = luminance([r, g, b]);
  const around = [];
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      if (far[y * w + x] < 2 || far[y * w + x] > 3) continue;
      const px = x + x0 - pad, py = y + y0 - pad;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      const at = (py * width + px) * 4;
      around.push(ratio(text, luminance([rows[at] / 255, rows[at + 1] / 255, rows[at + 2] / 255])));
    }
  if (around.length === 0) return {skipped: 'hidden'};
  around.sort((a, b) => a - b);
  const contrast = around[Math.floor(around.length * kPercentile)];
  return {contrast, need, ink: share};
}

// The pictures of one gallery run, each with the labels listed after it.
export function shotsOf(folder) {
  const captions = readFileSync(join(folder, 'captions'), 'utf8').trim().split('\n');
  const lists = readFileSync(join(folder, 'stdout'), 'utf8')
                    .split('\n')
                    .filter((l) => l.startsWith('# texts '))
                    .map((l) => JSON.parse(l.slice('# texts '.length)));
  if (lists.length !== captions.length)
    throw new Error(`${folder}: ${captions.length} pictures but ${lists.length} lists of labels`);
  const pictures = join(folder, '..', '..');
  return captions.map((line, k) => {
    const [file, caption] = line.split('\t');
    return {file, caption, png: join(pictures, file + '.png'), labels: lists[k]};
  });
}

function main(args) {
  const check = args[0] === '--check';
  const folders = check ? args.slice(1) : args;
  if (folders.length === 0) {
    console.error('usage: node scripts/contrast.mjs [--check] RUN_FOLDER...');
    return 2;
  }
  let failed = 0, measured = 0;
  for (const folder of folders) {
    if (!existsSync(join(folder, 'captions'))) continue;
    for (const shot of shotsOf(folder)) {
      const picture = PNG.read(readFileSync(shot.png));
      const rows = shot.labels.map((label) => ({label, ...measure(picture, label)}));
      const judged = rows.filter((r) => r.contrast !== undefined);
      const low = judged.reduce((m, r) => Math.min(m, r.contrast / r.need), Infinity);
      console.log(`\n### ${shot.file}: ${shot.caption}`);
      console.log(`lowest ${judged.length ? low.toFixed(2) : '-'} of what is needed, ` +
                  `${judged.length} labels measured\n`);
      console.log('| label | text | contrast | needs | |');
      console.log('|---|---|---|---|---|');
      for (const r of rows) {
        const text = r.label.text.replace(/\n/g, ' ').replace(/\|/g, '/').slice(0, 40);
        if (r.skipped) {
          console.log(`| ${r.label.name} | ${text} | ${r.skipped} | | |`);
          continue;
        }
        const ok = r.contrast >= r.need;
        ++measured;
        if (!ok) ++failed;
        console.log(`| ${r.label.name} | ${text} | ${r.contrast.toFixed(2)} | ${r.need} | ` +
                    `${ok ? 'ok' : 'LOW'} |`);
      }
    }
  }
  console.log(`\ncontrast: ${measured} labels measured, ${failed} below what they need`);
  return check && failed > 0 ? 1 : 0;
}

if (import.meta.url === `file://${process.argv[1]}`) process.exitCode = main(process.argv.slice(2));
