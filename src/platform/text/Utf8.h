#pragma once
#include <cstddef>
#include <string_view>

namespace vt {

// The length of the valid UTF-8 sequence that starts at text[i] (1 to 4 bytes), or 0 when the
// bytes there are not one: a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a code point beyond U+10FFFF.
std::size_t utf8Length(std::string_view text, std::size_t i);

}  // namespace vt
