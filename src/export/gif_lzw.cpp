// gif_lzw.cpp - the LZW encoder of GIF images: a clear code first, codes
// widening by a bit each time the dictionary's next code needs one (as a
// decoder widens them), a clear code when the dictionary is full at 12 bits,
// the end code last.
#include "export/gif_lzw.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kLastCode = 4095;  // the dictionary's size: codes are at most 12 bits
constexpr uint32_t kWidestCode = 12;

// Codes packed least significant bit first into bytes.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<uint8_t> &bytes) : bytes_(bytes) {}

  void put(uint32_t code, uint32_t width) {
    bits_ |= uint64_t{code} << held_;
    held_ += width;
    if (held_ >= 32) {
      const uint8_t word[4] = {static_cast<uint8_t>(bits_), static_cast<uint8_t>(bits_ >> 8),
                               static_cast<uint8_t>(bits_ >> 16), static_cast<uint8_t>(bits_ >> 24)};
      bytes_.insert(bytes_.end(), word, word + 4);
      bits_ >>= 32;
      held_ -= 32;
    }
  }

  void finish() {
    while (held_ > 0) {
      bytes_.push_back(static_cast<uint8_t>(bits_));
      bits_ >>= 8;
      held_ = held_ > 8 ? held_ - 8 : 0;
    }
  }

 private:
  std::vector<uint8_t> &bytes_;
  uint64_t bits_ = 0;
  uint32_t held_ = 0;
};

}  // namespace

GifLzw::GifLzw(int minCodeSize)
    : minCodeSize_(minCodeSize), extended_(static_cast<size_t>(kLastCode + 1) << minCodeSize, 0) {}

void GifLzw::compress(const uint8_t *indexes, size_t count, std::vector<uint8_t> &blocks) {
  const uint32_t shift = static_cast<uint32_t>(minCodeSize_), clear = 1u << shift, end = clear + 1,
                 firstWidth = shift + 1;
  uint32_t width = firstWidth, next = clear + 2;
  auto forget = [&] {
    for (uint32_t entry : made_) extended_[entry] = 0;
    made_.clear();
    width = firstWidth;
    next = clear + 2;
  };
  forget();
  bytes_.clear();
  CodeWriter out(bytes_);
  out.put(clear, width);
  if (count > 0) {
    uint32_t string = indexes[0];
    for (size_t i = 1; i < count; i++) {
      const uint32_t entry = string << shift | indexes[i];
      if (extended_[entry]) {
        string = extended_[entry];
        continue;
      }
      out.put(string, width);
      if (next < kLastCode) {
        extended_[entry] = static_cast<uint16_t>(next);
        made_.push_back(entry);
        if (next >= 1u << width) width++;
        next++;
      } else {
        out.put(clear, width);
        forget();
      }
      string = indexes[i];
    }
    out.put(string, width);
    // The decoder makes an entry for the code just read before it reads the
    // end code, and widens as that entry asks.
    if (next >= 1u << width && width < kWidestCode) width++;
  }
  out.put(end, width);
  out.finish();

  blocks.clear();
  blocks.reserve(bytes_.size() + bytes_.size() / 255 + 1);
  for (size_t at = 0; at < bytes_.size(); at += 255) {
    const size_t length = std::min<size_t>(255, bytes_.size() - at);
    blocks.push_back(static_cast<uint8_t>(length));
    blocks.insert(blocks.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(at + length));
  }
}
