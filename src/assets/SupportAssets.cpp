/*
 * Fills the picture, sound and clip tables of the support store from one manifest, each for the
 * same one-entry game list.
 */
#include "assets/SupportAssets.h"

#include "assets/ManifestAssets.h"

namespace vt {
namespace {
const std::vector<std::string>& supportGames() {
  static const std::vector<std::string> games{AssetManifest::supportGame()};
  return games;
}
}  // namespace

void SupportAssets::init() {
  AssetEmbbeded::init();
  // Keeps a weak reference, so instance() never prolongs the store's life. shared_from_this()
  // needs an owning shared_ptr, so this cannot move into the constructor.
  _instance = std::static_pointer_cast<SupportAssets>(shared_from_this());
}

PictureTable SupportAssets::createBitmapMap() { return ManifestAssets::pictures(AssetManifest::support(), supportGames()); }
SoundTable SupportAssets::createSoundsMap() { return ManifestAssets::sounds(AssetManifest::support(), supportGames()); }
ClipTable SupportAssets::createMediaMap() { return ManifestAssets::clips(AssetManifest::support(), supportGames()); }

}  // namespace vt
