#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "platform/store/SqliteStore.h"

namespace vt {
namespace {

// The size of a PNG, and a digest of its pixels to tell two pictures apart.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
};

Picture readPng(const fs::path& file) {
  Picture picture;
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    picture.pixels.assign(data, data + cairo_image_surface_get_stride(surface) * picture.height);
  }
  cairo_surface_destroy(surface);
  return picture;
}

TEST(HeadlessRunTest, GameStartsShowsTheFirstGameAndTheNextRunContinuesWithTheStoredBalance) {
  SessionFolder folder;
  const auto loading = folder.path() / "loading.png";
  const auto playing = folder.path() / "playing.png";
  const auto first = runGame(folder.path(),
                             "--run-ms 9000 --screenshot '" + loading.string() + "@1000' --screenshot '" +
                                 playing.string() + "@8500'",
                             "first.log");
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_NE(first.log.find("canShowGame - Game Loaded"), std::string::npos) << first.log;
  EXPECT_NE(first.log.find("removeSplash"), std::string::npos);
  EXPECT_EQ(first.log.find("!!!!!!!!"), std::string::npos) << "no fatal failure:\n" << first.log;

  const auto loadingPicture = readPng(loading);
  const auto playingPicture = readPng(playing);
  EXPECT_EQ(playingPicture.width, 960);
  EXPECT_EQ(playingPicture.height, 576);
  EXPECT_NE(loadingPicture.pixels, playingPicture.pixels) << "the first game replaced the loading screen";

  const auto events = folder.path() / "analytics-events.jsonl";
  auto loaded = linesWith(events, "\"Game Loaded\"");
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_NE(loaded[0].find("\"balance\":\"20000\""), std::string::npos) << loaded[0];
  EXPECT_NE(loaded[0].find("\"gameName\":\"MainSlots\""), std::string::npos) << loaded[0];

  double firstStart = 0;
  {
    SqliteStore store(folder.path());
    ASSERT_TRUE(store.get("balance"));
    ASSERT_TRUE(store.get("firstStartUpTime"));
    firstStart = *store.get("firstStartUpTime");
  }
  // Play happened: the next run must find the balance the player left.
  storeIn(folder.path(), {{"balance", 12345}});

  const auto second = runGame(folder.path(), "--run-ms 7000", "second.log");
  ASSERT_EQ(second.status, 0) << second.log;
  loaded = linesWith(events, "\"Game Loaded\"");
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_NE(loaded[1].find("\"balance\":\"12345\""), std::string::npos) << loaded[1];
  SqliteStore store(folder.path());
  EXPECT_EQ(store.get("firstStartUpTime"), firstStart) << "the second run is not a first start";
  EXPECT_EQ(store.get("balance"), 12345);
}

TEST(HeadlessRunTest, APressOnSpinPlaysOneRoundThatTheFlowBooksAndTheStoreKeeps) {
  SessionFolder folder;
  // The slot screen is up after about 8 s; the spin button sits at the lower right.
  const auto run = runGame(folder.path(), "--seed 7 --run-ms 20000 --click 730,530@9000", "spin.log");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("!!!!!!!!"), std::string::npos) << "no fatal failure:\n" << run.log;
  EXPECT_NE(run.log.find("MainSlots Game Finished with"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("Number of games played = 1"), std::string::npos) << run.log;

  // The stake left the balance when the reels started: a balance of 20000 less 90 was shown.
  EXPECT_NE(run.log.find("Balanced changed to 19910"), std::string::npos) << run.log;
  SqliteStore store(folder.path());
  ASSERT_TRUE(store.get("balance"));
  EXPECT_NE(*store.get("balance"), 20000) << "the round's stake and win were kept";
}

// A scripted letter presses the key that bears it, as in the window: "s" and "S" alike turn the
// sound off, and the store keeps it off.
TEST(HeadlessRunTest, AScriptedLetterIsTheKeyThatBearsIt) {
  for (const char* key : {"s", "S"}) {
    SCOPED_TRACE(key);
    SessionFolder folder;
    const auto run = runGame(folder.path(), std::string("--run-ms 9000 --key ") + key + "@8500", "key.log");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("Current Sound level = 0"), std::string::npos) << run.log;
    EXPECT_EQ(storedIn(folder.path(), "volume"), 0);
  }
}

// A media folder replaces files by name, one by one; a file it holds that cannot be used is
// reported and play goes on, and the run ends clean (the sanitized build reports any leak at exit).
TEST(HeadlessRunTest, AMediaFolderReplacesSingleFilesAndABrokenOneIsOnlyReported) {
  const struct {
    const char* what;
    const char* file;
    std::string bytes;
    const char* logged;  // a line the run writes about it, when it writes one
  } cases[] = {
      {"a sound file shorter than a header", "MainSlots-ForeSound16.mp3", "abcdefgh",
       "; the built-in sound MainSlots-ForeSound16.mp3 is played instead"},
      // The built-in clip at half its frame rate, over the built-in frame sheet.
      {"only a clip's descriptor", "MainSlots-Foreground14.clip",
       R"({"sheet": "MainSlots-Foreground14.frames.png", "frameWidth": 147, "frameHeight": 440, "frameCount": 20,
           "frameRate": 5, "columns": 10})",
       nullptr},
      // Refused whole: the built-in clip plays instead.
      {"a clip's descriptor that is not JSON", "MainSlots-Foreground14.clip", "{ not json",
       "MainSlots-Foreground14.clip is refused ("},
      {"a clip's frame sheet that is not a picture", "MainSlots-Foreground14.frames.png", "not a png",
       "MainSlots-Foreground14.frames.png is refused ("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SessionFolder folder;
    const fs::path override = folder.path() / "media";
    fs::create_directories(override);
    std::ofstream(override / c.file, std::ios::binary) << c.bytes;
    const auto run = runGame(folder.path(), "--run-ms 9000 --media-dir '" + override.string() + "'", "media.log");
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("!!!!!!!!"), std::string::npos) << "no fatal failure:\n" << run.log;
    EXPECT_EQ(run.log.find("LeakSanitizer"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("canShowGame - Game Loaded"), std::string::npos) << run.log;
    if (c.logged) {
      EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
    }
  }
}

}  // namespace
}  // namespace vt
