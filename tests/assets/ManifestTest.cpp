// The literal asset tables: counts per game, file sharing, formats and the naming rules.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "assets/AssetManifest.h"

namespace vt {
namespace {

// The figures for one game. The expected tables fill it by position as {pictures, sounds, clips},
// so the order of the fields matters; the defaulted == lets whole maps be compared.
struct Counts {
  int pictures = 0, sounds = 0, clips = 0;
  bool operator==(const Counts&) const = default;
};

// Tallies the entries by game. A game gets its row, starting from zeros, with its first entry, so
// one without entries is missing from the result instead of standing there with zeros.
std::map<std::string, Counts> countByGame(const std::vector<ManifestEntry>& entries) {
  std::map<std::string, Counts> counts;
  for (const ManifestEntry& e : entries) {
    // A kind that is neither Picture nor Sound counts as a clip.
    Counts& c = counts[e.game];
    (e.kind() == AssetKind::Picture ? c.pictures : e.kind() == AssetKind::Sound ? c.sounds : c.clips)++;
  }
  return counts;
}

TEST(AssetManifest, CountsPerGameKey) {
  const std::map<std::string, Counts> expected = {
      {"MainSlots", {138, 34, 4}},         {"SubAdvancedPick2", {41, 7, 0}},  {"SubAdvancedPick3", {22, 5, 0}},
      {"SubSimpleScreen4", {10, 1, 0}},    {"SubSimpleScreen5", {10, 1, 0}},  {"SubSimpleScreen6", {10, 1, 0}},
      {"SubSimpleScreen7", {10, 1, 0}},    {"SubSimpleScreen8", {10, 1, 0}},  {"SubSimpleScreen9", {10, 1, 0}},
      {"SubSimpleScreen13", {9, 1, 0}},    {"SubSimpleScreen14", {8, 0, 0}},  {"SubSimpleScreen15", {9, 0, 0}},
      {"Common", {21, 0, 0}},
  };
  auto counts = countByGame(AssetManifest::catalogue());
  EXPECT_EQ(counts, expected);  // the two empty keys hold no entry at all
  // The rows add up to this: 308 pictures, 53 sounds and 4 clips.
  EXPECT_EQ(AssetManifest::catalogue().size(), 365u);
  EXPECT_EQ(countByGame(AssetManifest::support()),
            (std::map<std::string, Counts>{{"SupportGame", {23, 0, 3}}}));
}

// Compares vectors, so the order counts as well as the names. SubSplashScreen2 and
// SubPlaceHolder12 are keys without an entry; the loop below therefore checks only that each
// entry's game is a listed key, not that each key has an entry.
TEST(AssetManifest, GameKeysInCatalogueOrder) {
  const std::vector<std::string> expected = {
      "MainSlots",         "SubSplashScreen2",  "SubAdvancedPick2",  "SubAdvancedPick3", "SubSimpleScreen4",
      "SubSimpleScreen5",  "SubSimpleScreen6",  "SubSimpleScreen7",  "SubSimpleScreen8", "SubSimpleScreen9",
      "SubPlaceHolder12",  "SubSimpleScreen13", "SubSimpleScreen14", "SubSimpleScreen15", "Common"};
  EXPECT_EQ(AssetManifest::catalogueGames(), expected);
  for (const ManifestEntry& e : AssetManifest::catalogue())
    EXPECT_NE(std::find(expected.begin(), expected.end(), e.game), expected.end()) << e.game;
}

// Collects file names in one set per format, so entries that share a file count once. The four
// sizes add up to 323 files for 365 entries: the 53 sounds and 4 clips each have their own, while
// the 308 pictures come from 224 + 42 = 266 files.
TEST(AssetManifest, EntriesComeFromTheFilesNamedByTheirFormat) {
  std::map<MediaFormat, std::set<std::string>> files;
  std::set<std::pair<std::string, std::string>> names;
  for (const ManifestEntry& e : AssetManifest::catalogue()) {
    files[e.format].insert(e.fileName());
    EXPECT_TRUE(names.insert({e.game, e.name}).second) << "twice: " << e.game << ":" << e.name;
  }
  EXPECT_EQ(files[MediaFormat::Png].size(), 224u);
  EXPECT_EQ(files[MediaFormat::Jpeg].size(), 42u);
  EXPECT_EQ(files[MediaFormat::Mp3].size(), 53u);
  EXPECT_EQ(files[MediaFormat::Clip].size(), 4u);
}

// Looks an entry up by game and name; null when absent.
const ManifestEntry* find(const std::string& game, const std::string& name) {
  // The pointer returned points into one of these two lists and not into a copy, so it holds for
  // as long as the list stays unchanged.
  for (const auto* list : {&AssetManifest::catalogue(), &AssetManifest::support()})
    for (const ManifestEntry& e : *list)
      if (e.game == game && e.name == name) return &e;
  return nullptr;
}

// The usual file name is game, hyphen, name and the format's extension. The cases add the
// exceptions: "Symbols" is in an allSymbols file, a numbered part such as "-14" is dropped, and
// one name may be a JPEG in one game and a PNG in another.
TEST(AssetManifest, FileNamesAndTheirExceptions) {
  struct Case {
    const char* game;
    const char* name;
    const char* fileName;
  };
  const Case cases[] = {
      {"MainSlots", "Background", "MainSlots-Background.png"},
      {"MainSlots", "Symbols", "MainSlots-allSymbols.png"},
      {"MainSlots", "Foreground5-0", "MainSlots-Foreground5.png"},
      {"MainSlots", "Foreground5-14", "MainSlots-Foreground5.png"},
      {"MainSlots", "Foreground7-9", "MainSlots-Foreground7.png"},
      {"MainSlots", "Foreground18", "MainSlots-Foreground18.jpg"},
      {"MainSlots", "Foreground14", "MainSlots-Foreground14.clip"},
      {"SubSimpleScreen4", "ClickSound", "SubSimpleScreen4-ClickSound.mp3"},
      {"SubSimpleScreen7", "Overlay1", "SubSimpleScreen7-Overlay1.jpg"},
      {"SubSimpleScreen7", "Overlay2", "SubSimpleScreen7-Overlay2.png"},
      {"SubSimpleScreen6", "Overlay2", "SubSimpleScreen6-Overlay2.jpg"},
      {"SubAdvancedPick2", "LoseImage3", "SubAdvancedPick2-LoseImage3.jpg"},
      {"SubAdvancedPick3", "LoseImage3", "SubAdvancedPick3-LoseImage3.png"},
      {"Common", "GameLevelBackgrounds20", "Common-GameLevelBackgrounds20.jpg"},
      {"SupportGame", "backgroundMap", "SupportGame-backgroundMap.jpg"},
      {"SupportGame", "TinyBadge_960_576", "SupportGame-TinyBadge_960_576.png"},
  };
  for (const Case& c : cases) {
    const ManifestEntry* e = find(c.game, c.name);
    ASSERT_NE(e, nullptr) << c.game << ":" << c.name;
    EXPECT_EQ(e->fileName(), c.fileName);
  }
}

// Foreground5 is absent as an entry although a file of that name exists, since its entries are
// called Foreground5-0 and so on.
TEST(AssetManifest, NamesTheCatalogueLeavesOut) {
  const std::pair<const char*, const char*> absent[] = {
      {"MainSlots", "Foreground5"},   {"MainSlots", "Foreground9"},   {"MainSlots", "MessageWindow"},
      {"MainSlots", "PayTableBtn"},   {"MainSlots", "reel-overlay0"}, {"MainSlots", "LinesDownButton"},
      {"MainSlots", "SymbolSound10"}, {"SubAdvancedPick2", "BackDrops2"}, {"SubAdvancedPick3", "BackDrops4"},
      {"SubSimpleScreen13", "ClickSound"}, {"SubSimpleScreen14", "ClickSound"}, {"SupportGame", "levelOverlay0"},
      {"SupportGame", "levelOverlay21"},
  };
  for (auto [game, name] : absent) EXPECT_EQ(find(game, name), nullptr) << game << ":" << name;
}

TEST(AssetManifest, ButtonsComeWithTheirPressedPicture) {
  // "spin" pairs with "altSpin", "Button2_Up" with "Button2_Down".
  for (const ManifestEntry& e : AssetManifest::catalogue()) {
    if (e.name.ends_with("_Up")) {
      // Cuts the three characters of "_Up": "Button2_Up" becomes "Button2" and then
      // "Button2_Down".
      EXPECT_NE(find(e.game, e.name.substr(0, e.name.size() - 3) + "_Down"), nullptr) << e.game << ":" << e.name;
    } else if (e.name.starts_with("alt")) {
      std::string normal = e.name.substr(3);
      // Both spellings are tried: "altSpin" gives "Spin" and then "spin", and either one as an
      // entry will do.
      std::string lowered = normal;
      lowered[0] = static_cast<char>(std::tolower(lowered[0]));
      EXPECT_TRUE(find(e.game, normal) || find(e.game, lowered)) << e.game << ":" << e.name;
    }
  }
}

}  // namespace
}  // namespace vt
