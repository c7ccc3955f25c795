/*
 * Checks one UTF-8 sequence by its lead byte, its continuation bytes and finally the decoded code
 * point, so a caller can step through text by the returned length, handling 0 itself.
 */
#include "platform/text/Utf8.h"

namespace vt {

std::size_t utf8Length(std::string_view text, std::size_t i) {
  if (i >= text.size()) return 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned minimum = 0;
  unsigned code = 0;
  // 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards only code points that are too
  // large, so neither is accepted as a lead byte.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F, minimum = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F, minimum = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07, minimum = 0x10000;
  else return 0;
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // The bytes E0 80 80 pass the loop but decode to 0, below the minimum of 0x800, and ED A0 80
  // decodes to the surrogate 0xD800; both give 0.
  return (code < minimum || code > 0x10FFFF || surrogate) ? 0 : length;
}

}  // namespace vt
