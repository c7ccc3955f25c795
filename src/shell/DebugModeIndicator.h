#pragma once
#include <memory>
#include <string>

#include "app/game/GameSettings.h"
#include "platform/display/Container.h"

namespace vt {

class Shape;
class TextField;

// A small corner label ("DEMO" unless told otherwise) on a translucent box, at the bottom right of
// the design area, above a host's top bar when there is one.
class DebugModeIndicator : public Container {
 public:
  static constexpr double FONT_SIZE = 8;
  static constexpr double RIGHT_MARGIN = 8;
  static constexpr double BOTTOM_MARGIN = 4;
  static constexpr double CORNER = 20;

  explicit DebugModeIndicator(std::string message = "DEMO", GameSettings::Rect topBarSize = {0, 0, 0, 0});

  const std::string& message() const { return _message; }
  void setMessage(std::string message);
  const std::shared_ptr<TextField>& label() const { return _label; }
  const std::shared_ptr<Shape>& box() const { return _box; }
  void dispose();

 private:
  void layout();

  std::string _message;
  GameSettings::Rect _topBar;
  std::shared_ptr<TextField> _label;
  std::shared_ptr<Shape> _box;
};

}  // namespace vt
