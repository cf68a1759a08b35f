// The contrast measure of scripts/contrast.mjs on small made-up pictures whose answer is known:
// a label's letters on a plain ground, letters in a rim over a ground of their own colour, a
// ground that floods the letters' colour, and labels the measure must leave out.
import {measure, luminance, ratio} from '../../scripts/contrast.mjs';

const W = 60, H = 30;
// A picture of `ground` with a bar of letters (rows 10 to 19, columns 10 to 49, every other pair
// of columns) in `ink`, each stroke inside a three-pixel `rim` when one is given: the measure
// looks two and three pixels out from the strokes.
function picture(ground, ink, rim) {
  const data = Buffer.alloc(W * H * 4);
  const put = (x, y, c) => {
    const at = (y * W + x) * 4;
    [data[at], data[at + 1], data[at + 2], data[at + 3]] = [...c, 255];
  };
  for (let y = 0; y < H; ++y)
    for (let x = 0; x < W; ++x) put(x, y, ground);
  const stroke = (x, y) => y >= 10 && y < 20 && x >= 10 && x < 50 && (x >> 1) % 3 === 0;
  for (let y = 0; y < H; ++y)
    for (let x = 0; x < W; ++x) {
      if (stroke(x, y)) put(x, y, ink);
      else if (rim) {
        let near = false;
        for (let dy = -3; dy <= 3; ++dy)
          for (let dx = -3; dx <= 3; ++dx) near = near || stroke(x + dx, y + dy);
        if (near) put(x, y, rim);
      }
    }
  return {width: W, height: H, data};
}

const white = [255, 255, 255], black = [0, 0, 0], navy = [15, 20, 41], orange = [242, 140, 51];
const label = (over) => ({name: 'L', text: 'T', rect: [8, 8, 44, 14], color: [1, 1, 1, 1],
                          size: 48, covered: false, ...over});
const toUnit = (c) => c.map((v) => v / 255);

const cases = [
  {what: 'white on black', pic: picture(black, white), label: label(), contrast: 21},
  {what: 'white on orange', pic: picture(orange, white), label: label(),
   contrast: ratio(1, luminance(toUnit(orange)))},
  {what: 'a rim decides, not the white ground beyond it', pic: picture(white, white, navy),
   label: label(), contrast: ratio(1, luminance(toUnit(navy)))},
  {what: 'a ground of the letters\' colour floods them', pic: picture(white, white),
   label: label(), contrast: 1},
  {what: 'a title needs 3:1', pic: picture(orange, white), label: label({size: 120}), need: 3},
  {what: 'letters that are not there are hidden', pic: picture(black, black),
   label: label({color: [1, 1, 1, 1]}), skipped: 'hidden'},
  {what: 'a covered label is left out', pic: picture(black, white),
   label: label({covered: true}), skipped: 'under a panel'},
  {what: 'a see-through label is left out', pic: picture(black, white),
   label: label({color: [1, 1, 1, 0.07]}), skipped: 'see-through (7 %)'},
];

let failed = 0;
for (const c of cases) {
  const got = measure(c.pic, c.label);
  const problems = [];
  if (c.skipped !== undefined && got.skipped !== c.skipped)
    problems.push(`skipped ${JSON.stringify(got.skipped)}, expected ${JSON.stringify(c.skipped)}`);
  if (c.contrast !== undefined && !(Math.abs(got.contrast - c.contrast) < 0.01))
    problems.push(`contrast ${got.contrast}, expected ${c.contrast.toFixed(2)}`);
  if (c.need !== undefined && got.need !== c.need) problems.push(`needs ${got.need}, expected ${c.need}`);
  if (problems.length) ++failed;
  console.log(`${problems.length ? 'FAIL' : 'ok  '} ${c.what}${problems.length ? ': ' + problems.join('; ') : ''}`);
}
process.exitCode = failed ? 1 : 0;
