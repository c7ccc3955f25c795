#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/host/KeyMap.h"
#include "platform/host/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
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
class SdlWindow {
 public:
  static inline const char* TITLE = "Vantrello";

  // Opens the window for a stage of the given size; null when there is no display, with the
  // reason in `error`.
  static std::unique_ptr<SdlWindow> open(int stageWidth, int stageHeight, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // How the stage is placed from now on.
  void setLayout(StageScaleMode mode, StageAlign align);
  // Shows one frame: premultiplied ARGB pixels of the shown part of the stage, `width` x `height`,
  // `stride` bytes to a row.
  void present(const std::uint8_t* pixels, int stride, int width, int height);
  // Hands every waiting event to `events`, first waiting up to `timeoutMs` for one (0: none).
  void pumpEvents(int timeoutMs, const WindowEvents& events);
  void setScreensaverAllowed(bool allowed);

  // The stage's place in window coordinates (those of pointer events).
  Letterbox letterbox() const;
  SDL_Window* sdlWindow() const { return _window; }
  SDL_Renderer* sdlRenderer() const { return _renderer; }

 private:
  SdlWindow(int stageWidth, int stageHeight) : _stageWidth(stageWidth), _stageHeight(stageHeight) {}
  bool makeTexture(int width, int height);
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
};

}  // namespace vt
