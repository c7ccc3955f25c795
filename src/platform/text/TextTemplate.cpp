/*
 * Fills numbered placeholders in one pass: substitute copies the text up to each opening brace and
 * asks placeholderIndex whether an index follows. The result is a separate string that is never
 * scanned again, which is why braces inside an argument have no effect.
 */
#include "platform/text/TextTemplate.h"

namespace vt {

namespace {

// The argument index written between the braces at text[open], or npos when it is no placeholder.
std::size_t placeholderIndex(std::string_view text, std::size_t open, std::size_t& close) {
  close = text.find('}', open + 1);
  if (close == std::string_view::npos) return std::string_view::npos;
  const std::string_view digits = text.substr(open + 1, close - open - 1);
  // Nine digits at most keep the index below 1000000000, so the multiplication in the loop cannot
  // overflow even a 32-bit size_t.
  if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return std::string_view::npos;
  std::size_t index = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::string_view::npos;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return index;
}

}  // namespace

std::string substitute(std::string_view text, const std::vector<std::string>& arguments) {
  std::string result;
  result.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('{', pos);
    if (open == std::string_view::npos) break;
    result.append(text, pos, open - pos);
    std::size_t close = 0;
    const std::size_t index = placeholderIndex(text, open, close);
    // npos is the largest size_t, so this one comparison turns away both a malformed placeholder
    // and an index without an argument.
    if (index < arguments.size()) {
      result += arguments[index];
      pos = close + 1;
    } else {
      // Only the brace itself is copied and the search goes on right behind it, so "{{0}" still
      // yields "{" followed by the first argument.
      result += '{';
      pos = open + 1;
    }
  }
  if (pos < text.size()) result.append(text, pos);
  return result;
}

}  // namespace vt
