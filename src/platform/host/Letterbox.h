#pragma once
#include <optional>
#include <utility>

#include "platform/display/Stage.h"

namespace vt {

// Where the stage sits in a window: which part of the stage is shown (starting at stage point
// stageX, stageY), where in the window and at what scale. The rest of the window is black bars.
struct Letterbox {
  double scaleX = 1;
  double scaleY = 1;
  double offsetX = 0;  // the window point where the shown part starts
  double offsetY = 0;
  double width = 0;  // the shown part's size in window pixels
  double height = 0;
  double stageX = 0;  // the stage point drawn at (offsetX, offsetY)
  double stageY = 0;

  // The stage shown whole with its proportions kept, centred across and aligned to the top.
  static Letterbox fit(double stageWidth, double stageHeight, double windowWidth, double windowHeight);
  // A stage of the given design size shown by its scale mode and align.
  static Letterbox place(StageScaleMode mode, StageAlign align, double designWidth, double designHeight,
                         double windowWidth, double windowHeight);

  // The shown part's size in stage pixels: the size of the surface the stage is drawn on.
  double shownWidth() const { return scaleX > 0 ? width / scaleX : 0; }
  double shownHeight() const { return scaleY > 0 ? height / scaleY : 0; }

  // A window point in stage coordinates, or none when it falls on a bar.
  std::optional<std::pair<double, double>> toStage(double windowX, double windowY) const;
};

}  // namespace vt
