/*
 * Loads clips from real files in a temporary folder and plays them on a virtual clock. A test
 * writes a descriptor beside the pictures and the sound made in SetUp, lets the loader finish by
 * settling the scheduler, then steps one game frame at a time. What the clip says of itself is
 * compared with what it draws, as each cell of the sheet has its own colour. The loader's events
 * gather in the fixture, so a test that loads again must clear them first.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../sound/RecordingMixer.h"
#include "../sound/ToneFile.h"
#include "../store/TempFolder.h"
#include "platform/clip/ClipLoader.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Container.h"
#include "platform/sound/SilentSoundMixer.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Opaque ARGB, where frame n has entry n - 1. Channels are either 0 or 255, so they pass through
// drawing and PNG unchanged and can be compared exactly. A sheet may have no more cells than there
// are entries.
constexpr std::uint32_t FRAME_COLOURS[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};

// A folder holding a clip: a sheet of cells of 4x2 pixels, each filled with its frame's colour.
class ClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = root / "clips";
    fs::create_directories(folder);
    // Two by two cells give a picture of 8x4 pixels that holds exactly four frames, the count
    // `descriptor` states.
    writeSheet(folder / "Sheet.png", 2, 2);
    fs::copy_file(test::writeToneFile("wav", 200), folder / "Sound.wav", fs::copy_options::overwrite_existing);
    writeSheet(folder / "Shine.png", 1, 1);
  }

  // Fills the cells row by row, the order in which the clip counts its frames. With two columns, i
  // = 3 lands at x = (3 % 2) * 4 = 4 and y = (3 / 2) * 2 = 2, the lower right cell.
  static void writeSheet(const fs::path& path, int columns, int rows) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * 4, rows * 2);
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < columns * rows; ++i) {
      const std::uint32_t c = FRAME_COLOURS[i];
      // Cairo takes channels from 0 to 1; the alpha byte is not used.
      cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
      cairo_rectangle(cr, (i % columns) * 4, (i / columns) * 2, 4, 2);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
  }

  fs::path writeDescriptor(const std::string& json, const std::string& name = "Clip.clip") {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anyone gets its path. A second call with the same name replaces the text.
    std::ofstream(folder / name) << json;
    return folder / name;
  }

  // `extra` goes in right after the frame rate and must start with its own comma. With four frames
  // stated, a child passed in it needs four placements.
  static std::string descriptor(double frameRate, const std::string& extra = "") {
    return R"({"sheet": "Sheet.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 4, "frameRate": )" +
           std::to_string(frameRate) + extra + "}";
  }

  // Loads a clip and returns it once "init" came; counts the loader's events.
  ClipPtr loadClip(const std::string& json) {
    // A new loader for each call, so the listeners below are never added twice to one. It also
    // replaces the loader of the call before.
    loader = std::make_unique<ClipLoader>();
    for (const auto* type : {&ClipLoader::INIT, &ClipLoader::COMPLETE, &IOErrorEvent::IO_ERROR}) {
      loader->addEventListener(*type, [this](Event& e) {
        events.push_back(e.type());
        if (auto* error = dynamic_cast<IOErrorEvent*>(&e)) errorText = error->text();
      });
    }
    loader->load(writeDescriptor(json));
    // Holds only if the caller cleared `events`. It also proves that listeners added right after
    // load() would still hear everything.
    EXPECT_TRUE(events.empty()) << "loading finishes on a later tick";
    sched.settle();
    // Null after a failed load; `errorText` then has the reason.
    return loader->content();
  }

  // Runs the clock to the next game frame.
  void nextGameFrame() {
    // Steps by the smallest amount, so the clock halts just after the frame ran and no second one
    // can slip in.
    const auto frames = sched.frameCount();
    while (sched.frameCount() == frames) sched.advance(1);
  }

  // The colour the clip draws at its top-left pixel.
  static std::uint32_t shownColour(const Clip& clip) {
    // One cell in size. The pixel read lies inside the cell, so a sheet cut at the wrong place
    // shows another frame's colour.
    BitmapData target(4, 2, true, 0);
    target.draw(clip);
    return target.getPixel32(1, 1);
  }

  // Members are destroyed in reverse order, so the loader goes before the folder, the mixer and
  // the scheduler it was used with.
  VirtualScheduler sched;
  SilentSoundMixer mixer;
  test::TempFolder root;  // the folder's parent, removed after the test
  fs::path folder;
  std::unique_ptr<ClipLoader> loader;
  std::vector<std::string> events;
  std::string errorText;
};

TEST_F(ClipTest, StepsAtItsOwnRateOnTheGamesFrames) {
  struct Case {
    double clipRate, gameRate;
    std::vector<int> frames;  // after each game frame
  };
  // The frames are those of a clip that stands on 1 before the first game frame. At half the
  // game's rate it moves on every second frame; at double the rate it takes two steps at once and
  // goes from 1 to 3.
  const Case cases[] = {
      {15, 30, {1, 2, 2, 3, 3, 4, 4, 1}},
      {30, 30, {2, 3, 4, 1}},
      {30, 15, {3, 1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clipRate << " on " << c.gameRate);
    events.clear();
    sched.setFrameRate(c.gameRate);
    auto clip = loadClip(descriptor(c.clipRate));
    ASSERT_NE(clip, nullptr) << errorText;
    EXPECT_EQ(events, (std::vector<std::string>{"init", "complete"}));
    EXPECT_TRUE(clip->isPlaying()) << "a loaded clip plays";
    EXPECT_EQ(clip->totalFrames(), 4);
    std::vector<int> seen;
    std::vector<std::uint32_t> colours;
    // Settling the load may already have moved the clip, so its frame is taken as the origin and
    // not assumed to be 1.
    const int start = clip->currentFrame();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      nextGameFrame();
      seen.push_back(clip->currentFrame());
      colours.push_back(shownColour(*clip));
    }
    // The frames step relative to where the first tick left the clip.
    std::vector<int> expected;
    // Shifts the listed frame by the start and wraps it at four. From start 2 a listed 4 becomes
    // (4 - 1 + 2 - 1) % 4 + 1 = 1.
    for (int f : c.frames) expected.push_back((f - 1 + start - 1) % 4 + 1);
    EXPECT_EQ(seen, expected);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(colours[i], FRAME_COLOURS[seen[i] - 1]) << i;
  }
}

TEST_F(ClipTest, GotoIsBoundedAndNamedChildrenFollowTheirFrames) {
  // The child must not spoil the pixel that shownColour reads. On frame 1 it covers that pixel,
  // but with the same red as the frame; on frames 2 and 4 it starts further right, and on frame 3
  // it is hidden.
  auto clip = loadClip(descriptor(30, R"(, "children": [{"name": "shine", "image": "Shine.png",
      "frames": [{"x": 1}, {"x": 2, "y": 1}, {"visible": false}, {"x": 3}]}])"));
  ASSERT_NE(clip, nullptr) << errorText;
  // Asked frame and shown frame: below 1 gives the first, above 4 the last.
  const std::pair<int, int> gotos[] = {{2, 2}, {0, 1}, {-3, 1}, {4, 4}, {5, 4}, {99, 4}};
  for (auto [asked, shown] : gotos) {
    clip->gotoAndStop(asked);
    EXPECT_EQ(clip->currentFrame(), shown) << asked;
    EXPECT_EQ(shownColour(*clip), FRAME_COLOURS[shown - 1]) << asked;
  }
  for (int i = 0; i < 10; ++i) nextGameFrame();
  EXPECT_EQ(clip->currentFrame(), 4) << "a stopped clip holds its frame";

  // Fetched once and kept: the gotos below move this same object, they do not make a new one for
  // each frame.
  auto shine = clip->getChildByName("shine");
  ASSERT_NE(shine, nullptr);
  EXPECT_EQ(clip->getChildByName("nothing"), nullptr);
  clip->gotoAndStop(2);
  EXPECT_EQ(shine->x(), 2);
  EXPECT_EQ(shine->y(), 1);
  EXPECT_TRUE(shine->visible());
  // The jump places the child at once, before any game frame runs. Frame 4 does not mention
  // "visible", so the child comes back there and does not stay hidden from frame 3.
  clip->gotoAndPlay(3);
  EXPECT_FALSE(shine->visible());
  nextGameFrame();
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_TRUE(shine->visible());
  EXPECT_EQ(shine->x(), 3);
}

TEST_F(ClipTest, BrokenAndEscapingDescriptorsEndInOneErrorEvent) {
  // A real picture stands outside the clip's folder, so the rows that name it fail for their path
  // and not for a missing file.
  fs::copy_file(folder / "Sheet.png", folder.parent_path() / "Outside.png", fs::copy_options::overwrite_existing);
  std::ofstream(folder / "NotAPicture.png") << "plain text";
  struct Case {
    std::string json;
    std::string reason;
  };
  // The sheet is 8x4 pixels with four cells of 4x2. Five frames are one too many, and four columns
  // would need a width of 16.
  const Case cases[] = {
      {"{ not json", "JSON"},
      {R"({"sheet": "../Outside.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 1, "frameRate": 1})", "outside"},
      {R"({"sheet": "Missing.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 1, "frameRate": 1})", "Missing.png"},
      {R"({"sheet": "NotAPicture.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 1, "frameRate": 1})",
       "NotAPicture.png"},
      {R"({"sheet": "Sheet.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 5, "frameRate": 1})", "does not hold"},
      {R"({"sheet": "Sheet.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 4, "frameRate": 1, "columns": 4})",
       "does not hold"},
      {descriptor(30, R"(, "sound": {"file": "Sheet.png"})"), "sound"},
      {descriptor(30, R"(, "children": [{"name": "a", "image": "../Outside.png", "frames": [{}, {}, {}, {}]}])"),
       "outside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    events.clear();
    EXPECT_EQ(loadClip(c.json), nullptr);
    // Exactly one event: a failed load sends neither "init" nor "complete", and does not report
    // twice.
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_NE(errorText.find(c.reason), std::string::npos) << errorText;
    // rfind from position 0 matches only at the start, so the path must lead the message.
    EXPECT_EQ(errorText.rfind((folder / "Clip.clip").string() + ": ", 0), 0u)
        << "the message names the file in its folder: " << errorText;
  }
  events.clear();
  // A descriptor that does not exist is also told by the event, not by an exception from load().
  ClipLoader missing;
  missing.addEventListener(IOErrorEvent::IO_ERROR, [this](Event& e) { events.push_back(e.type()); });
  missing.load(folder / "NoSuchClip.clip");
  sched.settle();
  EXPECT_EQ(events, std::vector<std::string>{"ioError"});
}

TEST_F(ClipTest, LastFrameEventAndItsOwnSoundAtItsOwnVolume) {
  test::RecordingMixer speakers(4);  // installed over the fixture's silent mixer
  auto clip = loadClip(descriptor(30, R"(, "sound": {"file": "Sound.wav", "frame": 2})"));
  ASSERT_NE(clip, nullptr) << errorText;
  int lastFrames = 0;
  clip->addEventListener(Clip::LAST_FRAME, [&](Event&) { ++lastFrames; });
  // Set before the sound has started; the channel opened on frame 2 must take it over.
  clip->setSoundVolume(0.5);
  clip->gotoAndPlay(1);
  EXPECT_EQ(speakers.busyChannels(), 0);
  nextGameFrame();
  ASSERT_EQ(clip->currentFrame(), 2);
  EXPECT_EQ(speakers.busyChannels(), 1) << "the sound starts on its frame";
  EXPECT_DOUBLE_EQ(speakers.outputs[0].gain, 0.5);
  clip->setSoundVolume(0);
  EXPECT_DOUBLE_EQ(speakers.outputs[0].gain, 0.0) << "muting reaches the sound that plays";
  nextGameFrame();
  nextGameFrame();
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_EQ(lastFrames, 1);
  // From frame 4 the clip goes through 1, 2 and 3 back to 4, so the event comes once for each
  // round.
  for (int i = 0; i < 4; ++i) nextGameFrame();
  EXPECT_EQ(lastFrames, 2);
  // A count of one means the sound of the round before was ended, not left to play beside the new
  // one.
  clip->gotoAndPlay(2);
  EXPECT_EQ(speakers.busyChannels(), 1) << "entering the sound's frame again starts it over";
  clip->stop();
  EXPECT_EQ(speakers.busyChannels(), 1) << "the sound plays on when the clip stops";
  loader->unloadAndStop();
  EXPECT_EQ(speakers.busyChannels(), 0) << "unloading ends it";
}

TEST_F(ClipTest, UnloadStopsTheClipTakesItOffAndCancelsALoad) {
  auto clip = loadClip(descriptor(30));
  ASSERT_NE(clip, nullptr);
  auto holder = std::make_shared<Container>();
  // Once shown, the clip has a parent besides the loader; unloading has to undo both ties.
  holder->addChild(clip);
  loader->unloadAndStop();
  EXPECT_EQ(loader->content(), nullptr);
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_FALSE(clip->isPlaying());
  // The clip outlives its unloading through the pointer held here, so a late play() is possible
  // and must do nothing.
  clip->play();
  EXPECT_FALSE(clip->isPlaying()) << "an unloaded clip stays stopped";

  events.clear();
  // Unloaded before the clock moves, while the load is still pending. The loader kept its
  // listeners from loadClip, so a load that went on would show up in `events`.
  loader->load(writeDescriptor(descriptor(30)));
  loader->unloadAndStop();
  nextGameFrame();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(loader->content(), nullptr);
}

TEST_F(ClipTest, LoadsFromBytesWithTheFilesBesideThem) {
  ClipLoader fromBytes;
  std::vector<std::string> heard;
  fromBytes.addEventListener(ClipLoader::INIT, [&](Event& e) { heard.push_back(e.type()); });
  const std::string json = descriptor(12);
  // The bytes have no path of their own: the folder says where "Sheet.png" is looked up, and the
  // name stands for the descriptor in error messages.
  fromBytes.loadBytes({json.begin(), json.end()}, folder, "MainSlots-Coin");
  sched.settle();
  ASSERT_EQ(heard, std::vector<std::string>{"init"});
  EXPECT_DOUBLE_EQ(fromBytes.content()->frameRate(), 12);

  std::string message;
  fromBytes.addEventListener(IOErrorEvent::IO_ERROR, [&](Event& e) { message = e.as<IOErrorEvent>().text(); });
  // Valid JSON but not an object, so it fails as a descriptor. The same loader takes this second
  // load.
  const std::string broken = "[]";
  fromBytes.loadBytes({broken.begin(), broken.end()}, folder, "MainSlots-Broken");
  sched.settle();
  EXPECT_NE(message.find("MainSlots-Broken"), std::string::npos) << message;
}

}  // namespace
}  // namespace vt
