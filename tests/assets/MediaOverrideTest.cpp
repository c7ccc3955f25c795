// A picture or a sound of the override folder that the game refuses (damaged, too large to read,
// too large or too long to decode) costs one line in the log naming it and why, and the built-in
// file of that name is used in its place. A refused built-in picture shows the placeholder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "AssetTestSupport.h"
#include "assets/MediaFolder.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlankPng.h"
#include "platform/sound/SilentSoundMixer.h"
#include "platform/sound/SilentWave.h"
#include "platform/sound/Sound.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

struct MediaOverride : ::testing::Test {
  MediaOverride() {
    fs::create_directories(overrides);
    MediaFolder::setOverrideFolder(overrides);
  }
  ~MediaOverride() override {
    MediaFolder::setOverrideFolder({});
    MediaFolder::setBuiltInFolder(VT_MEDIA_DIR);
  }
  // The override folder holds that file alone.
  void write(const std::string& name, const std::string& bytes, std::uintmax_t sparseBytes = 0) {
    fs::remove_all(overrides);
    fs::create_directories(overrides);
    std::ofstream(overrides / name, std::ios::binary) << bytes;
    if (sparseBytes) fs::resize_file(overrides / name, sparseBytes);
    MediaFolder::clearCache();
  }

  SilentSoundMixer mixer;
  test::ScratchFolder scratch;
  fs::path overrides = scratch.path() / "override";
};

// A file of the override folder, and why it is refused.
struct Replacement {
  const char* what;
  const char* file;
  std::string bytes;
  std::uintmax_t sparseBytes;  // when above 0, the file is this many zero bytes that hold no disk
  const char* why;
};

// The line says which file, why and what is used instead: "Media file F is refused (WHY); the
// built-in picture NAME is shown instead".
void expectOneRefusal(const LogCapture& logs, const fs::path& file, const std::string& why, const std::string& use) {
  ASSERT_EQ(logs.lines().size(), 1u) << testing::PrintToString(logs.lines());
  const std::string& line = logs.lines()[0];
  EXPECT_EQ(line.rfind("Media file " + file.string() + " is refused (", 0), 0u) << line;
  EXPECT_NE(line.find(why), std::string::npos) << line;
  const std::string instead = "); the built-in " + use + " instead";
  EXPECT_TRUE(line.ends_with(instead)) << line;
}

