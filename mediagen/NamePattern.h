#pragma once
#include <string_view>

namespace vt::media {

// A table pattern is a whole name, a prefix followed by '*', or '*' followed by a suffix.
inline bool matchesPattern(std::string_view pattern, std::string_view text) {
  if (pattern.ends_with('*')) return text.starts_with(pattern.substr(0, pattern.size() - 1));
  if (pattern.starts_with('*')) return text.ends_with(pattern.substr(1));
  return pattern == text;
}

}  // namespace vt::media
