#include "assets/ManifestAssets.h"

#include <map>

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
  std::map<std::string, int> uses;
  for (const ManifestEntry& entry : entries) ++uses[entry.fileName()];
  return tableOf<PictureFactory>(entries, games, AssetKind::Picture, [&uses](const ManifestEntry& entry) {
    std::string file = entry.fileName();
    bool separate = uses[file] > 1;
    return PictureFactory([file, separate] {
      std::shared_ptr<BitmapData> data = MediaFolder::picture(file);
      return std::make_shared<Bitmap>(separate ? data->clone() : data);
    });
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
