#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace vt {

// Text helpers of the kit. An absent text (std::nullopt) is accepted wherever the original API
// took a null string. Whitespace is blank, tab, new line and the other ASCII space characters.
class StringUtils {
 public:
  using Text = std::optional<std::string>;
  StringUtils() = delete;

  static bool isNull(const Text& text) { return !text || text->empty(); }
  static bool isEmpty(const Text& text) { return isNull(text); }
  // True only for exactly "true".
  static bool stringToBoolean(const Text& text) { return text && *text == "true"; }
  static bool hasText(const Text& text) { return !removeExtraWhitespace(text).empty(); }
  static std::string trim(const Text& text);
  static std::string trimLeft(const Text& text);
  static std::string trimRight(const Text& text);
  // Trims, then turns every run of whitespace into one blank.
  static std::string removeExtraWhitespace(const Text& text);
  // Swaps the case of the first word character (letter, digit or underscore).
  static std::string swapCase(const Text& text);
  static std::string capitalizeFirstLetter(const Text& text);
  static std::size_t wordCount(const Text& text);
  // Non-overlapping matches of `search` read as a pattern in which ][{}()*+?. and backslash are
  // literal; the other pattern characters keep their meaning. A pattern that does not compile
  // counts 0.
  static std::size_t countOf(const Text& text, const std::string& search, bool caseSensitive = true);
  // Cuts a text longer than `length` - ending length at a word end and appends the ending.
  static std::string truncate(const Text& text, std::size_t length, const std::string& ending = "...");
  static bool beginsWith(const Text& text, const std::string& prefix);
  // True when the text ends with `ending`; an ending longer than the text never matches.
  static bool endsWith(const Text& text, const std::string& ending);
  static bool contains(const Text& text, const std::string& search);
  static std::string stripTags(const Text& text);
  static bool isNumeric(const Text& text);
  // The number a numeric text (isNumeric) stands for; beyond the range of reals it is an infinity
  // or 0, as the digits lean. Any other text gives NaN. Never throws.
  static double toNumber(const Text& text);
};

}  // namespace vt
