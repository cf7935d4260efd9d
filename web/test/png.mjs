// png.mjs - the pixels of a PNG file as red, green, blue, alpha bytes, for
// comparing pictures whatever encoder wrote them: 8-bit greyscale, RGB,
// palette and RGBA images without interlacing (what the program's encoders
// and the browser's write).
import { inflateSync } from 'node:zlib';

export function decodePng(bytes) {
  const data = Buffer.from(bytes);
  if (data.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let at = 8, width, height, depth, type, palette = null, alpha = null;
  const idat = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at), kind = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      [width, height, depth, type] = [body.readUInt32BE(0), body.readUInt32BE(4), body[8], body[9]];
      if (body[12] !== 0) throw new Error('interlaced PNG');
    } else if (kind === 'PLTE') palette = body;
    else if (kind === 'tRNS') alpha = body;
    else if (kind === 'IDAT') idat.push(body);
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  const bitsPerPixel = channels * depth, stride = Math.ceil(width * bitsPerPixel / 8), step = Math.max(1, bitsPerPixel / 8);
  const raw = inflateSync(Buffer.concat(idat));
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= step ? rows[y * stride + x - step] : 0, b = y ? rows[(y - 1) * stride + x] : 0;
      const c = x >= step && y ? rows[(y - 1) * stride + x - step] : 0;
      const paeth = () => {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      };
      const add = [0, a, b, (a + b) >> 1, paeth()][filter];
      rows[y * stride + x] = (line[x] + add) & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++) {
      const o = (y * width + x) * 4, row = y * stride;
      let sample = i => rows[row + x * channels + i];
      if (depth < 8) {
        const bit = x * depth;
        sample = () => (rows[row + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
      }
      if (type === 3) {
        const index = sample(0);
        rgba.set([palette[index * 3], palette[index * 3 + 1], palette[index * 3 + 2],
                  alpha && index < alpha.length ? alpha[index] : 255], o);
      } else if (type === 0 || type === 4) {
        rgba.set([sample(0), sample(0), sample(0), type === 4 ? sample(1) : 255], o);
      } else {
        rgba.set([sample(0), sample(1), sample(2), type === 6 ? sample(3) : 255], o);
      }
    }
  return { width, height, rgba };
}
