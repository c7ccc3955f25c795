#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetManifest.h"

namespace vt::media {

class Canvas;

// Writes every media file that the catalogue and the journey-map store name into one folder:
// pictures as PNG or JPEG at their look-table size, sounds as MP3, clips as a descriptor and a
// frame sheet. Files are independent, so they are made on several threads; the output does not
// depend on the order.
class MediaGenerator {
 public:
  explicit MediaGenerator(std::filesystem::path folder);

  // Generates every file; returns the number written. Throws std::runtime_error on the first
  // file that cannot be made, naming it.
  int generateAll(int threads);
  // Writes a contact sheet of every picture and clip made by generateAll.
  void writeContactSheet(const std::filesystem::path& path) const;

  // The entries of one file each: copies that share a file are listed once.
  static std::vector<ManifestEntry> distinctFiles();

  // A small copy of a generated picture, for the contact sheet.
  struct Thumbnail {
    std::string label;
    std::shared_ptr<Canvas> picture;
  };
  // Writes the one file of `entry`.
  Thumbnail generate(const ManifestEntry& entry) const;
  // Draws the picture of `entry` (not a sound or clip) in memory; without its texts (its caption
  // or title) when `withCaption` is false, so that the caption's own pixels can be told apart.
  static std::unique_ptr<Canvas> paintPicture(const ManifestEntry& entry, bool withCaption = true);

 private:
  void removeStaleFiles(const std::vector<ManifestEntry>& files) const;

  std::filesystem::path _folder;
  std::vector<Thumbnail> _thumbnails;
};

// The trailing number of a name ("Line7" gives 7), or -1.
int trailingNumber(const std::string& name);

}  // namespace vt::media
