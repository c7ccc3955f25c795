#include "assets/MediaFolder.h"

#include <system_error>

#include "app/log/Loging.h"
#include "platform/clip/ClipDescriptor.h"
#include "platform/display/BitmapData.h"
#include "platform/sound/Sound.h"

namespace vt {
namespace {

// Shown in place of a picture whose file is missing: a magenta and black check that is easy
// to spot on screen.
std::shared_ptr<BitmapData> placeholderPicture() {
  auto data = std::make_shared<BitmapData>(32, 32, true, 0xFFFF00FF);
  for (int y = 0; y < 32; y += 8)
    for (int x = (y / 8 % 2) * 8; x < 32; x += 16) data->fillRect({double(x), double(y), 8, 8}, 0xFF000000);
  return data;
}

}  // namespace

std::filesystem::path MediaFolder::builtInFolder() {
  if (!_builtIn) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    _builtIn = (error ? std::filesystem::current_path() : exe.parent_path()) / "Media";
  }
  return *_builtIn;
}

void MediaFolder::setBuiltInFolder(std::filesystem::path folder) {
  _builtIn = std::move(folder);
  clearCache();
}

void MediaFolder::setOverrideFolder(std::filesystem::path folder) {
  std::error_code error;
  if (!folder.empty() && !std::filesystem::is_directory(folder, error))
    Loging::log("Media folder " + folder.string() + " is not a folder; the built-in media are used");
  _override = std::move(folder);
  clearCache();
}

namespace {
// Where a file of that name stands in the folder; none without a folder, or for a name that is not
// a plain file name.
std::optional<std::filesystem::path> placeIn(const std::filesystem::path& folder, const std::string& fileName) {
  if (folder.empty() || !isPathInsideFolder(fileName) || fileName.find('/') != std::string::npos) return std::nullopt;
  return folder / fileName;
}

// The file of that name in the folder; none when it is not a plain file name or not there.
std::optional<std::filesystem::path> fileIn(const std::filesystem::path& folder, const std::string& fileName) {
  const auto path = placeIn(folder, fileName);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  return path;
}
}  // namespace

std::optional<std::filesystem::path> MediaFolder::locate(const std::string& fileName) {
  if (auto found = locateOverride(fileName)) return found;
  return locateBuiltIn(fileName);
}

// A name the override folder holds as something other than a file (a folder, a pipe, a device) is
// passed over for the built-in file without being opened, and said once.
std::optional<std::filesystem::path> MediaFolder::locateOverride(const std::string& fileName) {
  const auto path = placeIn(_override, fileName);
  if (!path) return std::nullopt;
  std::error_code error;
  const auto status = std::filesystem::status(*path, error);
  if (std::filesystem::is_regular_file(status)) return path;
  if (!error && std::filesystem::exists(status)) {
    const char* what = std::filesystem::is_directory(status) ? "it is a folder" : "it is not a plain file";
    reportOnce(path->string(), "Media file " + path->string() + " is refused (" + what + "); the built-in file " +
                                   fileName + " is used instead");
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> MediaFolder::locateBuiltIn(const std::string& fileName) {
  return fileIn(builtInFolder(), fileName);
}

void MediaFolder::reportOnce(const std::string& fileName, const std::string& line) {
  if (_reported.insert(fileName).second) Loging::log(line);
}

template <class Decoded>
std::shared_ptr<Decoded> MediaFolder::decodeEither(const std::string& fileName, const MediaKind& kind,
                                                   const Decoder<Decoded>& decode) {
  std::string error;
  if (auto replaced = locateOverride(fileName)) {
    if (auto decoded = decode(*replaced, error)) return decoded;
    Loging::log("Media file " + replaced->string() + " is refused (" + error + "); the built-in " + kind.name + " " +
                fileName + " is " + kind.shownAs + " instead");
  }
  const auto builtIn = locateBuiltIn(fileName);
  if (!builtIn) {
    reportOnce(fileName,
               "Media file " + fileName + " is missing from " + builtInFolder().string() + "; " + kind.instead);
    return nullptr;
  }
  auto decoded = decode(*builtIn, error);
  if (!decoded)
    reportOnce(fileName, "Media file " + builtIn->string() + " cannot be read (" + error + "); " + kind.instead);
  return decoded;
}

std::shared_ptr<BitmapData> MediaFolder::picture(const std::string& fileName) {
  if (auto it = _pictures.find(fileName); it != _pictures.end()) return it->second;
  static const MediaKind PICTURE{"picture", "shown", "a placeholder is shown instead"};
  auto data = decodeEither<BitmapData>(fileName, PICTURE, BitmapData::decodeFile);
  if (!data) data = placeholderPicture();
  _pictures[fileName] = data;
  return data;
}

std::shared_ptr<Sound> MediaFolder::sound(const std::string& fileName) {
  auto it = _sounds.find(fileName);
  if (it == _sounds.end()) {
    static const MediaKind SOUND{"sound", "played", "it plays as silence"};
    auto decoded = decodeEither<Sound>(fileName, SOUND, Sound::decodeFile);
    it = _sounds.emplace(fileName, decoded ? decoded : Sound::ofLength(0)).first;
  }
  // Each caller gets its own Sound over the shared samples.
  return std::make_shared<Sound>(*it->second);
}

void MediaFolder::clearCache() {
  _pictures.clear();
  _sounds.clear();
  _reported.clear();
}

}  // namespace vt
