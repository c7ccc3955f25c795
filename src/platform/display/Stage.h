#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Container.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// The root of what the hosts draw and feed input to: a 960x576 design area on black at 30 frames per
// second. Hosts call dispatchPointer and dispatchKey with stage coordinates and render() each frame.
class Stage : public Container {
 public:
  static constexpr int DESIGN_WIDTH = 960;
  static constexpr int DESIGN_HEIGHT = 576;
  static constexpr double FRAME_RATE = 30;

  enum class Pointer { Down, Move, Up };

  Stage();

  int stageWidth() const { return DESIGN_WIDTH; }
  int stageHeight() const { return DESIGN_HEIGHT; }
  std::uint32_t color() const { return _color; }
  void setColor(std::uint32_t rgb) { _color = rgb; }
  double frameRate() const { return _frameRate; }
  void setFrameRate(double fps) { _frameRate = fps; }

  // The object that pointer events at this stage point go to (the stage itself over empty space).
  DisplayObject* hitTest(double x, double y) const;
  // Raises the pointer events for one input: over/out when the object under the pointer changes, then
  // mouseDown, mouseMove or mouseUp, and click when a press is released on the object it started on.
  void dispatchPointer(double x, double y, Pointer kind);
  // Raises keyDown or keyUp on the focused object (the stage unless one is set), bubbling to the stage.
  void dispatchKey(bool down, unsigned charCode, unsigned keyCode);
  DisplayObject* focus() const;
  void setFocus(const DisplayObjectPtr& object) { _focus = object; }

  // Clears the surface to the stage colour and draws the tree, through `toSurface` (for example a
  // scale to the window).
  void render(cairo_surface_t* surface, const Matrix& toSurface = {}) const;

 private:
  std::shared_ptr<DisplayObject> keep(DisplayObject* object) const;
  void raise(DisplayObject* target, const char* type, double x, double y);
  void updateOver(DisplayObject* target, double x, double y);

  std::uint32_t _color = 0x000000;
  double _frameRate = FRAME_RATE;
  std::weak_ptr<DisplayObject> _over;
  std::weak_ptr<DisplayObject> _pressed;
  bool _overStage = false;
  bool _pressedStage = false;
  std::weak_ptr<DisplayObject> _focus;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace vt
