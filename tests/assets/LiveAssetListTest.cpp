// The media file list: counts, paths and agreement with the catalogue.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "assets/AssetManifest.h"
#include "assets/LiveAssetList.h"

namespace vt {
namespace {

TEST(LiveAssetList, CountsPerGame) {
  std::map<std::string, int> display, sounds;
  for (const MediaFileItem& item : LiveAssetList::displayItems()) ++display[item.game];
  for (const MediaFileItem& item : LiveAssetList::sounds()) ++sounds[item.game];
  EXPECT_EQ(LiveAssetList::displayItems().size(), 291u);
  EXPECT_EQ(LiveAssetList::sounds().size(), 53u);
  // Comparing whole maps also fails on a game that is not named here, so the list holds no
  // "Common" entry. The figures add up to the 291 above: 142 + 41 + 22, six screens of 10, then 9
  // + 8 + 9.
  const std::map<std::string, int> expected = {
      {"MainSlots", 142},       {"SubAdvancedPick2", 41},  {"SubAdvancedPick3", 22},  {"SubSimpleScreen4", 10},
      {"SubSimpleScreen5", 10}, {"SubSimpleScreen6", 10},  {"SubSimpleScreen7", 10},  {"SubSimpleScreen8", 10},
      {"SubSimpleScreen9", 10}, {"SubSimpleScreen13", 9},  {"SubSimpleScreen14", 8},  {"SubSimpleScreen15", 9}};
  EXPECT_EQ(display, expected);
  EXPECT_EQ(sounds["MainSlots"], 34);
}

TEST(LiveAssetList, Paths) {
  // Gives the path of the first MainSlots item of that name, or an empty string when there is
  // none, which then fails the comparison with a real path.
  auto url = [](const std::string& name) {
    for (const MediaFileItem& item : LiveAssetList::displayItems())
      if (item.game == "MainSlots" && item.name == name) return item.url;
    return std::string();
  };
  EXPECT_EQ(url("Background"), "Media/MainSlots-Background.png");
  EXPECT_EQ(url("Symbols"), "Media/MainSlots-allSymbols.png");
  EXPECT_EQ(url("Foreground5-0"), "Media/MainSlots-Foreground5.png");
  EXPECT_EQ(url("Foreground5-14"), "Media/MainSlots-Foreground5.png");
  EXPECT_EQ(url("Foreground14"), "Media/MainSlots-Foreground14.clip");
  EXPECT_EQ(LiveAssetList::sounds().front().url, "Media/MainSlots-SpinSound0.mp3");
  EXPECT_EQ(LiveAssetList::sounds().back().url, "Media/SubSimpleScreen13-ScreenSound.mp3");
}

TEST(LiveAssetList, EveryItemIsACatalogueEntryOnce) {
  std::set<std::pair<std::string, std::string>> pictures, sounds;
  // Only sounds are split off; clips go in with the pictures, because displayItems() lists both.
  for (const ManifestEntry& e : AssetManifest::catalogue())
    (e.kind() == AssetKind::Sound ? sounds : pictures).insert({e.game, e.name});
  // The check runs from the list to the catalogue only. Names are compared and not paths, since
  // Foreground5-0 and Foreground5-14 rightly share one file.
  for (auto [list, catalogue] : {std::pair{LiveAssetList::displayItems(), &pictures}, {LiveAssetList::sounds(), &sounds}}) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const MediaFileItem& item : list) {
      EXPECT_TRUE(seen.insert({item.game, item.name}).second) << item.name;
      EXPECT_TRUE(catalogue->contains({item.game, item.name})) << item.name;
    }
  }
}

TEST(LiveAssetList, EachCallGivesANewList) {
  auto first = LiveAssetList::sounds();
  // Emptying the returned list must not reach the one that the next call hands out.
  first.clear();
  EXPECT_EQ(LiveAssetList::sounds().size(), 53u);
}

}  // namespace
}  // namespace vt
