#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace vt {

class BitmapData;
class Sound;

// Where the catalogue's media files are read from: the folder "Media" beside the game binary,
// and before it an optional folder given on the command line (--media-dir) whose files replace
// the built-in ones by name. Only names from the catalogue's own tables are looked up here, never
// a text from settings. Pictures and sounds are decoded once and shared. A file of the override
// folder that cannot be decoded (damaged, too large, too long) is refused with one line in the log
// naming it and why, and the built-in file of that name is used instead, as it is where the folder
// holds a folder, pipe or device under that name; a missing or broken built-in file is reported
// once in the log and replaced by a placeholder, so play goes on.
class MediaFolder {
 public:
  MediaFolder() = delete;

  static std::filesystem::path builtInFolder();
  static void setBuiltInFolder(std::filesystem::path folder);
  static void setOverrideFolder(std::filesystem::path folder);

  // The file's path in the override folder when it is there, else in the built-in folder; none
  // when neither has it or the name is not a plain file name.
  static std::optional<std::filesystem::path> locate(const std::string& fileName);
  // The same in one folder alone: the override folder, or the built-in one.
  static std::optional<std::filesystem::path> locateOverride(const std::string& fileName);
  static std::optional<std::filesystem::path> locateBuiltIn(const std::string& fileName);
  // The decoded picture of a file; a small placeholder when it cannot be read.
  static std::shared_ptr<BitmapData> picture(const std::string& fileName);
  // A new sound over the decoded samples of a file; a silent one when it cannot be read.
  static std::shared_ptr<Sound> sound(const std::string& fileName);
  // Forgets every decoded file (tests, or after the folders change).
  static void clearCache();

 private:
  // What the log says of one kind of file: "picture", "shown", "a placeholder is shown instead".
  struct MediaKind {
    const char* name;
    const char* shownAs;
    const char* instead;
  };
  template <class Decoded>
  using Decoder = std::function<std::shared_ptr<Decoded>(const std::filesystem::path& path, std::string& error)>;

  // Logs the line the first time a file has a problem.
  static void reportOnce(const std::string& fileName, const std::string& line);
  // The file decoded from the override folder, or when that one is refused from the built-in one;
  // null when neither decodes.
  template <class Decoded>
  static std::shared_ptr<Decoded> decodeEither(const std::string& fileName, const MediaKind& kind,
                                               const Decoder<Decoded>& decode);

  static inline std::optional<std::filesystem::path> _builtIn;
  static inline std::filesystem::path _override;
  static inline std::map<std::string, std::shared_ptr<BitmapData>> _pictures;
  static inline std::map<std::string, std::shared_ptr<Sound>> _sounds;
  static inline std::set<std::string> _reported;
};

}  // namespace vt
