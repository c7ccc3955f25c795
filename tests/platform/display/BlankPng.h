#pragma once
// PNG files of any size made in a moment, for the tests of pictures too large to decode: every
// pixel is transparent, so the rows are one run of zero bytes, written as deflate matches of 258
// bytes of 13 bits each (a 20000x20000 picture, 1.6 GB of pixels, is a file of 10 MB).
#include <array>
#include <cstdint>
#include <string>

namespace vt::test {

namespace blank_png {

inline std::uint32_t crc32(const std::string& bytes) {
  static const auto TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char byte : bytes) c = TABLE[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

inline std::string bigEndian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

inline std::string chunk(const std::string& type, const std::string& data) {
  return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

// Bits packed from the lowest up, as deflate reads them.
class Bits {
 public:
  void put(std::uint32_t value, int count) {
    _buffer |= std::uint64_t(value) << _count;
    _count += count;
    while (_count >= 8) {
      _bytes += char(_buffer & 0xFF);
      _buffer >>= 8;
      _count -= 8;
    }
  }
  // A Huffman code goes in from its highest bit.
  void code(std::uint32_t value, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((value >> i) & 1) << (length - 1 - i);
    put(reversed, length);
  }
  std::string done() {
    if (_count > 0) put(0, 8 - _count);
    return std::move(_bytes);
  }
  void reserve(std::size_t bytes) { _bytes.reserve(bytes); }

 private:
  std::string _bytes;
  std::uint64_t _buffer = 0;
  int _count = 0;
};

// A zlib stream of `count` zero bytes, in one block of deflate's fixed codes.
inline std::string zeros(std::uint64_t count) {
  Bits bits;
  bits.reserve(count / 258 * 13 / 8 + 64);
  bits.put(1, 1);  // the last block
  bits.put(1, 2);  // fixed codes
  const auto literalZero = [&] { bits.code(0x30, 8); };
  std::uint64_t left = count;
  if (left > 0) literalZero(), --left;
  // A copy of 258 bytes from one back: length code 285 (8 bits), then distance code 0 (5 bits).
  Bits copy;
  copy.code(0xC5, 8);
  copy.code(0, 5);
  const std::string packed = copy.done();
  const std::uint32_t copyBits = std::uint8_t(packed[0]) | (std::uint32_t(std::uint8_t(packed[1])) << 8);
  for (; left >= 258; left -= 258) bits.put(copyBits, 13);
  for (; left > 0; --left) literalZero();
  bits.code(0, 7);  // end of block
  // Adler-32 of zeros: the sum stays 1 and the running total counts the bytes.
  const std::uint32_t adler = static_cast<std::uint32_t>((count % 65521) << 16 | 1);
  return std::string("\x78\x01", 2) + bits.done() + bigEndian(adler);
}

}  // namespace blank_png

namespace blank_png {
inline std::string header(std::uint32_t width, std::uint32_t height, int colourType, int bitDepth) {
  return "\x89PNG\r\n\x1a\n" +
         chunk("IHDR", bigEndian(width) + bigEndian(height) + char(bitDepth) + char(colourType) + std::string(3, '\0'));
}
}  // namespace blank_png

// A PNG of that size whose pixels are all zero bytes. `colourType` and `bitDepth` go into the
// header as they are, so that a test can give one PNG does not have; the rows are as long as
// four bytes a pixel make them.
inline std::string blankPng(std::uint32_t width, std::uint32_t height, int colourType = 6, int bitDepth = 8) {
  using namespace blank_png;
  const std::uint64_t rowBytes = 1 + 4 * std::uint64_t(width);
  return header(width, height, colourType, bitDepth) + chunk("IDAT", zeros(rowBytes * height)) + chunk("IEND", "");
}

// The same header with no pixels after it, for sizes too large to write out.
inline std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height, int colourType = 6, int bitDepth = 8) {
  using namespace blank_png;
  return header(width, height, colourType, bitDepth) + chunk("IEND", "");
}

}  // namespace vt::test
