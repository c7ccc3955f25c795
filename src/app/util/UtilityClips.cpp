#include "app/util/Utility.h"

#include <cmath>

#include "platform/display/DisplayObject.h"

namespace vt {

Point Utility::setClipSize(DisplayObject& clip, Point nominal, double newWidth, double newHeight,
                           bool scaleNominalSize) {
  if (scaleNominalSize) {
    if (newWidth == 0 || newHeight == 0 || nominal.x == 0 || nominal.y == 0) return nominal;
    clip.setWidth(clip.width() * newWidth / nominal.x);
    clip.setHeight(clip.height() * newHeight / nominal.y);
    clip.setScrollRect(Rectangle{0, 0, nominal.x, nominal.y});
    return {newWidth, newHeight};
  }
  if (newWidth == 0 || newHeight == 0) return {clip.width(), clip.height()};
  clip.setWidth(newWidth);
  clip.setHeight(newHeight);
  return {newWidth, newHeight};
}

Point Utility::resetClipSize(DisplayObject& clip, Point nominal, double currentWidth, double currentHeight,
                             bool scaleNominalSize) {
  if (!scaleNominalSize) return {currentWidth, currentHeight};
  if (currentWidth == 0 || currentHeight == 0) {
    clip.setWidth(nominal.x);
    clip.setHeight(nominal.y);
    return nominal;
  }
  clip.setWidth(clip.width() * nominal.x / currentWidth);
  clip.setHeight(clip.height() * nominal.y / currentHeight);
  return {currentWidth, currentHeight};
}

Point Utility::setClipOffsetAndSize(DisplayObject& clip, Point nominal, double width, double height,
                                    bool useNominalScaling, bool centerOrigin) {
  const Point size = setClipSize(clip, nominal, width, height, useNominalScaling);
  return centerOrigin ? Point{size.x / 2, size.y / 2} : Point{0, 0};
}

Point Utility::setClipPositionAndSize(DisplayObject& clip, Point nominal, double x, double y, double width,
                                      double height, bool useNominalScaling, bool centerOrigin) {
  const Point offset = setClipOffsetAndSize(clip, nominal, width, height, useNominalScaling, centerOrigin);
  clip.setX(x + offset.x);
  clip.setY(y + offset.y);
  return offset;
}

Rectangle Utility::getFrameSize(const DisplayObject& item, double totalFrames, double cols) {
  if (totalFrames == 0) totalFrames = 1;
  if (cols == 0) cols = 1;
  double rows = std::trunc(totalFrames / cols);
  if (std::fmod(totalFrames, cols) > 0) rows += 1;
  return {0, 0, item.width() / cols, item.height() / rows};
}

}  // namespace vt
