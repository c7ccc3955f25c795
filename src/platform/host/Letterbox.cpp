#include "platform/host/Letterbox.h"

#include <algorithm>

namespace vt {

namespace {

// The share of the free space that goes left of and above the design area: the aligns run left to
// right, then top to bottom, in threes.
std::pair<double, double> freeSpaceBefore(StageAlign align) {
  const int index = static_cast<int>(align);
  return {(index % 3) * 0.5, (index / 3) * 0.5};
}

}  // namespace

Letterbox Letterbox::fit(double stageWidth, double stageHeight, double windowWidth, double windowHeight) {
  return place(StageScaleMode::ShowAll, StageAlign::Top, stageWidth, stageHeight, windowWidth, windowHeight);
}

Letterbox Letterbox::place(StageScaleMode mode, StageAlign align, double designWidth, double designHeight,
                           double windowWidth, double windowHeight) {
  if (designWidth <= 0 || designHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return Letterbox{0, 0};
  const auto [beforeX, beforeY] = freeSpaceBefore(align);
  Letterbox box;
  box.width = windowWidth;
  box.height = windowHeight;
  switch (mode) {
    case StageScaleMode::ShowAll: {
      box.scaleX = box.scaleY = std::min(windowWidth / designWidth, windowHeight / designHeight);
      box.width = designWidth * box.scaleX;
      box.height = designHeight * box.scaleY;
      box.offsetX = (windowWidth - box.width) * beforeX;
      box.offsetY = (windowHeight - box.height) * beforeY;
      break;
    }
    case StageScaleMode::ExactFit:
      box.scaleX = windowWidth / designWidth;
      box.scaleY = windowHeight / designHeight;
      break;
    case StageScaleMode::NoScale:
      // The whole window is stage; the design area's corner sits where the align puts it.
      box.stageX = -(windowWidth - designWidth) * beforeX;
      box.stageY = -(windowHeight - designHeight) * beforeY;
      break;
  }
  return box;
}

std::optional<std::pair<double, double>> Letterbox::toStage(double windowX, double windowY) const {
  if (scaleX <= 0 || scaleY <= 0) return std::nullopt;
  const double x = windowX - offsetX;
  const double y = windowY - offsetY;
  if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
  return std::pair{stageX + x / scaleX, stageY + y / scaleY};
}

}  // namespace vt
