#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vt {

class Bitmap;
class Sound;

// An embedded picture or sound: makes a new, independent object each time it is called.
using PictureFactory = std::function<std::shared_ptr<Bitmap>()>;
using SoundFactory = std::function<std::shared_ptr<Sound>()>;
// An embedded clip: the name of its clip file in the media folder.
struct EmbeddedClip {
  std::string fileName;
};

// A two-level table: game name -> (asset name -> embedded asset). A game may map to an empty table
// (the store holds the game, without assets of that kind). After clearing, a game's entry stays
// but holds nothing (std::nullopt), which lookups treat as a game the store does not hold.
template <class Asset>
using AssetTable = std::map<std::string, std::optional<std::map<std::string, Asset>>>;

using PictureTable = AssetTable<PictureFactory>;
using SoundTable = AssetTable<SoundFactory>;
using ClipTable = AssetTable<EmbeddedClip>;

// The inner table of `game`, or null when the table does not hold the game or it was cleared.
template <class Asset>
const std::map<std::string, Asset>* gameTable(const AssetTable<Asset>& table, const std::string& game) {
  auto it = table.find(game);
  return it == table.end() || !it->second ? nullptr : &*it->second;
}

// Empties every entry of every game, then every game; the keys stay, mapped to nothing.
template <class Asset>
void clearTable(AssetTable<Asset>& table) {
  for (auto& [game, assets] : table) {
    if (assets) assets->clear();
    assets.reset();
  }
}

}  // namespace vt
