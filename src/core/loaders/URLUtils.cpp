/*
 * Works on addresses purely as text, with no file or network access. The query is cut off first,
 * then the rest is split at a separator and the wanted pieces are picked or joined again. The URL
 * methods split at "/", the local ones at a backslash.
 */
#include "core/loaders/URLUtils.h"

#include <vector>

namespace vt {

namespace {

// Without a "?" find gives npos, and substr then keeps the whole text.
std::string cutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// Empty pieces are kept, so "a//b" gives "a", "", "b" and "" gives one empty piece. The result is
// therefore never empty, which lets callers use back() unchecked.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    pieces.push_back(text.substr(start, at - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

// Every piece but the last `drop`, each followed by the separator.
std::string joinLeading(const std::vector<std::string>& pieces, std::size_t drop, char separator) {
  std::string text;
  // Adding `drop` to the index, not subtracting it from the size, avoids unsigned wrap-around when
  // there are fewer pieces than `drop`.
  for (std::size_t i = 0; i + drop < pieces.size(); ++i) text += pieces[i] + separator;
  return text;
}

}  // namespace

std::string URLUtils::getFileFromURL(const std::string& url) { return split(cutQuery(url), '/').back(); }

std::string URLUtils::getURLNoFile(const std::string& url) {
  const std::string folder = joinLeading(split(cutQuery(url), '/'), 1, '/');
  return folder == "file://" ? "" : folder;
}

std::string URLUtils::getFileExtension(const std::string& url) { return split(getFileFromURL(url), '.').back(); }

std::optional<std::string> URLUtils::getLanguageCodeFromURL(const std::string& url) {
  const std::string file = getFileFromURL(url);
  // "lang_en.v2.xml" is cut at its first "." to "lang_en", then gives "en".
  const auto pieces = split(file.substr(0, file.find('.')), '_');
  if (pieces.size() < 2) return std::nullopt;
  return pieces.back();
}

std::string URLUtils::upLevel(const std::string& url) {
  const auto pieces = split(cutQuery(url), '/');
  // A file directly in the current folder has the parent folder above it; a file one folder down
  // has the current folder ("") above it.
  if (pieces.size() < 2) return "../";
  const std::string folder = joinLeading(pieces, 2, '/');
  return folder == "file://" ? "" : folder;
}

std::string URLUtils::getRootDomain(const std::string& url) {
  std::string text = cutQuery(url);
  if (text.find("://") == std::string::npos) text = "http://" + text;
  const std::size_t slash = text.find('/', text.find("://") + 3);
  return slash == std::string::npos ? "" : text.substr(0, slash + 1);
}

std::string URLUtils::getFileFromLocal(const std::string& path) { return split(cutQuery(path), '\\').back(); }

std::string URLUtils::getLocalNoFile(const std::string& path) {
  return joinLeading(split(cutQuery(path), '\\'), 1, '\\');
}

}  // namespace vt
