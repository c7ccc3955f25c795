#include "platform/clip/ClipLoader.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "platform/sound/Sound.h"

namespace vt {

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ClipFormatError("clip: cannot open \"" + path.string() + "\"");
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw ClipFormatError("clip: cannot read \"" + path.string() + "\"");
  return bytes;
}

// The path of a file the descriptor names, or the error that it has none.
std::filesystem::path find(const ClipFileFinder& findFile, const std::string& name, const std::string& what) {
  auto path = findFile(name);
  if (!path) throw ClipFormatError("clip: the " + what + " \"" + name + "\" is missing");
  return *path;
}

BitmapDataPtr readPicture(const ClipFileFinder& findFile, const std::string& name) {
  const std::filesystem::path path = find(findFile, name, "picture");
  std::string error;
  auto picture = BitmapData::load(path.string(), &error);
  if (!picture) throw ClipFormatError("clip: picture \"" + path.string() + "\": " + error);
  return picture;
}

// The sheet must hold every frame: `columns` cells to a row, as many rows as the frames need.
void checkSheet(const ClipDescriptor& clip, const BitmapData& sheet) {
  const int columns = clip.columns.value_or(sheet.width() / clip.frameWidth);
  const int rows = columns > 0 ? (clip.frameCount + columns - 1) / columns : 0;
  if (columns < 1 || static_cast<long>(columns) * clip.frameWidth > sheet.width() ||
      static_cast<long>(rows) * clip.frameHeight > sheet.height()) {
    throw ClipFormatError("clip: the sheet \"" + clip.sheet + "\" (" + std::to_string(sheet.width()) + "x" +
                          std::to_string(sheet.height()) + ") does not hold " + std::to_string(clip.frameCount) +
                          " frames of " + std::to_string(clip.frameWidth) + "x" + std::to_string(clip.frameHeight));
  }
}

// The clip of a descriptor; a fault of the descriptor or of the files it names is reported with
// the descriptor's name in front ("Media/Coin.clip: JSON: ..." rather than "clip: JSON: ...").
ClipPtr readNamedClip(const std::vector<std::uint8_t>& descriptor, const ClipFileFinder& findFile,
                      const std::string& name) {
  try {
    return readClip(descriptor, findFile);
  } catch (const ClipFormatError& error) {
    std::string_view why = error.what();
    if (why.starts_with("clip: ")) why.remove_prefix(6);
    throw ClipFormatError(name + ": " + std::string(why));
  }
}

}  // namespace

ClipFileFinder filesIn(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& name) -> std::optional<std::filesystem::path> {
    return folder / name;
  };
}

ClipPtr readClip(const std::vector<std::uint8_t>& descriptor, const ClipFileFinder& findFile) {
  ClipParts parts;
  parts.descriptor = ClipDescriptor::parse(std::string_view(reinterpret_cast<const char*>(descriptor.data()), descriptor.size()));
  const ClipDescriptor& clip = parts.descriptor;
  parts.sheet = readPicture(findFile, clip.sheet);
  checkSheet(clip, *parts.sheet);
  for (const auto& child : clip.children) parts.childImages.push_back(readPicture(findFile, child.image));
  if (clip.sound) {
    parts.sound = Sound::fromFile(find(findFile, clip.sound->file, "sound"));
    if (!parts.sound) throw ClipFormatError("clip: the sound \"" + clip.sound->file + "\" cannot be decoded");
  }
  return std::make_shared<Clip>(std::move(parts));
}

ClipPtr readClip(const std::vector<std::uint8_t>& descriptor, const std::filesystem::path& folder) {
  return readClip(descriptor, filesIn(folder));
}

ClipLoader::~ClipLoader() {
  cancelPending();
  if (_content) _content->dispose();
}

void ClipLoader::load(const std::filesystem::path& descriptorFile) {
  load(descriptorFile, filesIn(descriptorFile.parent_path()));
}

void ClipLoader::load(const std::filesystem::path& descriptorFile, ClipFileFinder findFile) {
  start([descriptorFile, findFile = std::move(findFile)] {
    // Named with its folder: a copy in a media folder and the built-in one are told apart.
    return readNamedClip(readFile(descriptorFile), findFile, descriptorFile.string());
  });
}

void ClipLoader::loadBytes(std::vector<std::uint8_t> bytes, const std::filesystem::path& folder, const std::string& name) {
  start([bytes = std::move(bytes), findFile = filesIn(folder), name] { return readNamedClip(bytes, findFile, name); });
}

void ClipLoader::start(std::function<ClipPtr()> decode) {
  unloadAndStop();
  _scheduler = SchedulerRef::current();
  std::weak_ptr<bool> alive = _alive;
  _pending = _scheduler->callLater([this, alive, decode = std::move(decode)] {
    if (alive.expired()) return;
    _pending = 0;
    try {
      _content = decode();
    } catch (const ClipFormatError& error) {
      IOErrorEvent event(error.what());
      dispatchEvent(event);
      return;
    }
    _content->play();
    Event init(INIT);
    dispatchEvent(init);
    if (alive.expired()) return;  // a listener may drop the loader
    Event complete(COMPLETE);
    dispatchEvent(complete);
  });
}

void ClipLoader::cancelPending() {
  _scheduler.cancel(_pending);
  _pending = 0;
}

void ClipLoader::unloadAndStop() {
  cancelPending();
  if (auto clip = std::exchange(_content, nullptr)) {
    clip->dispose();
    if (auto* parent = clip->parent()) parent->removeChild(clip);
  }
}

}  // namespace vt
