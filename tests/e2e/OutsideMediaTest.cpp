// A media folder's files cost no more than the game can hold: a file that would decode to more (a
// sound of twenty minutes, a picture of 10000x10000, a clip of a hundred children, a descriptor of
// 200 MB) is refused with its line in the log, the built-in file plays in its place, and the game
// holds about as much memory as it does with the built-in media alone. A damaged picture is
// refused the same way: the screen is the one the built-in media make.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "GameBinary.h"
#include "GameProcess.h"
#include "platform/clip/ChildrenClip.h"
#include "platform/display/BlankPng.h"
#include "platform/sound/SilentWave.h"

namespace vt {
namespace {

struct Played {
  std::optional<int> status;
  long peakKilobytes = 0;
  std::string log;
  std::string screen;  // the screenshot's bytes
};

// A headless run of 9 s (the slot screen is up after about 8) with a screenshot at its end.
Played play(const fs::path& folder, const std::vector<std::string>& more) {
  // The refusals are lines of the game's trace, on its standard output.
  const fs::path shot = folder / "screen.png", trace = folder / "game.out";
  std::vector<std::string> args = {"--headless", "--run-ms", "9000", "--seed", "3", "--data-dir", folder.string(),
                                   "--screenshot", shot.string() + "@8800"};
  args.insert(args.end(), more.begin(), more.end());
  GameProcess game(args, trace, folder / "game.err");
  Played run;
  run.status = game.exitWithin(std::chrono::seconds(240));
  run.peakKilobytes = game.peakKilobytes().value_or(0);
  run.log = readAll(trace);
  run.screen = readAll(shot);
  return run;
}

// The first half of a built-in file.
std::string firstHalfOf(const std::string& builtInFile) {
  const std::string bytes = readAll(fs::path(VANTRELLO_BINARY).parent_path() / "Media" / builtInFile);
  return bytes.substr(0, bytes.size() / 2);
}

TEST(OutsideMedia, FilesThatWouldDecodeToTooMuchAreRefusedAndTheMemoryStaysBounded) {
  const struct {
    const char* file;
    std::string bytes;
    std::size_t sparseBytes;  // a file of this many zero bytes instead, holding no disk
    const char* why;
  } files[] = {
      // 20 minutes of silence is 212 MB decoded.
      {"MainSlots-WinSound.mp3", test::silentWave(20 * 60 * 1000), 0, "it lasts 1200 seconds, longer than"},
      // 400 MB of pixels.
      {"MainSlots-Background.png", test::blankPng(10000, 10000), 0, "the picture is 10000x10000 pixels, more than"},
      // A hundred copies of the clip's own 5 MB sheet.
      {"MainSlots-Foreground14.clip",
       test::childrenClip("MainSlots-Foreground14.frames.png", 147, 440, 20,
                          std::vector<std::string>(100, "MainSlots-Foreground14.frames.png")),
       0, "the descriptor has 100 children, more than"},
      {"SupportGame-particles.clip", "", 200u << 20, "the descriptor is larger than 1048576 bytes (209715200 bytes)"},
      // The background of the slot screen's first level, cut short.
      {"Common-GameLevelBackgrounds1.jpg", firstHalfOf("Common-GameLevelBackgrounds1.jpg"), 0,
       "broken JPEG: Premature end of JPEG file"},
  };
  SessionFolder builtIn, replaced;
  const fs::path media = replaced.path() / "media";
  fs::create_directories(media);
  for (const auto& f : files) {
    std::ofstream(media / f.file, std::ios::binary) << f.bytes;
    if (f.sparseBytes) fs::resize_file(media / f.file, f.sparseBytes);
  }

  const Played plain = play(builtIn.path(), {});
  const Played outside = play(replaced.path(), {"--media-dir", media.string()});
  ASSERT_EQ(plain.status, 0) << plain.log;
  ASSERT_EQ(outside.status, 0) << outside.log;
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    const std::string refused = "Media file " + (media / f.file).string() + " is refused (";
    const std::size_t at = outside.log.find(refused);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no refusal of " << f.file << ":\n" << outside.log;
      continue;
    }
    const std::string line = outside.log.substr(at, outside.log.find('\n', at) - at);
    EXPECT_NE(line.find(f.why), std::string::npos) << line;
    EXPECT_NE(line.find("); the built-in "), std::string::npos) << line;
  }
  EXPECT_FALSE(plain.screen.empty());
  EXPECT_TRUE(outside.screen == plain.screen) << "the built-in media are shown";
  // Had the files been decoded, the game would hold over 1.5 GB more.
  EXPECT_LT(outside.peakKilobytes, plain.peakKilobytes + 200 * 1024)
      << "with the built-in media alone: " << plain.peakKilobytes << " KB";
}

}  // namespace
}  // namespace vt
