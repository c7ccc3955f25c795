#pragma once
#include <string>

namespace vt {

// The translation file the string table's settings were read from, for messages about a setting
// (an asset redirection that leads nowhere names the file that holds it); empty when none was read.
class SettingsSource {
 public:
  SettingsSource() = delete;

  static const std::string& file() { return _file; }
  static void setFile(std::string file) { _file = std::move(file); }

 private:
  static inline std::string _file;
};

}  // namespace vt
