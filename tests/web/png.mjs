// Reads the PNG screenshots Chromium takes (8 bits a channel, RGB or RGBA, not interlaced) into
// RGBA rows, so the tests can look at pixels with nothing but node.
import {inflateSync} from 'node:zlib';

const paeth = (a, b, c) => {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
};

export const PNG = {
  read(buffer) {
    let width = 0, height = 0, channels = 0;
    const data = [];
    for (let at = 8; at < buffer.length;) {
      const length = buffer.readUInt32BE(at);
      const kind = buffer.toString('latin1', at + 4, at + 8);
      const body = buffer.subarray(at + 8, at + 8 + length);
      if (kind === 'IHDR') {
        width = body.readUInt32BE(0);
        height = body.readUInt32BE(4);
        const [depth, colour, , , interlace] = body.subarray(8, 13);
        channels = {2: 3, 6: 4}[colour];
        if (depth !== 8 || !channels || interlace) throw new Error('an unexpected kind of PNG');
      } else if (kind === 'IDAT') {
        data.push(body);
      }
      at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
      const filter = raw[y * (stride + 1)];
      const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
      for (let x = 0; x < stride; ++x) {
        const a = x >= channels ? rows[y * stride + x - channels] : 0;
        const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
        const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
        const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
        rows[y * stride + x] = (line[x] + predictor) & 255;
      }
    }
    const rgba = Buffer.alloc(width * height * 4, 255);
    for (let k = 0; k < width * height; ++k)
      for (let ch = 0; ch < channels; ++ch) rgba[k * 4 + ch] = rows[k * channels + ch];
    return {width, height, data: rgba};
  },
};
