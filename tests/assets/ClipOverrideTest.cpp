// A clip is made of files that the media folders replace one by one: its descriptor, its frame
// sheet and its sound are each looked up by name, in the override folder first and then in the
// built-in media, and a name cannot lead out of those folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "AssetTestSupport.h"
#include "assets/FileClipDecoder.h"
#include "assets/MediaFolder.h"
#include "platform/clip/ChildrenClip.h"
#include "platform/clip/Clip.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/BlankPng.h"
#include "platform/sound/SilentSoundMixer.h"
#include "platform/sound/SilentWave.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Two generated sheets of 40x60 frames that differ in width (18 and 12 of them to a row), and two
// generated sounds that differ in length.
const fs::path MEDIA = VT_MEDIA_DIR;
const fs::path WIDE_SHEET = MEDIA / "SupportGame-BW_Coin.frames.png";
const fs::path NARROW_SHEET = MEDIA / "SupportGame-arrowClip.frames.png";
const fs::path SOUND = MEDIA / "MainSlots-ForeSound16.mp3";
const fs::path OTHER_SOUND = MEDIA / "MainSlots-SpinSound0.mp3";

std::string descriptor(double frameRate, const std::string& sheet = "Test-Clip.frames.png") {
  return R"({"sheet": ")" + sheet + R"(", "frameWidth": 40, "frameHeight": 60, "frameCount": 12, "frameRate": )" +
         std::to_string(frameRate) + R"(, "sound": {"file": "Test-Clip.mp3", "frame": 1}})";
}

struct ClipOverride : ::testing::Test {
  ClipOverride() {
    fs::create_directories(builtIn);
    fs::create_directories(overrideFolder);
    write(builtIn / "Test-Clip.clip", descriptor(12));
    fs::copy_file(WIDE_SHEET, builtIn / "Test-Clip.frames.png");
    fs::copy_file(SOUND, builtIn / "Test-Clip.mp3");
    MediaFolder::setBuiltInFolder(builtIn);
    MediaFolder::setOverrideFolder(overrideFolder);
  }
  ~ClipOverride() override {
    MediaFolder::setOverrideFolder({});
    MediaFolder::setBuiltInFolder(VT_MEDIA_DIR);
  }

  static void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

  // The clip the game's decoder makes of the clip file, or the error it reports.
  ClipPtr load(std::string& error) {
    ClipPtr clip;
    ClipLoadHandlers handlers;
    handlers.init = [&](std::shared_ptr<DisplayObject> root) { clip = std::dynamic_pointer_cast<Clip>(root); };
    handlers.error = [&](const std::string& text) { error = text; };
    const auto started = FileClipDecoder().start("Test-Clip.clip", std::move(handlers));
    scheduler.settle();
    if (clip) clip->dispose();
    return clip;
  }

  static Millis lengthOf(const fs::path& sound) { return Sound::fromFile(sound)->lengthMs(); }

  VirtualScheduler scheduler;
  SilentSoundMixer mixer;
  test::ScratchFolder scratch;
  fs::path builtIn = scratch.path() / "Media";
  fs::path overrideFolder = scratch.path() / "Override";
};

TEST_F(ClipOverride, EachFileOfAClipIsReplacedOnItsOwn) {
  ASSERT_NE(lengthOf(SOUND), lengthOf(OTHER_SOUND));
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder)> replace;
    double frameRate;
    int sheetWidth;
    fs::path sound;
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}, 12, 720, SOUND},
      {"only the descriptor", [](const fs::path& o) { write(o / "Test-Clip.clip", descriptor(6)); }, 6, 720, SOUND},
      {"only the sheet", [](const fs::path& o) { fs::copy_file(NARROW_SHEET, o / "Test-Clip.frames.png"); }, 12, 480,
       SOUND},
      {"only the sound", [](const fs::path& o) { fs::copy_file(OTHER_SOUND, o / "Test-Clip.mp3"); }, 12, 720,
       OTHER_SOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(overrideFolder);
    fs::create_directories(overrideFolder);
    c.replace(overrideFolder);
    MediaFolder::clearCache();
    std::string error;
    const ClipPtr clip = load(error);
    EXPECT_NE(clip, nullptr) << error;
    if (!clip) continue;
    EXPECT_DOUBLE_EQ(clip->frameRate(), c.frameRate);
    EXPECT_EQ(clip->parts().sheet->width(), c.sheetWidth);
    ASSERT_NE(clip->parts().sound, nullptr);
    EXPECT_EQ(clip->parts().sound->lengthMs(), lengthOf(c.sound));
  }
}

