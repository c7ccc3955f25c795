#pragma once
#include <optional>
#include <string>

namespace vt {

// Cuts file addresses into folder, file name, extension and language code. "Cutting at the query"
// means taking the part before the first "?".
class URLUtils {
 public:
  URLUtils() = delete;

  static std::string getFileFromURL(const std::string& url);
  // The folder with its trailing "/"; "" for a bare file name or for exactly "file://".
  static std::string getURLNoFile(const std::string& url);
  // The text after the last "." of the file name; the whole name when it has none.
  static std::string getFileExtension(const std::string& url);
  // "packs/lang_en.xml" gives "en"; none when the name before its first "." has no "_".
  static std::optional<std::string> getLanguageCodeFromURL(const std::string& url);
  // The folder above the file's folder: "a/b/c.xml" gives "a/", "b/c.xml" gives "", "c.xml" "../".
  static std::string upLevel(const std::string& url);
  // "http://host/" of an address; an address with its own scheme keeps it.
  static std::string getRootDomain(const std::string& url);
  static std::string getFileFromLocal(const std::string& path);
  static std::string getLocalNoFile(const std::string& path);
};

}  // namespace vt
