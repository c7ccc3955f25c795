#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// A clip file that cannot be used; the message says why.
class ClipFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a named child stands on one frame of its clip.
struct ClipPlacement {
  double x = 0;
  double y = 0;
  bool visible = true;
};

// A named picture inside a clip that follows its own placement frame by frame.
struct ClipChildTrack {
  std::string name;
  std::string image;                  // PNG file, named like the sheet
  std::vector<ClipPlacement> frames;  // one per frame of the clip
};

// The sound a clip starts when its playhead enters `frame` while playing.
struct ClipSoundCue {
  std::string file;
  int frame = 1;
};

// The clip file: a small JSON document naming a PNG frame sheet, a file beside it or one that its
// loader finds by that name (ClipFileFinder). Frames are cells of frameWidth x frameHeight laid out
// row by row from the top left, `columns` to a row (when not given: as many as the sheet is wide).
// Example:
//   {"sheet": "MainSlots-Coin.png", "frameWidth": 134, "frameHeight": 32, "frameCount": 24,
//    "frameRate": 24, "sound": {"file": "MainSlots-Coin.ogg", "frame": 1},
//    "children": [{"name": "shine", "image": "MainSlots-Coin-shine.png",
//                  "frames": [{"x": 4, "y": 2}, {"x": 6, "y": 2, "visible": false}, ...]}]}
// Every member is checked; unknown members, files outside the descriptor's own folder and
// out-of-range numbers are refused. A clip carries no script of any kind.
struct ClipDescriptor {
  static constexpr int MAX_FRAME_SIZE = 4096;
  static constexpr int MAX_FRAMES = 10000;
  static constexpr double MAX_FRAME_RATE = 120;
  static constexpr std::size_t MAX_BYTES = 1 << 20;
  // A clip is one animation with a few named parts (the built-in clips have none).
  static constexpr std::size_t MAX_CHILDREN = 64;
  // What the files a clip names (its sheet, its children's pictures, its sound) may decode to in
  // all: nearly twice the largest picture, four times the largest built-in clip (a 15 MB sheet).
  // Each file is decoded once however many parts name it.
  static constexpr std::size_t MAX_DECODED_BYTES = 64u << 20;

  std::string sheet;
  int frameWidth = 0;
  int frameHeight = 0;
  int frameCount = 0;
  double frameRate = 0;
  std::optional<int> columns;
  std::optional<ClipSoundCue> sound;
  std::vector<ClipChildTrack> children;

  // Throws ClipFormatError.
  static ClipDescriptor parse(std::string_view json);
};

// True for a relative path that stays inside its folder: no root, no "..", no empty or "."
// parts, no backslashes or NULs.
bool isPathInsideFolder(std::string_view path);

}  // namespace vt
