// A clip costs what its files decode to, once each: a picture that many children name is decoded
// once, and a clip whose files together decode to more than a clip may take is refused at the
// file that passes the bound, as is a descriptor too large to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "clip/ChildrenClip.h"
#include "display/BlankPng.h"
#include "platform/clip/ClipLoader.h"
#include "platform/core/Scheduler.h"
#include "platform/sound/SilentSoundMixer.h"
#include "sound/SilentWave.h"
#include "store/TempFolder.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Each picture 2400x2400: 23 MB decoded, a third of what a clip may take.
constexpr int SIDE = 2400;
constexpr std::size_t PICTURE_BYTES = std::size_t(SIDE) * SIDE * 4;

struct ClipBounds : ::testing::Test {
  ClipBounds() {
    test::writeBytes(folder / "Sheet.png", test::blankPng(8, 4));
    for (const char* name : {"A.png", "B.png", "C.png"}) test::writeBytes(folder / name, test::blankPng(SIDE, SIDE));
    test::writeBytes(folder / "Music.wav", test::silentWave(300 * 1000));
  }
  static std::string withSound(std::string descriptor) {
    descriptor.pop_back();  // its closing brace
    return descriptor + R"(, "sound": {"file": "Music.wav"}})";
  }

  VirtualScheduler scheduler;
  SilentSoundMixer mixer;
  test::TempFolder folder;
};

TEST_F(ClipBounds, AFileIsDecodedOnceAndWhatAClipsFilesDecodeToIsBounded) {
  ASSERT_GT(3 * PICTURE_BYTES, ClipDescriptor::MAX_DECODED_BYTES);
  const std::string pastTheBound = "clip: its files decode to more than the 67108864 bytes a clip may take (";
  const struct {
    const char* what;
    std::vector<std::string> children;  // the picture each child shows
    bool sound;
    std::string why;  // the start of the refusal; empty: loaded
  } cases[] = {
      {"the most children, all showing one picture", std::vector<std::string>(ClipDescriptor::MAX_CHILDREN, "A.png"),
       false, ""},
      {"two pictures, one of them twice", {"A.png", "B.png", "A.png"}, false, ""},
      {"three pictures", {"A.png", "B.png", "C.png"}, false,
       pastTheBound + std::to_string(3 * PICTURE_BYTES + 8 * 4 * 4) + " bytes with \"C.png\")"},
      {"two pictures and a sound of five minutes", {"A.png", "B.png"}, true, pastTheBound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string descriptor = test::childrenClip("Sheet.png", 4, 2, 4, c.children);
    if (c.sound) descriptor = withSound(descriptor);
    try {
      const ClipPtr clip = readClip({descriptor.begin(), descriptor.end()}, folder.path());
      EXPECT_EQ(c.why, "");
      const auto& images = clip->parts().childImages;
      ASSERT_EQ(images.size(), c.children.size());
      for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
          EXPECT_EQ(images[i] == images[j], c.children[i] == c.children[j]) << "one decoded picture per file";
      clip->dispose();
    } catch (const ClipFormatError& error) {
      EXPECT_NE(c.why, "") << error.what();
      EXPECT_EQ(std::string(error.what()).rfind(c.why, 0), 0u) << error.what();
    }
  }
}

TEST_F(ClipBounds, ADescriptorTooLargeIsRefusedBeforeItIsRead) {
  test::writeBytes(folder / "Huge.clip", "");
  fs::resize_file(folder / "Huge.clip", 200u << 20);
  ClipLoader loader;
  std::string error;
  loader.addEventListener(IOErrorEvent::IO_ERROR, [&](Event& e) { error = e.as<IOErrorEvent>().text(); });
  loader.load(folder / "Huge.clip");
  scheduler.settle();
  EXPECT_EQ(error, (folder / "Huge.clip").string() + ": the descriptor is larger than 1048576 bytes (209715200 bytes)");
}

}  // namespace
}  // namespace vt
