#include "assets/LiveEmbbededAssets.h"

#include "assets/ManifestAssets.h"

namespace vt {

PictureTable LiveEmbbededAssets::createBitmapMap() {
  return ManifestAssets::pictures(AssetManifest::catalogue(), AssetManifest::catalogueGames());
}

SoundTable LiveEmbbededAssets::createSoundsMap() {
  return ManifestAssets::sounds(AssetManifest::catalogue(), AssetManifest::catalogueGames());
}

ClipTable LiveEmbbededAssets::createMediaMap() {
  return ManifestAssets::clips(AssetManifest::catalogue(), AssetManifest::catalogueGames());
}

}  // namespace vt
