// A clip is made of files that the media folders replace one by one: its descriptor, its frame
// sheet and its sound are each looked up by name, in the override folder first and then in the
// built-in media, and a name cannot lead out of those folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "AssetTestSupport.h"
#include "assets/FileClipDecoder.h"
#include "assets/MediaFolder.h"
#include "platform/clip/Clip.h"
#include "platform/core/Scheduler.h"
#include "platform/sound/SilentSoundMixer.h"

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

  static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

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

TEST_F(ClipOverride, ANameIsLookedUpOnlyInsideTheMediaFolders) {
  fs::create_directories(overrideFolder / "sub");
  fs::copy_file(NARROW_SHEET, overrideFolder / "sub" / "Test-Clip.frames.png");
  fs::copy_file(NARROW_SHEET, scratch.path() / "Test-Clip.frames.png");
  for (const char* sheet : {"sub/Test-Clip.frames.png", "../Test-Clip.frames.png", "Missing.frames.png"}) {
    SCOPED_TRACE(sheet);
    write(overrideFolder / "Test-Clip.clip", descriptor(12, sheet));
    std::string error;
    EXPECT_EQ(load(error), nullptr);
    // The message names the descriptor with its folder.
    EXPECT_EQ(error.rfind((overrideFolder / "Test-Clip.clip").string() + ": ", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace vt
