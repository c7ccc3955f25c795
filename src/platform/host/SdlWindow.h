#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/host/KeyMap.h"
#include "platform/host/Letterbox.h"
#include "platform/render/Region.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace vt {

enum class PointerAction { Down, Up, Move };

// What the window reports while it pumps its events. Pointer positions are in stage coordinates;
// a pointer over the black bars is not reported.
struct WindowEvents {
  std::function<void(PointerAction, double stageX, double stageY)> pointer;
  std::function<void(bool down, KeyCodes)> key;
  std::function<void(bool focused)> focus;
  std::function<void()> close;
  // The window's new size in window pixels.
  std::function<void(int width, int height)> resize;
};

// The game's desktop window: resizable, titled "Vantrello", showing the stage's pixels placed by
// the stage's scale mode and align (by default scaled to fit with black bars, aligned to the top).
// With an accelerated renderer the stage is a streamed texture scaled by the graphics card. Without
// one (SDL's own software renderer, or OpenGL drawn in software such as llvmpipe) scaling through
// OpenGL would cost more than the game: the stage is then copied straight onto the window's surface
// when it is shown at its own size, and scaled by SDL's software renderer otherwise. Either way only
// the changed rows go to the screen, and a frame that changed nothing shows nothing.
class SdlWindow {
 public:
  static inline const char* TITLE = "Vantrello";

  // Opens the window for a stage of the given size; null when there is no display, with the
  // reason in `error` (the display DISPLAY or WAYLAND_DISPLAY names that could not be opened, or
  // that neither names one). SDL's invisible drivers ("offscreen", "dummy"), which it falls back
  // to without a display, count as no display unless SDL_VIDEODRIVER asks for one.
  static std::unique_ptr<SdlWindow> open(int stageWidth, int stageHeight, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // What present() did with a frame.
  enum class Presented {
    Nothing,  // nothing changed and the window needed no redraw of its own
    Frame,    // the frame reached the window
    Failed,   // SDL refused a step: the next frame is shown whole (the first failure is logged)
  };

  // How the stage is placed from now on.
  void setLayout(StageScaleMode mode, StageAlign align);
  // Shows one frame: premultiplied ARGB pixels of the shown part of the stage, `width` x `height`,
  // `stride` bytes to a row, of which only `changed` differs from the last frame (all of it when
  // null). Nothing is put on the screen when nothing changed and the window needs no redraw of its
  // own (exposed, resized). After a failed frame the next one is shown whole, whatever it changed.
  Presented present(const std::uint8_t* pixels, int stride, int width, int height, const Region* changed = nullptr);
  // The pixel format frames are handed to SDL in: the window surface's own when frames are copied
  // onto it in software (so that the copy converts nothing), else ARGB8888.
  std::uint32_t frameFormat() const { return _frameFormat; }
  // The RGB colour the window shows at an output pixel (tests).
  std::uint32_t shownColour(int x, int y) const;
  // Whether frames are scaled by an accelerated renderer, or drawn in software.
  bool accelerated() const { return _accelerated; }
  // Hands every waiting event to `events`, first waiting up to `timeoutMs` for one (0: none). A
  // window the display lost (an X error: destroyed from outside) is reported once, as a close.
  void pumpEvents(int timeoutMs, const WindowEvents& events);
  void setScreensaverAllowed(bool allowed);

  // The stage's place in window coordinates (those of pointer events).
  Letterbox letterbox() const;
  SDL_Window* sdlWindow() const { return _window; }
  // Null while frames are copied straight onto the window's surface.
  SDL_Renderer* sdlRenderer() const { return _renderer; }

 private:
  SdlWindow(int stageWidth, int stageHeight) : _stageWidth(stageWidth), _stageHeight(stageHeight) {}
  bool makeTexture(int width, int height);
  // Where a frame of this size goes in output pixels.
  struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Placement place() const;
  // In software: the window's own surface when the frame is shown at its size, else a renderer.
  bool useSoftwarePath(bool straight);
  Presented presentStraight(const std::uint8_t* pixels, int stride, int width, int height, const Region* changed,
                            const Placement& at);
  Presented presentRendered(const std::uint8_t* pixels, int stride, int width, int height, const Region* changed,
                            const Placement& at);
  // The ends of a frame: shown, or refused by SDL at `step`.
  Presented shown();
  Presented failed(const char* step);
  void handle(const SDL_Event& event, const WindowEvents& events);
  void pointerAt(PointerAction action, double windowX, double windowY, const WindowEvents& events);

  int _stageWidth;
  int _stageHeight;
  StageScaleMode _mode = StageScaleMode::ShowAll;
  StageAlign _align = StageAlign::Top;
  int _textureWidth = 0;
  int _textureHeight = 0;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Texture* _texture = nullptr;
  bool _accelerated = true;
  bool _straight = false;      // frames go straight onto the window surface
  bool _redrawAll = true;      // the window shows nothing of the last frame (new, exposed, resized, failed)
  bool _failing = false;       // the last frame failed: its failure is logged already
  bool _lost = false;          // the display lost the window: its close is reported already
  std::uint32_t _frameFormat = 0;  // set when the window opens
};

}  // namespace vt
