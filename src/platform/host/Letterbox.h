#pragma once
#include <optional>
#include <utility>

namespace vt {

// Where the stage sits in a window: scaled to fit with its proportions kept, centred across and
// aligned to the top; the rest of the window is black bars.
struct Letterbox {
  double scale = 1;
  double offsetX = 0;
  double offsetY = 0;
  double width = 0;   // the stage's drawn size in window pixels
  double height = 0;

  static Letterbox fit(double stageWidth, double stageHeight, double windowWidth, double windowHeight);

  // A window point in stage coordinates, or none when it falls on a bar.
  std::optional<std::pair<double, double>> toStage(double windowX, double windowY) const;
};

}  // namespace vt
