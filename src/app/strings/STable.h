#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vt {

// The string table: the translation of every source text, filled once at start-up from the
// translation file, and the settings held in the same file (upper-case keys such as
// "REQUIRED_FONT", and asset redirections). A text without a translation shows as itself.
class STable {
 public:
  using ExternalLookUp = std::function<std::string(const std::string& name)>;

  STable() = delete;

  // The text to show for a source text.
  static std::string translate(const std::string& key);
  // A setting's value; none when the entry is missing, empty or equal to its own key.
  static std::optional<std::string> getSetting(const std::string& key);
  static void addTranslation(const std::string& key, const std::string& content);
  static std::vector<std::string> getInternalKeylist();
  // Installs a lookup that replaces the table; it is asked with the key in XML-name form.
  static void setExternalLookUp(ExternalLookUp lookUp) { _externalLookUp = std::move(lookUp); }

 private:
  static std::string makeValidXMLName(const std::string& key);

  static std::map<std::string, std::string>& table();
  static inline ExternalLookUp _externalLookUp;
};

}  // namespace vt
