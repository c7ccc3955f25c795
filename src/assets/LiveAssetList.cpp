#include "assets/LiveAssetList.h"

#include "assets/AssetManifest.h"

namespace vt {
namespace {

template <class Keep>
std::vector<MediaFileItem> listOf(Keep keep) {
  std::vector<MediaFileItem> items;
  for (const ManifestEntry& e : AssetManifest::catalogue())
    if (keep(e)) items.push_back({e.game, "Media/" + e.fileName(), e.name});
  return items;
}

}  // namespace

std::vector<MediaFileItem> LiveAssetList::displayItems() {
  return listOf([](const ManifestEntry& e) { return e.kind() != AssetKind::Sound && e.game != "Common"; });
}

std::vector<MediaFileItem> LiveAssetList::sounds() {
  return listOf([](const ManifestEntry& e) { return e.kind() == AssetKind::Sound; });
}

}  // namespace vt
