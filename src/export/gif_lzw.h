// gif_lzw.h - GIF's variable-width LZW compression of one frame's palette
// indexes, the code stream cut into the sub-blocks an image carries. The
// dictionary is a table indexed by code and next index, so extending a
// string is one load, where a hashed dictionary costs a search.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class GifLzw {
 public:
  // For indexes below 1 << minCodeSize, which is 2..8 (the byte a GIF image
  // starts its data with).
  explicit GifLzw(int minCodeSize);

  // The compressed indexes as sub-blocks, each a length byte (1..255) and
  // that many bytes, without the empty block that ends them.
  void compress(const uint8_t *indexes, size_t count, std::vector<uint8_t> &blocks);

 private:
  int minCodeSize_;
  std::vector<uint16_t> extended_;  // [code << minCodeSize | index]: that string's code, 0 when not yet made
  std::vector<uint32_t> made_;      // the entries of extended_ set since the dictionary was last cleared
  std::vector<uint8_t> bytes_;      // the code stream before it is cut into blocks
};