TEST_F(MediaOverride, ARefusedPictureShowsTheBuiltInOne) {
  const Replacement cases[] = {
      {"a picture of 4000x4000", "MainSlots-Background.png", test::blankPng(4000, 4000), 0,
       "the picture is 4000x4000 pixels, more than the 8847360 pixels the game decodes"},
      {"a PNG of 0x0 pixels", "MainSlots-Frame.png", test::blankPng(0, 0), 0,
       "its header gives a size of 0x0 pixels, with none to show"},
      {"a PNG of colour type 7", "MainSlots-Foreground22.png", test::blankPng(4, 4, 7), 0,
       "colour type 7 is not one of PNG's"},
      {"a damaged JPEG", "Common-GameLevelBackgrounds1.jpg", "\xFF\xD8\xFF damaged", 0, "broken JPEG"},
      {"a file of 65 MB", "MainSlots-Background.png", "", 65u << 20, "is larger than 67108864 bytes (68157440 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.file, c.bytes, c.sparseBytes);
    const auto builtIn = BitmapData::load((fs::path(VT_MEDIA_DIR) / c.file).string());
    ASSERT_NE(builtIn, nullptr);
    const LogCapture logs;
    const auto shown = MediaFolder::picture(c.file);
    EXPECT_EQ(shown->width(), builtIn->width());
    EXPECT_EQ(shown->height(), builtIn->height());
    EXPECT_EQ(shown->getPixel32(shown->width() / 2, shown->height() / 2),
              builtIn->getPixel32(builtIn->width() / 2, builtIn->height() / 2));
    MediaFolder::picture(c.file);
    expectOneRefusal(logs, overrides / c.file, c.why, std::string("picture ") + c.file + " is shown");
  }
}

TEST_F(MediaOverride, ARefusedSoundPlaysTheBuiltInOne) {
  const Replacement cases[] = {
      {"a sound of six minutes", "MainSlots-WinSound.mp3", test::silentWave(6 * 60 * 1000), 0,
       "it lasts 360 seconds, longer than the 300 seconds the game plays"},
      {"a sound that does not decode", "MainSlots-WinSound.mp3", "abcdefgh", 0, "not a WAV, OGG Vorbis or MP3 sound"},
      {"a file of 65 MB", "MainSlots-ForeSound16.mp3", "", 65u << 20,
       "the file is larger than 67108864 bytes (68157440 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.file, c.bytes, c.sparseBytes);
    const auto builtIn = Sound::fromFile(fs::path(VT_MEDIA_DIR) / c.file);
    ASSERT_NE(builtIn, nullptr);
    const LogCapture logs;
    EXPECT_EQ(MediaFolder::sound(c.file)->lengthMs(), builtIn->lengthMs());
    MediaFolder::sound(c.file);
    expectOneRefusal(logs, overrides / c.file, c.why, std::string("sound ") + c.file + " is played");
  }
}

// A folder or a pipe under a media file's name is not opened (a pipe would wait for a writer): it
// is passed over for the built-in file, and said once.
TEST_F(MediaOverride, AFolderOrAPipeInAFilesPlaceIsPassedOverForTheBuiltInFile) {
  const fs::path picture = overrides / "MainSlots-Background.png";
  const fs::path sound = overrides / "MainSlots-WinSound.mp3";
  fs::create_directory(picture);
  ASSERT_EQ(::mkfifo(sound.c_str(), 0600), 0);
  MediaFolder::clearCache();
  const auto builtIn = BitmapData::load((fs::path(VT_MEDIA_DIR) / "MainSlots-Background.png").string());
  ASSERT_NE(builtIn, nullptr);
  const LogCapture logs;
  EXPECT_EQ(MediaFolder::picture("MainSlots-Background.png")->width(), builtIn->width());
  EXPECT_GT(MediaFolder::sound("MainSlots-WinSound.mp3")->lengthMs(), 0);
  EXPECT_EQ(MediaFolder::locate("MainSlots-WinSound.mp3"), fs::path(VT_MEDIA_DIR) / "MainSlots-WinSound.mp3");
  EXPECT_EQ(logs.lines(), (std::vector<std::string>{
                              "Media file " + picture.string() +
                                  " is refused (it is a folder); the built-in file MainSlots-Background.png is used instead",
                              "Media file " + sound.string() +
                                  " is refused (it is not a plain file); the built-in file MainSlots-WinSound.mp3 is used "
                                  "instead",
                          }));
}

// Without a built-in file to fall back on, a refused picture is the placeholder, as a refused
// built-in one is; each refusal is said once.
TEST_F(MediaOverride, ARefusedBuiltInPictureShowsThePlaceholder) {
  const fs::path builtIn = scratch.path() / "built-in";
  fs::create_directories(builtIn);
  MediaFolder::setBuiltInFolder(builtIn);
  std::ofstream(builtIn / "MainSlots-Frame.png", std::ios::binary) << test::blankPng(0, 0);
  for (const bool overridden : {false, true}) {
    SCOPED_TRACE(overridden ? "with a refused override" : "alone");
    if (overridden) write("MainSlots-Frame.png", test::blankPng(4, 4, 7));
    MediaFolder::clearCache();
    const LogCapture logs;
    EXPECT_EQ(MediaFolder::picture("MainSlots-Frame.png")->width(), 32);
    MediaFolder::picture("MainSlots-Frame.png");
    ASSERT_EQ(logs.lines().size(), overridden ? 2u : 1u) << testing::PrintToString(logs.lines());
    EXPECT_TRUE(logs.lines().back().starts_with("Media file " + (builtIn / "MainSlots-Frame.png").string() +
                                                " cannot be read (broken PNG: "))
        << logs.lines().back();
    EXPECT_TRUE(logs.lines().back().ends_with("with none to show); a placeholder is shown instead"))
        << logs.lines().back();
  }
}

}  // namespace
}  // namespace vt
