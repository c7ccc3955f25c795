#pragma once
#include <string>
#include <string_view>

namespace vt {

// Conversions between the UTF-8 the game holds its texts in and the 16-bit units that text lengths
// and character tests count. Invalid UTF-8 bytes count as one unit each (U+FFFD).
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace vt
