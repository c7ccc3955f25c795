#pragma once
#include <string>
#include <vector>

namespace vt {

// One media file of the catalogue: its game, its path relative to the game ("Media/" + game +
// "-" + file + "." + extension) and its asset name.
struct MediaFileItem {
  std::string game;
  std::string url;
  std::string name;
};

// The catalogue described as loose files: its pictures and clips (without those of "Common"),
// and its sounds, each a new list on every call.
class LiveAssetList {
 public:
  LiveAssetList() = delete;
  static std::vector<MediaFileItem> displayItems();
  static std::vector<MediaFileItem> sounds();
};

}  // namespace vt
