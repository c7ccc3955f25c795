#pragma once
#include <string>
#include <vector>

#include "assets/AssetManifest.h"
#include "assets/AssetTables.h"

namespace vt {

// Builds a store's three tables from manifest entries: every game of `games` is a key of every
// table (empty where it has nothing of the kind), and each entry is built from its media file.
// Pictures share one decoded image per file, except entries that share their file with others (the
// per-cell copies of an effect slot), which get their own image on every fetch.
class ManifestAssets {
 public:
  ManifestAssets() = delete;

  static PictureTable pictures(const std::vector<ManifestEntry>& entries, const std::vector<std::string>& games);
  static SoundTable sounds(const std::vector<ManifestEntry>& entries, const std::vector<std::string>& games);
  static ClipTable clips(const std::vector<ManifestEntry>& entries, const std::vector<std::string>& games);
};

}  // namespace vt
