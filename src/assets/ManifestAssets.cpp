#include "assets/ManifestAssets.h"

#include "assets/MediaFolder.h"
#include "platform/display/Bitmap.h"
#include "platform/sound/Sound.h"

namespace vt {
namespace {

template <class Asset, class Make>
AssetTable<Asset> tableOf(const std::vector<ManifestEntry>& entries, const std::vector<std::string>& games,
                          AssetKind kind, Make make) {
  AssetTable<Asset> table;
  for (const std::string& game : games) table[game].emplace();
  for (const ManifestEntry& entry : entries) {
    if (entry.kind() != kind) continue;
    auto& assets = table[entry.game];
    if (!assets) assets.emplace();
    assets->try_emplace(entry.name, make(entry));
  }
  return table;
}

}  // namespace

PictureTable ManifestAssets::pictures(const std::vector<ManifestEntry>& entries,
                                      const std::vector<std::string>& games) {
  // Each fetch is a picture of its own that the caller may change or dispose; the decoded pixels
  // are shared until it does.
  return tableOf<PictureFactory>(entries, games, AssetKind::Picture, [](const ManifestEntry& entry) {
    return PictureFactory(
        [file = entry.fileName()] { return std::make_shared<Bitmap>(MediaFolder::picture(file)->sharedCopy()); });
  });
}

SoundTable ManifestAssets::sounds(const std::vector<ManifestEntry>& entries, const std::vector<std::string>& games) {
  return tableOf<SoundFactory>(entries, games, AssetKind::Sound, [](const ManifestEntry& entry) {
    return SoundFactory([file = entry.fileName()] { return MediaFolder::sound(file); });
  });
}

ClipTable ManifestAssets::clips(const std::vector<ManifestEntry>& entries, const std::vector<std::string>& games) {
  return tableOf<EmbeddedClip>(entries, games, AssetKind::Clip,
                               [](const ManifestEntry& entry) { return EmbeddedClip{entry.fileName()}; });
}

}  // namespace vt
