// The asset store: lookups, the per-game merge of sub-stores, redirects and silencing through
// settings, and the failure rules for games and assets it does not hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "AssetTestSupport.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

using test::picture;
using test::ScopedSetting;
using test::ScopedSourceFile;
using test::sound;
using test::TableStore;
using test::tagOf;

const std::string TRANSLATIONS = "/game/Vantrello-translations-ENG.xml";

// What a fatal lookup that a setting sent nowhere says after the lookup's own message.
std::string redirectedBy(const std::string& key, const std::string& value) {
  return " (redirected by the setting " + key + " = \"" + value + "\" of the translation file " + TRANSLATIONS + ")";
}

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
    std::uint32_t fetched;  // 0: the fetch is fatal
    const char* failure;
  };
  const Case cases[] = {
      // Redirected to another game's picture.
      {"Common_GameLevelBackgrounds3", "MainSlots", "Background", 0xFF000003, ""},
      // Split at the first underscore only: the target name keeps its own underscores.
      {"SupportGame_TinyBadge_960_576", "MainSlots", "Background", 0xFF000004, ""},
      // A target the store does not hold fails as that target.
      {"Common_GameLevelBackgrounds99", "MainSlots", "Background", 0, "Asked about unknown asset Common:GameLevelBackgrounds99"},
      {"Nowhere_Background", "MainSlots", "Background", 0, "Asked about unknown game Nowhere"},
      // Without an underscore (silencing included) the target game is empty.
      {"DoNotPlay", "MainSlots", "Background", 0, "Asked about unknown game "},
      {"Background", "MainSlots", "Frame", 0, "Asked about unknown game "},
  };
  const ScopedSourceFile translations(TRANSLATIONS);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const std::string key = std::string(c.game) + "_" + c.name;
    ScopedSetting setting(key, c.setting);
    auto store = makeStore();
    LogCapture log;
    // The probe follows no redirect: it answers for the name as asked, and only the fetch fails.
    EXPECT_TRUE(store->containsBitmap(c.game, c.name));
    EXPECT_TRUE(log.lines().empty());
    if (c.fetched == 0) {
      EXPECT_THROW(store->getBitmap(c.game, c.name), FatalError);
      // The message names the setting, its value and the file that holds it.
      EXPECT_EQ(log.lines().back(), std::string("!!!!!!!!") + c.failure + redirectedBy(key, c.setting));
      EXPECT_THROW(store->getDisplayObject(c.game, c.name), FatalError) << "a picture's name is fetched as a picture";
      continue;
    }
    EXPECT_EQ(tagOf(store->getBitmap(c.game, c.name)), c.fetched);
    EXPECT_EQ(tagOf(std::static_pointer_cast<Bitmap>(store->getDisplayObject(c.game, c.name))), c.fetched);
  }
}

TEST(AssetStore, AProbeOfANameWithoutItsPictureFollowsNoRedirect) {
  // A redirect to a picture the store holds does not make a name it lacks present.
  ScopedSetting setting("MainSlots_Missing", "Common_GameLevelBackgrounds3");
  auto store = makeStore();
  EXPECT_FALSE(store->containsBitmap("MainSlots", "Missing"));
  EXPECT_EQ(tagOf(store->getBitmap("MainSlots", "Missing")), 0xFF000003u) << "the fetch follows it";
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
    Millis fetchedLength;  // -1: the fetch is fatal
    const char* failure;
    bool logsFormat;
    bool logsSilenced;  // a redirect to a sound the store lacks says so
  };
  const Case cases[] = {
      {"WinSound", "DoNotPlay", false, -1, "Asked about unknown game ", false, false},
      {"WinSound", "MainSlots_CashSound", true, 200, "", false, false},
      {"WinSound", "MainSlots_NoSuchSound", false, -1, "Asked about unknown asset MainSlots:NoSuchSound", false, true},
      {"WinSound", "Background", false, -1, "Asked about unknown game ", true, false},
  };
  const ScopedSourceFile translations(TRANSLATIONS);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const std::string key = std::string("MainSlots_") + c.name;
    ScopedSetting setting(key, c.setting);
    LogCapture log;
    auto store = makeStore();
    EXPECT_EQ(store->containsSound("MainSlots", c.name), c.contained);
    EXPECT_EQ(store->containsSound("MainSlots", c.name), c.contained);
    EXPECT_EQ(log.contains("Sound asset Background has an incorrect name format. There is no '_' character to "
                           "delinate the game name from the asset name."),
              c.logsFormat);
    const std::string silenced = "Sound asset " + std::string(c.setting) + " is not in the catalogue; the setting " +
                                 key + " = \"" + c.setting + "\" of the translation file " + TRANSLATIONS +
                                 " leaves MainSlots:" + c.name + " silent";
    EXPECT_EQ(std::ranges::count(log.lines(), silenced), c.logsSilenced ? 1 : 0) << "said once, when it is said";
    if (c.fetchedLength < 0) {
      EXPECT_THROW(store->getSound("MainSlots", c.name), FatalError);
      EXPECT_EQ(log.lines().back(), std::string("!!!!!!!!") + c.failure + redirectedBy(key, c.setting));
    } else {
      EXPECT_EQ(store->getSound("MainSlots", c.name)->lengthMs(), c.fetchedLength);
    }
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
