// Clip descriptors come from the media folder, which an art pack may replace file by file: every
// descriptor ends in a ClipFormatError that says why, or in a clip whose numbers lie in their
// ranges and whose files stay inside its folder.
#include <cairo.h>
#include <gtest/gtest.h>

#include "fuzz/FuzzRun.h"
#include "fuzz/FuzzSupport.h"
#include "platform/clip/ChildrenClip.h"
#include "platform/clip/ClipLoader.h"
#include "platform/core/Scheduler.h"
#include "platform/display/BlankPng.h"
#include "platform/sound/SilentSoundMixer.h"
#include "platform/sound/SilentWave.h"

namespace vt::fuzz {
namespace {

const std::vector<std::string> SEEDS = {
    R"({"sheet": "Sheet.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 4, "frameRate": 24})",
    // Files the game could not hold: a picture of 10000x10000, a sound of six minutes, a clip of
    // more children than it may have, and one of the most children, all showing one picture.
    R"({"sheet": "Huge.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 4, "frameRate": 24})",
    R"({"sheet": "Sheet.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 4, "frameRate": 24,
        "sound": {"file": "Long.wav", "frame": 1}})",
    test::childrenClip("Sheet.png", 4, 2, 4, std::vector<std::string>(ClipDescriptor::MAX_CHILDREN + 1, "Shine.png")),
    test::childrenClip("Sheet.png", 4, 2, 4, std::vector<std::string>(ClipDescriptor::MAX_CHILDREN, "Shine.png")),
    R"({"sheet": "Sheet.png", "frameWidth": 4, "frameHeight": 2, "frameCount": 3, "frameRate": 12.5, "columns": 2,
        "sound": {"file": "Sound.wav", "frame": 2},
        "children": [{"name": "shine", "image": "Shine.png",
                      "frames": [{"x": 1, "y": 2}, {"x": -3.5, "visible": false}, {}]}]})",
    R"({"sheet":"Sheet.png","frameWidth":8,"frameHeight":4,"frameCount":1,"frameRate":120,"children":[]})",
};

const std::vector<std::string> DICTIONARY = {
    "\"sheet\"",
    "\"frameWidth\"",
    "\"frameHeight\"",
    "\"frameCount\"",
    "\"frameRate\"",
    "\"columns\"",
    "\"sound\"",
    "\"file\"",
    "\"frame\"",
    "\"children\"",
    "\"name\"",
    "\"image\"",
    "\"frames\"",
    "\"x\"",
    "\"y\"",
    "\"visible\"",
    "\"Sheet.png\"",
    "\"Shine.png\"",
    "\"Sound.wav\"",
    "\"Huge.png\"",
    "\"Long.wav\"",
    "\"../Sheet.png\"",
    "\"/etc/passwd\"",
    "\"a\\\\b\"",
    "\"./Sheet.png\"",
    "\"\\u0000\"",
    "\"\\ud83d\\ude00\"",
    "4096",
    "4097",
    "10000",
    "10001",
    "0.01",
    "120.0001",
    "-0",
    "1e308",
    "true",
    "false",
    "null",
    "{",
    "}",
    "[",
    "]",
    ":",
    ",",
    "[{}]",
    "{\"x\":1}",
    "\"",
    "\\",
};

// A sheet of `columns` x `rows` cells of 4x2 pixels.
void writeSheet(const std::filesystem::path& file, int columns, int rows) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4 * columns, 2 * rows);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
}

std::string soundness(const ClipDescriptor& clip) {
  if (!isPathInsideFolder(clip.sheet)) return "the sheet \"" + clip.sheet + "\" lies outside the folder";
  if (clip.frameWidth < 1 || clip.frameWidth > ClipDescriptor::MAX_FRAME_SIZE || clip.frameHeight < 1 ||
      clip.frameHeight > ClipDescriptor::MAX_FRAME_SIZE)
    return "a frame size out of range";
  if (clip.frameCount < 1 || clip.frameCount > ClipDescriptor::MAX_FRAMES) return "a frame count out of range";
  if (!(clip.frameRate > 0 && clip.frameRate <= ClipDescriptor::MAX_FRAME_RATE)) return "a frame rate out of range";
  if (clip.columns && *clip.columns < 1) return "a column count below 1";
  if (clip.sound &&
      (!isPathInsideFolder(clip.sound->file) || clip.sound->frame < 1 || clip.sound->frame > clip.frameCount))
    return "a sound outside the folder or its frames";
  for (const auto& child : clip.children) {
    if (child.name.empty() || !isPathInsideFolder(child.image)) return "a child without a name or outside the folder";
    if (child.frames.size() != static_cast<std::size_t>(clip.frameCount)) return "a child track of the wrong length";
  }
  return {};
}

TEST(Fuzz, ClipDescriptors) {
  VirtualScheduler sched;
  SilentSoundMixer mixer;
  TempFolder folder;
  writeSheet(folder.path() / "Sheet.png", 2, 2);
  writeSheet(folder.path() / "Shine.png", 1, 1);
  writeBytes(folder / "Sound.wav", test::silentWave(100));
  writeBytes(folder / "Huge.png", test::blankPng(10000, 10000));
  writeBytes(folder / "Long.wav", test::silentWave(6 * 60 * 1000));

  FuzzPlan plan;
  plan.name = "clip-descriptors";
  plan.seeds = SEEDS;
  plan.dictionary = DICTIONARY;
  plan.inputs = 20000;
  plan.feed = [&](const std::string& input) -> std::string {
    try {
      const ClipDescriptor clip = ClipDescriptor::parse(input);
      if (auto fault = soundness(clip); !fault.empty()) return fault;
    } catch (const ClipFormatError& error) {
      return unclear(error.what(), "clip: ");
    }
    // A descriptor that reads well is loaded with its files as the game would load it.
    try {
      const ClipPtr clip = readClip({input.begin(), input.end()}, folder.path());
      if (!clip) return "a clip read as nothing";
      if (clip->totalFrames() < 1) return "a clip without frames";
      clip->dispose();
    } catch (const ClipFormatError& error) {
      return unclear(error.what(), "clip: ");
    }
    return {};
  };
  runFuzz(plan);
}

}  // namespace
}  // namespace vt::fuzz
