// The application's catalogue over the generated media, with the journey-map store merged in.
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "assets/LiveEmbbededAssets.h"
#include "assets/MediaFolder.h"
#include "assets/SupportAssets.h"
#include "platform/clip/Clip.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace vt {
namespace {

using test::EventLog;

// Checks how the merged catalogue looks up, decodes, shares and reports its assets, by running it
// against the media folder of the build. The fixture gives each test a fresh journey store and a
// catalogue created over it, so one object answers for "MainSlots" as well as "SupportGame".
// Pictures and sounds can be fetched straight away, but clips and their events need load() first
// and then scheduler.settle(). The media folders are static settings shared by the whole process,
// so a test that redirects them affects later tests unless the setting is put back.
struct Catalogue : ::testing::Test {
  Catalogue() { MediaFolder::setBuiltInFolder(VT_MEDIA_DIR); }
  // Some tests point the built-in folder at a scratch folder that is gone by the time they end, so
  // the real one is set again here. The override folder is not touched: a test that sets one
  // clears it itself.
  ~Catalogue() override { MediaFolder::setBuiltInFolder(VT_MEDIA_DIR); }

  // Members are built in this order and destroyed in reverse: the scheduler outlives both stores,
  // and support must exist before the initializer of catalogue reads it.
  VirtualScheduler scheduler;
  std::shared_ptr<SupportAssets> support = AssetEmbbeded::create<SupportAssets>();
  std::shared_ptr<LiveEmbbededAssets> catalogue =
      AssetEmbbeded::create<LiveEmbbededAssets>(AssetEmbbeded::SubAssets{support});
};

TEST_F(Catalogue, InitWaitsForAllSevenClips) {
  // The listeners go in before load(), since an event raised earlier would not reach them.
  EventLog events(*catalogue, {"Asset Loaded", "init", "ioError"});
  catalogue->load();
  EXPECT_TRUE(events.events().empty());  // clips load in the background, after load returns
  scheduler.settle();
  // Comparing the whole list also rules out an "ioError", a second "init" and an "init" that comes
  // before the last clip.
  EXPECT_EQ(events.events(), (std::vector<std::string>{"Asset Loaded", "Asset Loaded", "Asset Loaded", "Asset Loaded",
                                                        "Asset Loaded", "Asset Loaded", "Asset Loaded", "init"}));
  auto clip = catalogue->getDisplayObject("MainSlots", "Foreground14");
  ASSERT_NE(clip, nullptr);
  // A clip is one shared instance, so asking twice gives the same pointer; a picture is a new
  // object on each fetch.
  EXPECT_EQ(clip, catalogue->getDisplayObject("MainSlots", "Foreground14"));
  EXPECT_DOUBLE_EQ(clip->width(), 147);
  EXPECT_DOUBLE_EQ(clip->height(), 440);
  auto frames = std::dynamic_pointer_cast<Clip>(clip);
  ASSERT_NE(frames, nullptr);
  EXPECT_EQ(frames->totalFrames(), 20);
  EXPECT_EQ(frames->soundVolume(), 0);  // the clip's own sound is muted once it is decoded
  // This clip belongs to the journey store, on which load() is never called: loading the catalogue
  // is enough to have it served here.
  EXPECT_NE(catalogue->getDisplayObject("SupportGame", "arrowClip"), nullptr);
}

// A value window frees the pixels of its picture when it goes; the next window made from the same
// picture (the captions of the next pick bonus) still gets the picture whole.
TEST_F(Catalogue, APictureWhosePixelsWereReleasedIsReadAgain) {
  catalogue->load();
  auto first = catalogue->getBitmap("SubAdvancedPick2", "PickCaptionGraphic");
  ASSERT_NE(first, nullptr);
  // The bounds are kept as a value before the pixels go. They must not be empty, or the comparison
  // at the end could pass with two empty rectangles.
  const Rectangle size = first->contentBounds();
  ASSERT_FALSE(size.isEmpty());
  first->bitmapData()->dispose();
  auto next = catalogue->getBitmap("SubAdvancedPick2", "PickCaptionGraphic");
  EXPECT_FALSE(next->bitmapData()->disposed());
  EXPECT_EQ(next->contentBounds(), size);
}

TEST_F(Catalogue, AMissingClipFileEndsInIoError) {
  test::ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.path();
  // The scratch folder is empty, so no clip file can be found in it. It has to be set before
  // load(), which starts the clips.
  MediaFolder::setBuiltInFolder(folder);
  EventLog events(*catalogue, {"init", "ioError"});
  catalogue->load();
  scheduler.settle();
  ASSERT_FALSE(events.events().empty());
  // Only the first event is pinned down; how many "ioError" events follow is left open, while
  // "init" must not occur at all.
  EXPECT_EQ(events.events().front(), "ioError");
  EXPECT_EQ(std::count(events.events().begin(), events.events().end(), "init"), 0);
}

TEST_F(Catalogue, ProbesOfTheSpecialNames) {
  catalogue->load();
  struct Case {
    const char* game;
    const char* name;
    bool bitmap, media, sound;
  };
  // Rows with three false values name a known game that lacks the asset, which has to be a quiet
  // "no". "Foreground5" is such a row although its numbered copies "Foreground5-0" and
  // "Foreground5-14" exist, and "Foreground14" is a clip and not a picture.
  const Case cases[] = {
      {"MainSlots", "Foreground5", false, false, false},     {"MainSlots", "Foreground5-0", true, false, false},
      {"MainSlots", "Foreground5-14", true, false, false},   {"MainSlots", "Foreground14", false, true, false},
      {"MainSlots", "GameLevelWindow", true, false, false},  {"MainSlots", "ForeSound15", false, false, true},
      {"Common", "GameLevelBackgrounds4", true, false, false}, {"SubAdvancedPick2", "BackDrops2", false, false, false},
      {"SubAdvancedPick2", "BackDrops4", true, false, false}, {"SubSimpleScreen13", "ClickSound", false, false, false},
      {"SubSimpleScreen14", "ClickSound", false, false, false}, {"SubSplashScreen2", "Background", false, false, false},
      {"SubPlaceHolder12", "Background", false, false, false}, {"SupportGame", "levelOverlay20", true, false, false},
      {"SupportGame", "backgroundMap", true, false, false},   {"SupportGame", "arrowClip", false, true, false},
  };
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + ":" + c.name);
    EXPECT_EQ(catalogue->containsBitmap(c.game, c.name), c.bitmap);
    EXPECT_EQ(catalogue->containsMedia(c.game, c.name), c.media);
    EXPECT_EQ(catalogue->containsSound(c.game, c.name), c.sound);
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Unknown keys get different answers by call: getBitmap logs and throws for a missing name in a
// known game, containsBitmap logs and returns false for an unknown game, and containsMedia throws
// for an unknown game.
TEST_F(Catalogue, FetchesUnderEmptyAndUnknownKeys) {
  catalogue->load();
  LogCapture log;
  EXPECT_THROW(catalogue->getBitmap("SubPlaceHolder12", "Background"), FatalError);
  EXPECT_TRUE(log.contains("!!!!!!!!Asked about unknown asset SubPlaceHolder12:Background"));
  EXPECT_FALSE(catalogue->containsBitmap("Nowhere", "Background"));
  EXPECT_TRUE(log.contains("Whilst checking if assets exists asked about unknown game Nowhere"));
  EXPECT_THROW(catalogue->containsMedia("Nowhere", "Background"), FatalError);
}

TEST_F(Catalogue, RequiredAssetsAreThere) {
  // The list grows to 59 entries: 1 for the symbols, 12 backgrounds, 18 lines, 24 pick images (2
  // games, 3 kinds, 4 numbers) and 4 selected images.
  std::vector<std::pair<std::string, std::string>> required = {{"MainSlots", "Symbols"}};
  for (const char* game : {"MainSlots", "SubAdvancedPick2", "SubAdvancedPick3", "SubSimpleScreen4", "SubSimpleScreen5",
                           "SubSimpleScreen6", "SubSimpleScreen7", "SubSimpleScreen8", "SubSimpleScreen9",
                           "SubSimpleScreen13", "SubSimpleScreen14", "SubSimpleScreen15"})
    required.emplace_back(game, "Background");
  // Lines are numbered from 1 to 18 inclusive, whereas the pick images below count from 0 to 3.
  for (int i = 1; i <= 18; ++i) required.emplace_back("MainSlots", "Line" + std::to_string(i));
  for (const char* game : {"SubAdvancedPick2", "SubAdvancedPick3"})
    for (const char* kind : {"IdleImage", "WinImage", "LoseImage"})
      for (int i = 0; i < 4; ++i) required.emplace_back(game, kind + std::to_string(i));
  for (int i = 0; i < 4; ++i) required.emplace_back("SubAdvancedPick2", "SelectedImage" + std::to_string(i));
  LogCapture log;
  for (const auto& [game, name] : required) {
    auto bitmap = catalogue->getBitmap(game, name);
    ASSERT_NE(bitmap, nullptr) << game << ":" << name;
    EXPECT_GT(bitmap->bitmapData()->width(), 1) << game << ":" << name;  // not the placeholder
  }
  // A picture whose file is missing is still returned, as a placeholder, but leaves a line in the
  // log, so an empty log is part of the proof that the files are there.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Every fetch is a picture of its own: the file is decoded once and its pixels are shared until a
// caller changes or disposes its copy, which leaves every other fetch whole.
TEST_F(Catalogue, EachFetchIsAnIndependentPictureOverPixelsDecodedOnce) {
  auto a = catalogue->getBitmap("MainSlots", "Background");
  auto b = catalogue->getBitmap("MainSlots", "Background");
  EXPECT_NE(a, b);
  EXPECT_NE(a->bitmapData(), b->bitmapData());
  // The two BitmapData objects differ yet point at one surface, which is how sharing shows before
  // either copy is changed.
  EXPECT_EQ(a->bitmapData()->surface(), b->bitmapData()->surface()) << "decoded once";
  const std::uint32_t pixel = a->bitmapData()->getPixel32(480, 288);

  // The fill covers the full 960x576 picture, so the sampled centre pixel (480, 288) is certainly
  // overwritten in this copy.
  a->bitmapData()->fillRect({0, 0, 960, 576}, 0xFF123456);
  EXPECT_EQ(b->bitmapData()->getPixel32(480, 288), pixel) << "a change stays in its own copy";
  b->bitmapData()->dispose();
  auto c = catalogue->getBitmap("MainSlots", "Background");
  EXPECT_EQ(c->bitmapData()->width(), 960) << "a disposed copy empties no later fetch";
  EXPECT_EQ(c->bitmapData()->getPixel32(480, 288), pixel);

  auto copy3 = catalogue->getBitmap("MainSlots", "Foreground5-3");
  auto copy9 = catalogue->getBitmap("MainSlots", "Foreground5-9");
  EXPECT_NE(copy3->bitmapData(), copy9->bitmapData());
  EXPECT_EQ(copy3->bitmapData()->width(), 110);
  // Numbered copies are separate pictures with the same image, so the same point of each has the
  // same colour.
  EXPECT_EQ(copy3->bitmapData()->getPixel32(55, 4), copy9->bitmapData()->getPixel32(55, 4));
}

TEST_F(Catalogue, SoundsDecodeFromTheirFiles) {
  LogCapture log;
  auto spin = catalogue->getSound("MainSlots", "SpinSound0");
  EXPECT_GE(spin->lengthMs(), 2900);
  EXPECT_LE(spin->lengthMs(), 3200);
  auto again = catalogue->getSound("MainSlots", "SpinSound0");
  // Each fetch is a new Sound object, but both refer to the same decoded data.
  EXPECT_NE(spin, again);
  EXPECT_EQ(spin->data(), again->data());  // decoded once
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(Catalogue, TheJourneyStoreOnItsOwn) {
  // instance() gives the store created last: the fixture's one here, and the second one at the end
  // of the test.
  EXPECT_EQ(SupportAssets::instance(), support);
  LogCapture log;
  // The journey store has no such sound, but its game is known to the sound lookup, so the answer
  // is a plain false with nothing logged.
  EXPECT_FALSE(catalogue->containsSound("SupportGame", "Anything"));
  EXPECT_TRUE(log.lines().empty());
  // The overlay numbered 20 exists, so 21 is the first number past the end.
  EXPECT_THROW(support->getBitmap("SupportGame", "levelOverlay21"), FatalError);
  EXPECT_TRUE(log.contains("!!!!!!!!Asked about unknown asset SupportGame:levelOverlay21"));
  // The store itself is never loaded: a clip asked of it is simply not there.
  EXPECT_EQ(support->getDisplayObject("SupportGame", "arrowClip"), nullptr);
  auto second = AssetEmbbeded::create<SupportAssets>();
  EXPECT_EQ(SupportAssets::instance(), second);
}

// The probe that succeeds on the merged catalogue fails here, which shows that "SupportGame" comes
// only from the sub-store handed to create.
TEST_F(Catalogue, WithoutTheJourneyStore) {
  auto alone = AssetEmbbeded::create<LiveEmbbededAssets>();
  LogCapture log;
  EXPECT_FALSE(alone->containsBitmap("SupportGame", "backgroundMap"));
  EXPECT_TRUE(log.contains("Whilst checking if assets exists asked about unknown game SupportGame"));
}

TEST_F(Catalogue, OverrideFolderReplacesFilesByName) {
  test::ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.path();
  // Media files are named game, hyphen, asset name. Copying a 50 pixel wide picture under the
  // background's name makes the replacement visible by its width alone.
  std::filesystem::copy_file(std::filesystem::path(VT_MEDIA_DIR) / "MainSlots-Foreground22.png",
                             folder / "MainSlots-Background.png", std::filesystem::copy_options::overwrite_existing);
  MediaFolder::setOverrideFolder(folder);
  EXPECT_EQ(catalogue->getBitmap("MainSlots", "Background")->bitmapData()->width(), 50);
  // The override folder holds no frame picture, so this one still comes from the built-in media.
  EXPECT_EQ(catalogue->getBitmap("MainSlots", "Frame")->bitmapData()->width(), 678);
  MediaFolder::setOverrideFolder({});
  // The width goes from 50 back to 960, so a picture fetched from the override folder must not be
  // served again once that folder is cleared.
  EXPECT_EQ(catalogue->getBitmap("MainSlots", "Background")->bitmapData()->width(), 960);
}

TEST_F(Catalogue, AnOverrideFolderThatIsNotThereIsReported) {
  LogCapture log;
  MediaFolder::setOverrideFolder("/no/such/folder");
  // The report comes from setting the folder, before anything is fetched.
  EXPECT_TRUE(log.contains("Media folder /no/such/folder is not a folder; the built-in media are used"));
  EXPECT_EQ(catalogue->getBitmap("MainSlots", "Background")->bitmapData()->width(), 960);
  MediaFolder::setOverrideFolder({});
}

TEST_F(Catalogue, AMissingFileShowsAPlaceholderAndSaysSo) {
  test::ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.path();
  MediaFolder::setBuiltInFolder(folder);
  LogCapture log;
  auto bitmap = catalogue->getBitmap("MainSlots", "Frame");
  // The second fetch is deliberate: the count below must stay at 1, so a missing file is logged
  // once and not once per fetch.
  catalogue->getBitmap("MainSlots", "Frame");
  EXPECT_EQ(bitmap->bitmapData()->width(), 32);
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& l) { return l.find("MainSlots-Frame.png is missing") != std::string::npos; }),
            1);
  // A missing sound file gives a sound of zero length, neither null nor an exception, so callers
  // can use the result as it is.
  EXPECT_EQ(catalogue->getSound("MainSlots", "WinSound")->lengthMs(), 0);
}

}  // namespace
}  // namespace vt
