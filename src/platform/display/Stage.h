#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Container.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// How the host shows the stage's 960x576 design area in its window.
enum class StageScaleMode {
  ShowAll,   // scaled to fit whole, proportions kept, bars around it
  ExactFit,  // stretched to fill the window
  NoScale,   // drawn 1:1: the stage takes the window's size
};

// Where the design area sits in the window when it does not fill it.
enum class StageAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The root of what the hosts draw and feed input to: a 960x576 design area on black at 30 frames per
// second. Hosts call dispatchPointer and dispatchKey with stage coordinates and render() each frame,
// and tell the stage their window's size. The stage raises "resize" whenever its own size changes,
// which happens only in no-scale mode.
class Stage : public Container {
 public:
  static constexpr int DESIGN_WIDTH = 960;
  static constexpr int DESIGN_HEIGHT = 576;
  static constexpr double FRAME_RATE = 30;
  static inline const std::string RESIZE = "resize";

  enum class Pointer { Down, Move, Up };

  Stage();

  // The design size, or the window's in no-scale mode.
  int stageWidth() const { return _scaleMode == StageScaleMode::NoScale ? _windowWidth : DESIGN_WIDTH; }
  int stageHeight() const { return _scaleMode == StageScaleMode::NoScale ? _windowHeight : DESIGN_HEIGHT; }
  StageScaleMode scaleMode() const { return _scaleMode; }
  void setScaleMode(StageScaleMode mode);
  StageAlign align() const { return _align; }
  void setAlign(StageAlign align) { _align = align; }
  int windowWidth() const { return _windowWidth; }
  int windowHeight() const { return _windowHeight; }
  void setWindowSize(int width, int height);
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
  // scale to the window). Defined with the renderer (platform/render/TreeDrawing.cpp).
  void render(cairo_surface_t* surface, const Matrix& toSurface = {}) const;

 private:
  std::shared_ptr<DisplayObject> keep(DisplayObject* object) const;
  void raise(DisplayObject* target, const char* type, double x, double y);
  void updateOver(DisplayObject* target, double x, double y);
  // Applies a change of mode or window and raises "resize" when the stage's size moved.
  void resizeBy(const std::function<void()>& change);

  StageScaleMode _scaleMode = StageScaleMode::ShowAll;
  StageAlign _align = StageAlign::Top;
  int _windowWidth = DESIGN_WIDTH;
  int _windowHeight = DESIGN_HEIGHT;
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
