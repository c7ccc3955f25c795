// The media the build generated: one file per entry, at the sizes and with the transparency the
// screens rely on, sounds of fitting lengths, and the same bytes on every run.
#include <cairo.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "AssetTestSupport.h"
#include "assets/AssetManifest.h"
#include "mediagen/Clip.h"
#include "mediagen/Look.h"
#include "mediagen/MediaGenerator.h"

namespace vt {
namespace {

const std::filesystem::path MEDIA = VT_MEDIA_DIR;

// Width and height in pixels. The default 0x0 stands for a file that could not be read and matches
// none of the expected sizes.
struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo gives no null on failure but a surface in an error state, so callers check
// cairo_surface_status before they touch the pixels. The Surface frees itself when it leaves
// scope.
Surface loadPng(const std::string& file) {
  return Surface(cairo_image_surface_create_from_png((MEDIA / file).c_str()), cairo_surface_destroy);
}

// Takes the size from the JPEG's header alone, without decoding the picture. A file that does not
// open gives 0x0.
Size jpegSize(const std::string& file) {
  std::FILE* f = std::fopen((MEDIA / file).c_str(), "rb");
  if (!f) return {};
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  // The error handler has to be in place before the decompressor is created, because creating it
  // can already report an error.
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  Size size{static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
  jpeg_destroy_decompress(&info);
  std::fclose(f);
  return size;
}

Size pictureSize(const std::string& file) {
  if (file.ends_with(".jpg")) return jpegSize(file);
  Surface s = loadPng(file);
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return {};
  return {cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get())};
}

// Reads the alpha, 0 to 255, of one pixel of a surface with 32 bits per pixel. The stride counts
// bytes, so the row is found on a byte pointer before x counts whole pixels. Alpha is in the top
// eight bits: 0x80102030 >> 24 gives 128.
int alphaAt(cairo_surface_t* s, int x, int y) {
  cairo_surface_flush(s);
  const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  return static_cast<int>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GeneratedMedia, EveryEntryHasItsFile) {
  for (const auto* list : {&AssetManifest::catalogue(), &AssetManifest::support()})
    for (const ManifestEntry& e : *list) {
      std::filesystem::path path = MEDIA / e.fileName();
      // file_size throws for a missing path, so the test stops here first.
      ASSERT_TRUE(std::filesystem::exists(path)) << path;
      EXPECT_GT(std::filesystem::file_size(path), 0u) << path;
    }
}

// Compares the two sets whole, so a surplus file fails as well as a missing one. A shared picture
// file enters the set once, while a clip brings two names, its descriptor and its frame sheet.
TEST(GeneratedMedia, NothingButTheCatalogueFilesAndTheirFrameSheets) {
  std::set<std::string> expected;
  for (const auto* list : {&AssetManifest::catalogue(), &AssetManifest::support()})
    for (const ManifestEntry& e : *list) {
      expected.insert(e.fileName());
      if (e.kind() == AssetKind::Clip) expected.insert(media::clipSheetName(e.game, e.file));
    }
  std::set<std::string> found;
  for (const auto& file : std::filesystem::directory_iterator(MEDIA)) found.insert(file.path().filename().string());
  // Names the catalogue leaves out, such as "reel-overlay0" or "PayTableBtn", are not made.
  EXPECT_EQ(found, expected);
}

// The symbol picture is a column of 30 square cells of 121 pixels, so 121 wide and 30 * 121 = 3630
// high. A file that cannot be read shows up here as 0x0.
TEST(GeneratedMedia, PicturesAtTheSizesTheScreensUse) {
  const std::pair<const char*, Size> cases[] = {
      {"MainSlots-allSymbols.png", {121, 30 * 121}},  {"MainSlots-Background.png", {960, 576}},
      {"MainSlots-Frame.png", {678, 377}},            {"MainSlots-Foreground5.png", {110, 110}},
      {"MainSlots-Foreground6.png", {110, 110}},      {"MainSlots-Foreground7.png", {124, 124}},
      {"MainSlots-Foreground31.png", {527, 526}},     {"MainSlots-Foreground18.jpg", {960, 576}},
      {"MainSlots-WinWindow.png", {421, 44}},         {"MainSlots-Line1.png", {672, 9}},
      {"MainSlots-Line4.png", {672, 251}},            {"MainSlots-Line18.png", {640, 130}},
      {"SubAdvancedPick2-Background.png", {960, 576}}, {"SubAdvancedPick2-FinalWinWindow.png", {624, 394}},
      {"SubAdvancedPick3-IdleImage0.png", {180, 258}}, {"SubAdvancedPick3-LoseImage2.png", {180, 257}},
      {"SubAdvancedPick3-BackDrops1.png", {679, 139}}, {"SubSimpleScreen4-Background.jpg", {960, 576}},
      {"SubSimpleScreen13-Background.png", {960, 576}}, {"Common-GameLevelBackgrounds0.jpg", {960, 576}},
      {"Common-GameLevelBackgrounds20.jpg", {960, 576}}, {"SupportGame-backgroundMap.jpg", {960, 576}},
      {"SupportGame-levelOverlay20.png", {960, 576}},
  };
  for (const auto& [file, size] : cases) EXPECT_EQ(pictureSize(file), size) << file;
}

TEST(GeneratedMedia, TransparentWhereTheGameDrawsBelow) {
  struct Case {
    const char* file;
    int x, y;
    bool opaque;
    const char* why;
  };
  // Points are in the picture's own pixels. Some are left as sums to show their parts: 7 + 60 is
  // 60 pixels in from x 7, and 29 * 121 + 60 = 3569 is the middle row of the last symbol cell.
  const Case cases[] = {
      {"MainSlots-GameLevelWindow.png", 30, 20, false, "level bar slot, top"},
      {"MainSlots-GameLevelWindow.png", 50, 310, false, "level bar slot, bottom"},
      {"MainSlots-GameLevelWindow.png", 8, 150, true, "meter rim"},
      {"SubSimpleScreen13-GameLevelWindow.png", 150, 25, false, "hub level bar slot"},
      {"MainSlots-Frame.png", 7 + 60, 7 + 180, false, "reel window of reel 0"},
      {"MainSlots-Frame.png", 550 + 120, 7 + 362, false, "reel window of reel 4, far corner"},
      {"MainSlots-Frame.png", 140, 200, true, "frame between reels 0 and 1"},
      {"MainSlots-Background.png", 480, 250, true, "reel window well"},
      {"MainSlots-Background.png", 838, 100, false, "sky over the level backdrop"},
      {"SubSimpleScreen13-Background.png", 480, 280, false, "hub middle over the journey map"},
      {"MainSlots-allSymbols.png", 60, 29 * 121 + 60, true, "symbol cells are opaque"},
      {"SupportGame-levelOverlay1.png", 5, 5, false, "city overlay away from its city"},
      {"SupportGame-levelOverlay1.png", 167, 237, true, "city overlay at Miami"},
      {"SubAdvancedPick2-BackDrops1.png", 150, 380, false, "over the caption of a pick, beside its figure"},
      {"MainSlots-StakeBtn.png", 50, 18, false, "under the stake window's text, which runs to x 468"},
      {"MainSlots-ProgressiveWindow.png", 65, 57, false, "from y 45 on, where the max-bet notice hangs"},
      {"MainSlots-ProgressiveWindow.png", 65, 50, true, "under the amount, whose ink reaches y 40"},
      {"MainSlots-Foreground8.png", 67, 10, false, "above y 45, where the jackpot window ends"},
      {"MainSlots-FreeSpinMessageWindow.png", 8, 28, false, "over the credit meter's corner"},
      {"MainSlots-FreeSpinMessageWindow.png", 410, 28, false, "over the win meter's corner"},
      {"SubAdvancedPick2-Foreground10.png", 70, 36, false, "over the bonus-win window"},
      {"SubAdvancedPick2-Foreground11.png", 75, 36, false, "over the picks-left window"},
      {"SubAdvancedPick3-BackDrops3.png", 480, 45, false, "the collect bar over the texts below its line"},
  };
  for (const Case& c : cases) {
    Surface s = loadPng(c.file);
    ASSERT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << c.file;
    int alpha = alphaAt(s.get(), c.x, c.y);
    // Opaque allows a little translucency, anything above 200; transparent must be exactly 0, so
    // that nothing tints what is drawn below.
    if (c.opaque) EXPECT_GT(alpha, 200) << c.file << ": " << c.why;
    else EXPECT_EQ(alpha, 0) << c.file << ": " << c.why;
  }
}

TEST(GeneratedMedia, ButtonsAreOpaqueWhereTheyAreHit) {
  int buttons = 0;
  for (const ManifestEntry& e : AssetManifest::catalogue()) {
    bool button = e.name.ends_with("_Up") || e.name.ends_with("_Down") || e.name.ends_with("Btn") ||
                  e.name.ends_with("Button") || e.name == "spin" || e.name == "AutoPlayOn";
    // JPEG has no alpha channel, so only PNG files can be tested for it.
    if (!button || e.format != MediaFormat::Png) continue;
    Surface s = loadPng(e.fileName());
    ASSERT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << e.fileName();
    // A button drawn in a part of its picture (to keep clear of a window's text beside it) is
    // opaque over that part.
    const media::DrawnPart drawn = media::findLook(e.game, e.file).drawn;
    int x = 0, y = 0, w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    if (!drawn.whole()) x = drawn.x, y = drawn.y, w = drawn.width, h = drawn.height;
    // Two points on the middle row are probed, at half and at a fifth of the width: for a 100 by
    // 40 picture, (50, 20) and (20, 20). With a drawn part, both are offset by its corner.
    EXPECT_EQ(alphaAt(s.get(), x + w / 2, y + h / 2), 255) << e.fileName();
    EXPECT_EQ(alphaAt(s.get(), x + w / 5, y + h / 2), 255) << e.fileName();
    ++buttons;
  }
  // Without a lower bound the test would also pass if the name rule matched no button at all.
  EXPECT_GE(buttons, 60);
}

TEST(GeneratedMedia, EverySymbolCellLooksDifferent) {
  Surface s = loadPng("MainSlots-allSymbols.png");
  ASSERT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS);
  cairo_surface_flush(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  std::set<std::string> cells;
  for (int id = 0; id < 30; ++id) {
    const char* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(s.get()));
    // Cuts out 121 full rows for each cell; cell 29 covers rows 3509 to 3629. The set drops equal
    // cells, so 30 left means no two are alike, though a single differing byte is enough to count.
    cells.insert(std::string(data + id * 121 * stride, static_cast<std::size_t>(121 * stride)));
  }
  EXPECT_EQ(cells.size(), 30u);
}

TEST(GeneratedMedia, ClipDescriptorsNameTheirFrames) {
  struct Case {
    const char* file;
    const char* frame;
  };
  const Case cases[] = {
      {"MainSlots-Foreground14.clip", "\"frameWidth\": 147, \"frameHeight\": 440"},
      {"MainSlots-Foreground50.clip", "\"frameWidth\": 960, \"frameHeight\": 440"},
      {"SupportGame-arrowClip.clip", "\"frameWidth\": 40, \"frameHeight\": 60"},
  };
  for (const Case& c : cases) {
    std::string text = readAll(MEDIA / c.file);
    // Searches the descriptor as plain text, so its spacing and the order of these two keys count
    // too.
    EXPECT_NE(text.find(c.frame), std::string::npos) << c.file << ": " << text;
    // Swaps the five characters of ".clip": "SupportGame-arrowClip.clip" becomes
    // "SupportGame-arrowClip.frames.png".
    std::string sheet = std::string(c.file).replace(std::string(c.file).size() - 5, 5, ".frames.png");
    EXPECT_NE(text.find("\"sheet\": \"" + sheet + "\""), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(MEDIA / sheet)) << sheet;
  }
}

// Works the length out from the frame count and the rate: 44100 frames at 22050 per second are
// 2000 ms. A frame holds one sample of each channel, so stereo needs no halving. The -1 for a file
// that does not open lies below every minimum and fails the test.
double lengthMs(const std::string& file) {
  SF_INFO info{};
  SNDFILE* f = sf_open((MEDIA / file).c_str(), SFM_READ, &info);
  if (!f) return -1;
  sf_close(f);
  return 1000.0 * static_cast<double>(info.frames) / info.samplerate;
}

TEST(GeneratedMedia, SoundLengthsFitTheirUse) {
  struct Case {
    const char* file;
    double minMs, maxMs;
  };
  const Case cases[] = {
      {"MainSlots-SpinSound0.mp3", 2000, 5200},    {"MainSlots-SpinSound3.mp3", 2000, 5200},
      {"MainSlots-LastSpinSound.mp3", 1000, 5200}, {"MainSlots-ReelStopSound.mp3", 50, 400},
      {"MainSlots-ButtonSound.mp3", 20, 250},      {"MainSlots-WinSound.mp3", 300, 2000},
      {"SubAdvancedPick2-BackgroundMusic.mp3", 4000, 20000}, {"SubSimpleScreen4-ClickSound.mp3", 20, 250},
  };
  for (const Case& c : cases) {
    double ms = lengthMs(c.file);
    EXPECT_GE(ms, c.minMs) << c.file;
    EXPECT_LE(ms, c.maxMs) << c.file;
  }
}

// Generates a sample of the files afresh in a scratch folder and compares them byte for byte with
// those of the build. Output that depended on the time or on unseeded chance would differ here.
TEST(GeneratedMedia, GeneratingAgainGivesTheSameBytes) {
  test::ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.path();
  media::MediaGenerator generator(folder);
  for (const ManifestEntry& e : media::MediaGenerator::distinctFiles()) {
    // Names are matched without their game, so each game's "Background" is in the sample. For the
    // clip Foreground14 only the descriptor is compared, not its frame sheet.
    bool sample = e.name == "Background" || e.name == "Symbols" || e.name == "WinSound" ||
                  e.name == "GameLevelBackgrounds7" || e.name == "Foreground14" || e.name == "levelOverlay3";
    if (!sample) continue;
    generator.generate(e);
    EXPECT_EQ(readAll(folder / e.fileName()), readAll(MEDIA / e.fileName())) << e.fileName();
  }
}

}  // namespace
}  // namespace vt
