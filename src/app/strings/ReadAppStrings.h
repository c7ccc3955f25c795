#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/strings/IReadAppStrings.h"

namespace vt {

// Reads the translation file into the string table. The file is read on a later tick, never inside
// loadXMLFile, and every outcome ends in exactly one event: "App strings loaded" once the entries
// are in, "App strings IO error" when the file cannot be read or is not well-formed XML (the table
// then stays as it was). A file the system refuses to let the game read is a fatal error instead:
// the game would run with its texts silently untranslated. A relative name is looked for beside
// the game's binary.
//
// The file: a root element of any name whose direct `Text` children carry `name` (the source text
// or a setting key) and `trans` (the text to show, or the setting's value); in both a backslash
// followed by n or N stands for a line break; a later entry replaces an earlier one.
class ReadAppStrings : public IReadAppStrings {
 public:
  ReadAppStrings();
  ~ReadAppStrings() override;

  void loadXMLFile(const std::string& fileName) override;

  // Where a file name given to loadXMLFile is looked for.
  static std::filesystem::path resolve(const std::string& fileName);
  // Replaces each backslash-n pair (either case) by a line break.
  static std::string unescapeLineBreaks(const std::string& text);

 protected:
  // The whole file as text; none when it cannot be read, with `error` set to the system's error
  // number.
  virtual std::optional<std::string> readFile(const std::filesystem::path& path, int& error);

 private:
  void read(const std::filesystem::path& path, const std::string& fileName);
  void finish(const std::string& type);

  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vt
