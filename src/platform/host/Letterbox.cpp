#include "platform/host/Letterbox.h"

#include <algorithm>

namespace vt {

Letterbox Letterbox::fit(double stageWidth, double stageHeight, double windowWidth, double windowHeight) {
  Letterbox box;
  if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return Letterbox{0, 0, 0, 0, 0};
  box.scale = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
  box.width = stageWidth * box.scale;
  box.height = stageHeight * box.scale;
  box.offsetX = (windowWidth - box.width) / 2;
  box.offsetY = 0;
  return box;
}

std::optional<std::pair<double, double>> Letterbox::toStage(double windowX, double windowY) const {
  if (scale <= 0) return std::nullopt;
  const double x = windowX - offsetX;
  const double y = windowY - offsetY;
  if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
  return std::pair{x / scale, y / scale};
}

}  // namespace vt
