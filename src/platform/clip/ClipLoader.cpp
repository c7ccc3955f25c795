#include "platform/clip/ClipLoader.h"

#include <map>
#include <utility>

#include "platform/paths/FileRead.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/Sound.h"

namespace vt {

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  FileRead file = readFileWithin(path, ClipDescriptor::MAX_BYTES);
  if (!file) throw ClipFormatError(path.string() + ": the descriptor " + file.why());
  return std::move(file.bytes);
}

// The path of a file the descriptor names, or the error that it has none.
std::filesystem::path find(const ClipFileFinder& findFile, const std::string& name, const std::string& what) {
  auto path = findFile(name);
  if (!path) throw ClipFormatError("clip: the " + what + " \"" + name + "\" is missing");
  return *path;
}

// The files of one clip as they are read: each file is looked up and decoded once however many
// parts of the clip name it, and what they decode to in all is kept within the clip's bound (a
// file that passes it is the last one decoded).
class ClipFiles {
 public:
  explicit ClipFiles(const ClipFileFinder& findFile) : _findFile(findFile) {}

  BitmapDataPtr picture(const std::string& name) {
    if (auto it = _pictures.find(name); it != _pictures.end()) return it->second;
    const std::filesystem::path path = find(_findFile, name, "picture");
    std::string error;
    auto picture = BitmapData::decodeFile(path, error);
    if (!picture) throw ClipFormatError("clip: picture \"" + path.string() + "\": " + error);
    count(std::size_t(picture->width()) * std::size_t(picture->height()) * 4, name);
    return _pictures[name] = picture;
  }

  std::shared_ptr<Sound> sound(const std::string& name) {
    std::string error;
    auto sound = Sound::decodeFile(find(_findFile, name, "sound"), error);
    if (!sound) throw ClipFormatError("clip: the sound \"" + name + "\" cannot be decoded (" + error + ")");
    count(AudioDevice::byteOffsetAt(sound->lengthMs()), name);
    return sound;
  }

 private:
  void count(std::size_t bytes, const std::string& name) {
    _bytes += bytes;
    if (_bytes > ClipDescriptor::MAX_DECODED_BYTES)
      throw ClipFormatError("clip: its files decode to more than the " +
                            std::to_string(ClipDescriptor::MAX_DECODED_BYTES) + " bytes a clip may take (" +
                            std::to_string(_bytes) + " bytes with \"" + name + "\")");
  }

  const ClipFileFinder& _findFile;
  std::map<std::string, BitmapDataPtr> _pictures;
  std::size_t _bytes = 0;
};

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
  ClipFiles files(findFile);
  parts.sheet = files.picture(clip.sheet);
  checkSheet(clip, *parts.sheet);
  for (const auto& child : clip.children) parts.childImages.push_back(files.picture(child.image));
  if (clip.sound) parts.sound = files.sound(clip.sound->file);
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
