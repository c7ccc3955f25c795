#pragma once
#include <string>
#include <string_view>

namespace vt {

// A JSON string literal of the text, quotes included: quotes, backslashes and control characters
// are escaped, UTF-8 passes through, and bytes that are not UTF-8 become U+FFFD, so the result is
// always valid JSON whatever the text held.
std::string jsonQuoted(std::string_view text);

}  // namespace vt
