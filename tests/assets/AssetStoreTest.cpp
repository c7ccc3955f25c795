// The asset store: lookups, the per-game merge of sub-stores, redirects and silencing through
// settings, and the failure rules for games and assets it does not hold.
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

using test::picture;
using test::ScopedSetting;
using test::sound;
using test::TableStore;
using test::tagOf;

TableStore::Tables slotTables() {
  TableStore::Tables t;
  t.pictures["MainSlots"].emplace(std::map<std::string, PictureFactory>{
      {"Background", picture(0xFF000001)}, {"Frame", picture(0xFF000002)}});
  t.pictures["Common"].emplace(std::map<std::string, PictureFactory>{{"GameLevelBackgrounds3", picture(0xFF000003)}});
  t.pictures["SupportGame"].emplace(std::map<std::string, PictureFactory>{
      {"TinyBadge_960_576", picture(0xFF000004)}, {"Own", picture(0xFF000005)}});
  t.pictures["Empty"].emplace();
  t.sounds["MainSlots"].emplace(std::map<std::string, SoundFactory>{
      {"WinSound", sound(100)}, {"CashSound", sound(200)}, {"SpinSound0", sound(300)}});
  t.sounds["Empty"].emplace();
  t.clips["MainSlots"].emplace();
  return t;
}

std::shared_ptr<TableStore> makeStore(AssetEmbbeded::SubAssets subs = {}) {
  return AssetEmbbeded::create<TableStore>(slotTables(), std::move(subs));
}

TEST(AssetStore, PicturesAreNewObjectsOnEveryFetch) {
  auto store = makeStore();
  auto a = store->getBitmap("MainSlots", "Background");
  auto b = store->getBitmap("MainSlots", "Background");
  EXPECT_NE(a, b);
  EXPECT_EQ(tagOf(a), 0xFF000001u);
  EXPECT_NE(store->getSound("MainSlots", "WinSound"), store->getSound("MainSlots", "WinSound"));
}

