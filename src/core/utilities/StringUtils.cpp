/*
 * Trims, searches, counts, shortens and parses text that may be absent. Absent text gives an empty
 * string, 0, false or NaN, depending on the result type, so callers need no check of their own.
 * Characters are handled one byte at a time, with the C library deciding what is a space, letter
 * or digit.
 */
#include "core/utilities/StringUtils.h"

#include <cctype>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string_view>

namespace vt {

namespace {

// The cast matters: the C character functions are undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

}  // namespace

std::string StringUtils::trimLeft(const Text& text) {
  if (!text) return {};
  std::size_t start = 0;
  while (start < text->size() && isSpace((*text)[start])) ++start;
  // For text of only whitespace `start` equals the size, which substr accepts and answers with "".
  return text->substr(start);
}

std::string StringUtils::trimRight(const Text& text) {
  if (!text) return {};
  std::size_t end = text->size();
  while (end > 0 && isSpace((*text)[end - 1])) --end;
  return text->substr(0, end);
}

std::string StringUtils::trim(const Text& text) { return trimLeft(trimRight(text)); }

std::string StringUtils::removeExtraWhitespace(const Text& text) {
  std::string result;
  bool inSpace = false;
  for (char c : trim(text)) {
    if (isSpace(c)) {
      inSpace = true;
      continue;
    }
    // The blank is written only once another visible character follows, so a run of any length
    // becomes a single one.
    if (inSpace) result += ' ';
    inSpace = false;
    result += c;
  }
  return result;
}

std::string StringUtils::swapCase(const Text& text) {
  if (!text) return {};
  std::string result = *text;
  for (char& c : result) {
    // Leading punctuation is skipped: "-abc" gives "-Abc". A digit or underscore also ends the
    // search, so "1ab" stays as it is.
    if (!isWord(c)) continue;
    const auto u = static_cast<unsigned char>(c);
    c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
    break;
  }
  return result;
}

std::string StringUtils::capitalizeFirstLetter(const Text& text) {
  if (!text || text->empty()) return text.value_or("");
  std::string result = *text;
  result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

std::size_t StringUtils::wordCount(const Text& text) {
  if (!text) return 0;
  std::size_t count = 0;
  bool inWord = false;
  for (char c : *text) {
    // Counts the starts of runs of word characters, so "don't stop" gives 3: "don", "t" and
    // "stop".
    if (isWord(c) && !inWord) ++count;
    inWord = isWord(c);
  }
  return count;
}

std::size_t StringUtils::countOf(const Text& text, const std::string& search, bool caseSensitive) {
  if (!text || search.empty()) return 0;
  std::string pattern;
  for (char c : search) {
    // "a.b" becomes a pattern with an escaped dot and matches only a real one, while "^", "$" and
    // "|" keep their pattern meaning.
    if (std::string_view("][{}()*+?.\\").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  try {
    auto flags = std::regex::ECMAScript;
    if (!caseSensitive) flags |= std::regex::icase;
    const std::regex expression(pattern, flags);
    std::size_t count = 0;
    // A pattern such as "^" matches without taking a character; such empty matches are not
    // counted.
    for (auto it = std::sregex_iterator(text->begin(), text->end(), expression); it != std::sregex_iterator(); ++it)
      if (it->length() > 0) ++count;
    return count;
  } catch (const std::regex_error&) {
    return 0;
  }
}

std::string StringUtils::truncate(const Text& text, std::size_t length, const std::string& ending) {
  if (!text) return {};
  // A length shorter than the ending leaves room for the ending alone.
  const std::size_t cut = length > ending.size() ? length - ending.size() : 0;
  // The limit is `cut`, not `length`: with length 10 and "..." a text of 8 characters is already
  // shortened. This check also keeps the index `cut` below within the text.
  if (text->size() <= cut) return *text;
  std::string result = text->substr(0, cut);
  // A whitespace character at the cut means that the last word is complete. Otherwise the broken
  // word is dropped: "hello brave world" with length 12 is cut to "hello bra", then gives
  // "hello...". A single word longer than the cut leaves only the ending.
  if (!isSpace((*text)[cut])) {
    std::size_t end = result.size();
    if (end > 0 && isWord(result[end - 1])) {
      while (end > 0 && isWord(result[end - 1])) --end;
    } else {
      while (end > 0 && isSpace(result[end - 1])) --end;
    }
    result.resize(end);
  }
  return trimRight(result) + ending;
}

bool StringUtils::beginsWith(const Text& text, const std::string& prefix) {
  return text && text->compare(0, prefix.size(), prefix) == 0 && text->size() >= prefix.size();
}

bool StringUtils::endsWith(const Text& text, const std::string& ending) {
  // The size test must come first, since the unsigned subtraction would wrap for an ending longer
  // than the text.
  return text && text->size() >= ending.size() && text->compare(text->size() - ending.size(), ending.size(), ending) == 0;
}

bool StringUtils::contains(const Text& text, const std::string& search) {
  // An empty `search` is found in any present text, even an empty one.
  return text && text->find(search) != std::string::npos;
}

std::string StringUtils::stripTags(const Text& text) {
  if (!text) return {};
  // Needs at least one character between the brackets, so "<>" stays. A tag may run over line
  // breaks. Being static, the pattern is compiled once.
  static const std::regex tag("<\\/?[^>]+>", std::regex::icase);
  return std::regex_replace(*text, tag, "");
}

bool StringUtils::isNumeric(const Text& text) {
  if (!text) return false;
  // The whole text must match: ".5" and "-2e3" pass, but "5.", " 5" and "" don't.
  static const std::regex number("[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?");
  return std::regex_match(*text, number);
}

double StringUtils::toNumber(const Text& text) {
  // strtod never throws: a number too large reads as infinity and one too small as 0.
  return isNumeric(text) ? std::strtod(text->c_str(), nullptr) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace vt
