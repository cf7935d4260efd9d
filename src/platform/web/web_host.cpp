// web_host.cpp - the calls into the page (Module.web, set up by
// web/page.js) and, for the program run under Node.js, into Node itself.
#include "platform/web/web_host.h"

#include <emscripten.h>
#include <cstdlib>

// clang-format off
EM_JS(void, web_show_image, (const uint8_t *rgba, int width, int height), {
  if (Module.web && Module.web.showImage)
    Module.web.showImage(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

// The C++ caller is suspended until the promise resolves, while the page's JavaScript goes on
// running. Its handlers can call the exported functions meanwhile, so a caller must look at shared
// state such as the key queue again afterwards. The page's wake call and the timer run the same
// function: whichever comes first clears web.wake, cancels the timer and resumes the program.
EM_ASYNC_JS(void, web_wait_for_event, (int timeoutMs), {
  const web = Module.web;
  if (!web) {  // no page: nothing will ever come, but time passes
    if (timeoutMs >= 0) await new Promise(resolve => setTimeout(resolve, timeoutMs));
    return;
  }
  if (web.waitingForKey) web.waitingForKey();
  await new Promise(resolve => {
    let timer = null;
    web.wake = () => { web.wake = null; if (timer !== null) clearTimeout(timer); resolve(); };
    if (timeoutMs >= 0) timer = setTimeout(web.wake, timeoutMs);
  });
});

EM_JS(int, web_has_page, (), { return Module.web && Module.web.showImage ? 1 : 0; });

EM_JS(double, web_now_ms, (), { return performance.now(); });

// The PNG bytes into a buffer made with malloc; its length in *length.
EM_JS(uint8_t *, web_encode_png, (const uint8_t *rgba, int width, int height, int *length), {
  const pixels = HEAPU8.slice(rgba, rgba + width * height * 4);
  let bytes;
  if (typeof document !== 'undefined') {  // the browser's own encoder
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    // pixels is a slice, a copy with a buffer of its own, so pixels.buffer holds just this
    // picture; a subarray's buffer would be the whole heap.
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels.buffer), width, height), 0, 0);
    // The data URL carries the file as base64 after its comma; atob gives one character per byte.
    const text = atob(canvas.toDataURL('image/png').split(',')[1]);
    bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  } else {  // Node.js: RGBA rows through zlib
    const zlib = require('zlib');
    // PNG puts a filter byte before each row, so a row 640 pixels wide takes 2561 bytes.
    const raw = Buffer.alloc((width * 4 + 1) * height);
    for (let y = 0; y < height; y++) {
      // Filter type 0: the row's bytes are stored unchanged.
      raw[y * (width * 4 + 1)] = 0;
      Buffer.from(pixels.buffer, y * width * 4, width * 4).copy(raw, y * (width * 4 + 1) + 1);
    }
    // The table for the CRC-32 that PNG uses, one entry per byte value; >>> 0 keeps entries
    // unsigned.
    const crcTable = [];
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      crcTable.push(c >>> 0);
    }
    const crc = data => {
      let c = 0xffffffff;
      for (const b of data) c = crcTable[(c ^ b) & 255] ^ (c >>> 8);
      return (c ^ 0xffffffff) >>> 0;
    };
    // A chunk is length, type, data and CRC, 12 bytes around the data. The length counts the data
    // alone, but the CRC covers the type too: for the 13-byte header it runs over bytes 4 to 20
    // and is stored at 21.
    const chunk = (type, data) => {
      const out = Buffer.alloc(12 + data.length);
      out.writeUInt32BE(data.length, 0);
      out.write(type, 4, 'latin1');
      data.copy(out, 8);
      out.writeUInt32BE(crc(out.subarray(4, 8 + data.length)), 8 + data.length);
      return out;
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    // Eight bits a channel, then colour type 6, RGBA; the three bytes left at zero mean deflate,
    // standard filtering and no interlacing.
    header[8] = 8;
    header[9] = 6;
    bytes = Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                           chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
  }
  const out = _malloc(bytes.length);
  if (!out) return 0;
  HEAPU8.set(bytes, out);
  HEAP32[length >> 2] = bytes.length;
  return out;
});
// clang-format on

int hostHasPage() { return web_has_page(); }

void hostShowImage(const uint8_t *rgba, int width, int height) { web_show_image(rgba, width, height); }

void hostWaitForEvent(int timeoutMs) { web_wait_for_event(timeoutMs); }

// A negative time would become a huge unsigned one, so it counts as 0, which still yields to the
// browser.
void hostSleep(int ms) { emscripten_sleep(static_cast<unsigned>(ms < 0 ? 0 : ms)); }

double hostNowMs() { return web_now_ms(); }

// The encoder's buffer belongs to this function, which copies it into *png and frees it; on
// failure *png is left as it was.
int hostEncodePng(const uint8_t *rgba, int width, int height, std::string *png) {
  int length = 0;
  uint8_t *bytes = web_encode_png(rgba, width, height, &length);
  if (!bytes) return 0;
  png->assign(reinterpret_cast<const char *>(bytes), static_cast<size_t>(length));
  std::free(bytes);
  return 1;
}