TEST(AssetStore, PictureRedirectsFromSettings) {
  struct Case {
    const char* setting;
    const char* game;
    const char* name;
    std::uint32_t fetched;
    bool contained;
  };
  const Case cases[] = {
      // Redirected to another game's picture; the probe answers for what the fetch gives.
      {"Common_GameLevelBackgrounds3", "MainSlots", "Background", 0xFF000003, true},
      // Split at the first underscore only: the target name keeps its own underscores.
      {"SupportGame_TinyBadge_960_576", "MainSlots", "Background", 0xFF000004, true},
      // A target that is not in the store is refused when read: the picture is used as asked.
      {"Common_GameLevelBackgrounds99", "MainSlots", "Background", 0xFF000001, true},
      {"Nowhere_Background", "MainSlots", "Background", 0xFF000001, true},
      // Neither silencing nor a value without an underscore applies to a picture.
      {"DoNotPlay", "MainSlots", "Background", 0xFF000001, true},
      {"Background", "MainSlots", "Frame", 0xFF000002, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    ScopedSetting setting(std::string(c.game) + "_" + c.name, c.setting);
    auto store = makeStore();
    EXPECT_EQ(store->containsBitmap(c.game, c.name), c.contained);
    EXPECT_EQ(tagOf(store->getBitmap(c.game, c.name)), c.fetched);
    EXPECT_EQ(tagOf(std::static_pointer_cast<Bitmap>(store->getDisplayObject(c.game, c.name))), c.fetched);
  }
}

TEST(AssetStore, ARefusedRedirectIsLoggedOnceWithItsSetting) {
  ScopedSetting setting("MainSlots_Frame", "Common_Missing");
  LogCapture log;
  auto store = makeStore();
  store->getBitmap("MainSlots", "Frame");
  store->containsBitmap("MainSlots", "Frame");
  int lines = 0;
  for (const std::string& line : log.lines()) lines += line.find("MainSlots_Frame = Common_Missing") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(AssetStore, RedirectsAreFollowedOnce) {
  // Background -> Frame -> GameLevelBackgrounds3 stops at Frame.
  ScopedSetting first("MainSlots_Background", "MainSlots_Frame");
  ScopedSetting second("MainSlots_Frame", "Common_GameLevelBackgrounds3");
  auto store = makeStore();
  EXPECT_EQ(tagOf(store->getBitmap("MainSlots", "Background")), 0xFF000002u);
}

TEST(AssetStore, SoundSettings) {
  struct Case {
    const char* name;
    const char* setting;
    bool contained;
    Millis fetchedLength;  // 0: plays as silence
    bool logsFormat;
  };
  const Case cases[] = {
      {"WinSound", "DoNotPlay", false, 0, false},
      {"WinSound", "MainSlots_CashSound", true, 200, false},
      {"WinSound", "MainSlots_NoSuchSound", true, 100, false},
      {"WinSound", "Background", false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    ScopedSetting setting(std::string("MainSlots_") + c.name, c.setting);
    LogCapture log;
    auto store = makeStore();
    EXPECT_EQ(store->containsSound("MainSlots", c.name), c.contained);
    EXPECT_EQ(store->getSound("MainSlots", c.name)->lengthMs(), c.fetchedLength);
    EXPECT_EQ(log.contains("Sound asset Background has an incorrect name format. There is no '_' character to "
                           "delinate the game name from the asset name."),
              c.logsFormat);
    // Every other sound is unchanged.
    EXPECT_TRUE(store->containsSound("MainSlots", "SpinSound0"));
  }
}

TEST(AssetStore, ProbesAndFetchesOfWhatTheStoreDoesNotHold) {
  auto store = makeStore();
  LogCapture log;
  // A game the store holds with nothing of the kind: a quiet false, and a fetch names the asset.
  EXPECT_FALSE(store->containsBitmap("Empty", "Background"));
  EXPECT_FALSE(store->containsSound("Empty", "WinSound"));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_THROW(store->getBitmap("Empty", "Background"), FatalError);
  EXPECT_TRUE(log.contains("!!!!!!!!Asked about unknown asset Empty:Background"));
  EXPECT_THROW(store->getBitmap("MainSlots", "NoSuchPicture"), FatalError);
  EXPECT_TRUE(log.contains("!!!!!!!!Asked about unknown asset MainSlots:NoSuchPicture"));
  // A game the store does not hold: the probe logs and answers false, the fetch is fatal.
  log.clear();
  EXPECT_FALSE(store->containsBitmap("slot", "stop"));
  EXPECT_TRUE(log.contains("Whilst checking if assets exists asked about unknown game slot"));
  EXPECT_THROW(store->getSound("slot", "stop"), FatalError);
  EXPECT_TRUE(log.contains("!!!!!!!!Asked about unknown game slot"));
}

TEST(AssetStore, SubStoresReplaceWholeGames) {
  TableStore::Tables subTables;
  subTables.pictures["SupportGame"].emplace(std::map<std::string, PictureFactory>{{"Map", picture(0xFF0000AA)}});
  subTables.pictures["Later"].emplace(std::map<std::string, PictureFactory>{{"X", picture(0xFF0000B1)}});
  TableStore::Tables laterTables;
  laterTables.pictures["Later"].emplace(std::map<std::string, PictureFactory>{{"X", picture(0xFF0000B2)}});
  // A sub-store's own sub-store is merged into it first.
  TableStore::Tables deepTables;
  deepTables.pictures["Deep"].emplace(std::map<std::string, PictureFactory>{{"D", picture(0xFF0000CC)}});
  auto deep = AssetEmbbeded::create<TableStore>(deepTables);
  auto sub = AssetEmbbeded::create<TableStore>(subTables, AssetEmbbeded::SubAssets{deep});
  auto later = AssetEmbbeded::create<TableStore>(laterTables);
  auto store = makeStore({sub, later});

  EXPECT_TRUE(store->containsBitmap("SupportGame", "Map"));
  EXPECT_FALSE(store->containsBitmap("SupportGame", "Own"));  // the store's own entry is replaced
  EXPECT_EQ(tagOf(store->getBitmap("Later", "X")), 0xFF0000B2u);
  EXPECT_EQ(tagOf(store->getBitmap("Deep", "D")), 0xFF0000CCu);
  EXPECT_TRUE(store->containsBitmap("MainSlots", "Background"));
}

TEST(AssetStore, DisposeEmptiesTheTablesButLeavesSubStores) {
  TableStore::Tables subTables;
  subTables.pictures["SupportGame"].emplace(std::map<std::string, PictureFactory>{{"Map", picture(0xFF0000AA)}});
  auto sub = AssetEmbbeded::create<TableStore>(subTables);
  auto store = makeStore({sub});
  store->load();
  store->dispose();
  LogCapture log;
  EXPECT_FALSE(store->containsBitmap("MainSlots", "Background"));
  EXPECT_TRUE(log.contains("Whilst checking if assets exists asked about unknown game MainSlots"));
  EXPECT_THROW(store->getBitmap("MainSlots", "Background"), FatalError);
  EXPECT_TRUE(sub->containsBitmap("SupportGame", "Map"));
}

class NoTables : public AssetEmbbeded {
  friend class AssetEmbbeded;
};

TEST(AssetStore, AStoreMustSupplyItsTables) {
  LogCapture log;
  EXPECT_THROW(AssetEmbbeded::create<NoTables>(), FatalError);
  EXPECT_TRUE(log.contains("!!!!!!!!Failed to override AssetEmbbeded.createBitmapMap"));
}

}  // namespace
}  // namespace vt
