#pragma once
// Clip descriptors of many children, for the tests of a clip's bounds.
#include <string>
#include <vector>

namespace vt::test {

// A descriptor of `frameCount` frames of `frameWidth` x `frameHeight` from `sheet`, one to a row
// of the sheet's width, whose children show the pictures `images` names, one child each, placed
// at the top left on every frame.
inline std::string childrenClip(const std::string& sheet, int frameWidth, int frameHeight, int frameCount,
                                const std::vector<std::string>& images) {
  std::string frames;
  for (int i = 0; i < frameCount; ++i) frames += i ? ",{}" : "{}";
  std::string children;
  for (std::size_t i = 0; i < images.size(); ++i)
    children += std::string(i ? "," : "") + R"({"name": "child)" + std::to_string(i + 1) + R"(", "image": ")" +
                images[i] + R"(", "frames": [)" + frames + "]}";
  return R"({"sheet": ")" + sheet + R"(", "frameWidth": )" + std::to_string(frameWidth) + R"(, "frameHeight": )" +
         std::to_string(frameHeight) + R"(, "frameCount": )" + std::to_string(frameCount) +
         R"(, "frameRate": 12, "children": [)" + children + "]}";
}

}  // namespace vt::test
