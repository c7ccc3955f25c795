#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// What an entry of the catalogue is.
enum class AssetKind { Picture, Sound, Clip };

// The format of the media file an entry is built from.
enum class MediaFormat { Png, Jpeg, Mp3, Clip };

AssetKind kindOf(MediaFormat format);
// The file extension of a format, without the dot: "png", "jpg", "mp3", "clip".
std::string_view extensionOf(MediaFormat format);

// One asset of the catalogue: found by game and name, built from the file
// "<game>-<file>.<extension>" of the media folder.
struct ManifestEntry {
  std::string game;
  std::string name;
  MediaFormat format;
  std::string file;

  AssetKind kind() const { return kindOf(format); }
  // The file's name inside the media folder, e.g. "MainSlots-allSymbols.png".
  std::string fileName() const;
};

// A row of the literal manifest tables. A plain row names one asset; a row with a number range
// names the series prefix + n + suffix for every n in [first, last]. `file` is empty when the
// file is named like the asset; otherwise it is the one file every asset of the row is built from.
struct ManifestRow {
  const char* game;
  const char* prefix;
  MediaFormat format;
  int first = -1;
  int last = -1;
  const char* suffix = "";
  const char* file = "";
};

// The asset tables of the application, as data.
class AssetManifest {
 public:
  // The game keys of the application's catalogue, in catalogue order (15 keys).
  static const std::vector<std::string>& catalogueGames();
  // Every entry of the application's catalogue (365 entries).
  static const std::vector<ManifestEntry>& catalogue();
  // The journey-map store's game key and entries (26 entries under "SupportGame").
  static const std::string& supportGame();
  static const std::vector<ManifestEntry>& support();

  // Expands table rows into entries, in row order.
  static std::vector<ManifestEntry> expand(std::span<const ManifestRow> rows);
};

// The literal tables (AssetManifestTables.cpp).
std::span<const ManifestRow> catalogueRows();
std::span<const ManifestRow> supportRows();
std::span<const char* const> catalogueGameKeys();

}  // namespace vt
