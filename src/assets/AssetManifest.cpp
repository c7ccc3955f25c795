#include "assets/AssetManifest.h"

namespace vt {

AssetKind kindOf(MediaFormat format) {
  switch (format) {
    case MediaFormat::Mp3: return AssetKind::Sound;
    case MediaFormat::Clip: return AssetKind::Clip;
    default: return AssetKind::Picture;
  }
}

std::string_view extensionOf(MediaFormat format) {
  switch (format) {
    case MediaFormat::Png: return "png";
    case MediaFormat::Jpeg: return "jpg";
    case MediaFormat::Mp3: return "mp3";
    case MediaFormat::Clip: return "clip";
  }
  return "";
}

std::string ManifestEntry::fileName() const {
  std::string result = game + "-" + file + ".";
  result += extensionOf(format);
  return result;
}

std::vector<ManifestEntry> AssetManifest::expand(std::span<const ManifestRow> rows) {
  std::vector<ManifestEntry> entries;
  for (const ManifestRow& row : rows) {
    auto add = [&](const std::string& name) {
      std::string file = *row.file ? std::string(row.file) : name;
      entries.push_back({row.game, name, row.format, std::move(file)});
    };
    if (row.first < 0) {
      add(std::string(row.prefix) + row.suffix);
      continue;
    }
    for (int n = row.first; n <= row.last; ++n) add(row.prefix + std::to_string(n) + row.suffix);
  }
  return entries;
}

const std::vector<std::string>& AssetManifest::catalogueGames() {
  static const std::vector<std::string> games(catalogueGameKeys().begin(), catalogueGameKeys().end());
  return games;
}

const std::vector<ManifestEntry>& AssetManifest::catalogue() {
  static const std::vector<ManifestEntry> entries = expand(catalogueRows());
  return entries;
}

const std::string& AssetManifest::supportGame() {
  static const std::string game = "SupportGame";
  return game;
}

const std::vector<ManifestEntry>& AssetManifest::support() {
  static const std::vector<ManifestEntry> entries = expand(supportRows());
  return entries;
}

}  // namespace vt
