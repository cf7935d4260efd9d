// graphics_kitty.cpp - the picture for terminals that speak the kitty
// graphics protocol: the PNG picture in base64, sent in chunks and scaled by
// the terminal over the picture's cells.
// Escape sequences: ESC _ G <keys> ; <base64> ESC \ (transmit and place),
// ESC _ G a=d ... ESC \ (delete).
#include "platform/graphics/graphics_kitty.h"

#include <cstdio>
#include <string>

namespace {
constexpr size_t KITTY_CHUNK = 4096;  // base64 characters per command
}  // namespace

std::string base64Encode(const std::string &bytes) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t k = 0;
  for (; k + 2 < bytes.size(); k += 3) {
    unsigned v = static_cast<unsigned char>(bytes[k]) << 16 | static_cast<unsigned char>(bytes[k + 1]) << 8 |
                 static_cast<unsigned char>(bytes[k + 2]);
    out += digits[v >> 18], out += digits[v >> 12 & 63], out += digits[v >> 6 & 63], out += digits[v & 63];
  }
  size_t rest = bytes.size() - k;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[k]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[k + 1]) << 8;
    out += digits[v >> 18], out += digits[v >> 12 & 63];
    out += rest == 2 ? digits[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

// The picture is image 1, placement 1, so each new frame replaces the last;
// q=2 keeps the terminal from answering, C=1 leaves the cursor where it is.
std::string kittyImageCommands(const std::string &png, int cols, int rows) {
  std::string payload = base64Encode(png);
  std::string out;
  out.reserve(payload.size() + payload.size() / KITTY_CHUNK * 16 + 80);
  size_t start = 0;
  do {
    size_t length = std::min(KITTY_CHUNK, payload.size() - start);
    int more = start + length < payload.size();
    char keys[96];
    if (start == 0)
      std::snprintf(keys, sizeof keys, "\x1b_Ga=T,f=100,i=1,p=1,q=2,C=1,c=%d,r=%d,m=%d;", cols, rows, more);
    else
      std::snprintf(keys, sizeof keys, "\x1b_Gm=%d;", more);
    out += keys;
    out.append(payload, start, length);
    out += "\x1b\\";
    start += length;
  } while (start < payload.size());
  return out;
}

const char *kittyDeleteCommand() { return "\x1b_Ga=d,d=I,i=1,q=2\x1b\\"; }