// An override descriptor whose sheet lies outside the media folders is refused, and the built-in
// clip plays: the sheet outside is never read.
TEST_F(ClipOverride, ANameIsLookedUpOnlyInsideTheMediaFolders) {
  fs::create_directories(overrideFolder / "sub");
  fs::copy_file(NARROW_SHEET, overrideFolder / "sub" / "Test-Clip.frames.png");
  fs::copy_file(NARROW_SHEET, scratch.path() / "Test-Clip.frames.png");
  for (const char* sheet : {"sub/Test-Clip.frames.png", "../Test-Clip.frames.png", "Missing.frames.png"}) {
    SCOPED_TRACE(sheet);
    write(overrideFolder / "Test-Clip.clip", descriptor(6, sheet));
    const LogCapture logs;
    std::string error;
    const ClipPtr clip = load(error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_DOUBLE_EQ(clip->frameRate(), 12) << "the built-in descriptor";
    EXPECT_EQ(clip->parts().sheet->width(), 720) << "the built-in sheet";
    // The refusal names the descriptor with its folder.
    EXPECT_TRUE(logs.contains("Media file " + (overrideFolder / "Test-Clip.clip").string() + " is refused (" +
                              (overrideFolder / "Test-Clip.clip").string() + ": "))
        << testing::PrintToString(logs.lines());
  }
}

// A damaged file of the override folder, whichever part of the clip it is, costs one line in the
// log that names it and says why, and the built-in clip plays in its place.
TEST_F(ClipOverride, ADamagedOverrideFallsBackToTheBuiltInClip) {
  const struct {
    const char* what;
    const char* file;
    std::string bytes;
    const char* why;  // part of the loader's reason
  } cases[] = {
      {"a descriptor that is not JSON", "Test-Clip.clip", "{ not json", "JSON"},
      {"a descriptor naming a sheet nowhere", "Test-Clip.clip", descriptor(6, "Missing.frames.png"),
       "\"Missing.frames.png\" is missing"},
      {"a sheet that is not a picture", "Test-Clip.frames.png", "not a png", "Test-Clip.frames.png"},
      {"a sound that does not decode", "Test-Clip.mp3", "abcdefgh", "cannot be decoded"},
      // Files the game could not hold: refused before they are decoded.
      {"a descriptor of 65 children", "Test-Clip.clip",
       test::childrenClip("Test-Clip.frames.png", 40, 60, 12, std::vector<std::string>(65, "Test-Clip.frames.png")),
       "the descriptor has 65 children, more than the 64 a clip may have"},
      {"a sheet of 4000x4000", "Test-Clip.frames.png", test::blankPng(4000, 4000),
       "the picture is 4000x4000 pixels, more than the 8847360 pixels the game decodes"},
      {"a sound of six minutes", "Test-Clip.mp3", test::silentWave(6 * 60 * 1000),
       "it lasts 360 seconds, longer than the 300 seconds the game plays"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(overrideFolder);
    fs::create_directories(overrideFolder);
    write(overrideFolder / c.file, c.bytes);
    MediaFolder::clearCache();
    const LogCapture logs;
    std::string error;
    const ClipPtr clip = load(error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_DOUBLE_EQ(clip->frameRate(), 12);
    EXPECT_EQ(clip->parts().sheet->width(), 720);
    ASSERT_NE(clip->parts().sound, nullptr);
    EXPECT_EQ(clip->parts().sound->lengthMs(), lengthOf(SOUND));
    // One refusal (a sound's decoder says its own reason before it).
    std::vector<std::string> refusals;
    std::ranges::copy_if(logs.lines(), std::back_inserter(refusals),
                         [](const std::string& line) { return line.find(" is refused (") != std::string::npos; });
    ASSERT_EQ(refusals.size(), 1u) << testing::PrintToString(logs.lines());
    const std::string& line = refusals[0];
    EXPECT_NE(line.find("Media file " + (overrideFolder / c.file).string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.why), std::string::npos) << line;
    EXPECT_NE(line.find("the built-in clip Test-Clip.clip is played instead"), std::string::npos) << line;
  }
}

// A damaged built-in clip is an error, whether or not the override folder held a damaged one too;
// the error is the built-in clip's, named with its folder.
TEST_F(ClipOverride, ADamagedBuiltInClipIsAnError) {
  write(builtIn / "Test-Clip.clip", "{ broken");
  for (const bool overridden : {false, true}) {
    SCOPED_TRACE(overridden ? "with a damaged override" : "alone");
    if (overridden) write(overrideFolder / "Test-Clip.clip", "{ also broken");
    std::string error;
    EXPECT_EQ(load(error), nullptr);
    EXPECT_EQ(error.rfind((builtIn / "Test-Clip.clip").string() + ": JSON", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace vt
