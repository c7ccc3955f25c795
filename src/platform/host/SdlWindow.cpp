#include "platform/host/SdlWindow.h"

#include <SDL.h>

#include <cmath>

namespace vt {

std::unique_ptr<SdlWindow> SdlWindow::open(int stageWidth, int stageHeight, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow(stageWidth, stageHeight));
  window->_window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageWidth, stageHeight,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window->_window) window->_renderer = SDL_CreateRenderer(window->_window, -1, 0);
  if (window->_renderer) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->makeTexture(stageWidth, stageHeight);
  }
  if (!window->_texture) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL holds the screensaver off by default; the game asks for that itself.
  SDL_EnableScreenSaver();
  return window;
}

SdlWindow::~SdlWindow() {
  if (_texture) SDL_DestroyTexture(_texture);
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::makeTexture(int width, int height) {
  if (_texture) SDL_DestroyTexture(_texture);
  _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  _textureWidth = _texture ? width : 0;
  _textureHeight = _texture ? height : 0;
  return _texture != nullptr;
}

void SdlWindow::setLayout(StageScaleMode mode, StageAlign align) {
  _mode = mode;
  _align = align;
}

void SdlWindow::present(const std::uint8_t* pixels, int stride, int width, int height) {
  if ((width != _textureWidth || height != _textureHeight) && !makeTexture(width, height)) return;
  SDL_UpdateTexture(_texture, nullptr, pixels, stride);
  // The layout is in window pixels; a high-density screen has more output pixels to each.
  int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
  SDL_GetWindowSize(_window, &windowW, &windowH);
  SDL_GetRendererOutputSize(_renderer, &outputW, &outputH);
  const Letterbox box = letterbox();
  const double densityX = windowW > 0 ? static_cast<double>(outputW) / windowW : 1;
  const double densityY = windowH > 0 ? static_cast<double>(outputH) / windowH : 1;
  const SDL_Rect place{static_cast<int>(std::lround(box.offsetX * densityX)),
                       static_cast<int>(std::lround(box.offsetY * densityY)),
                       static_cast<int>(std::lround(box.width * densityX)),
                       static_cast<int>(std::lround(box.height * densityY))};
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  SDL_RenderCopy(_renderer, _texture, nullptr, &place);
  SDL_RenderPresent(_renderer);
}

Letterbox SdlWindow::letterbox() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return Letterbox::place(_mode, _align, _stageWidth, _stageHeight, w, h);
}

void SdlWindow::setScreensaverAllowed(bool allowed) {
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

void SdlWindow::pumpEvents(int timeoutMs, const WindowEvents& events) {
  SDL_Event event;
  if (timeoutMs > 0 && SDL_WaitEventTimeout(&event, timeoutMs)) handle(event, events);
  while (SDL_PollEvent(&event)) handle(event, events);
}

void SdlWindow::pointerAt(PointerAction action, double windowX, double windowY, const WindowEvents& events) {
  if (!events.pointer) return;
  if (auto stage = letterbox().toStage(windowX, windowY)) events.pointer(action, stage->first, stage->second);
}

void SdlWindow::handle(const SDL_Event& event, const WindowEvents& events) {
  int w = 0, h = 0;
  switch (event.type) {
    case SDL_QUIT:
      if (events.close) events.close();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && events.focus) events.focus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && events.focus) events.focus(false);
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && events.resize)
        events.resize(event.window.data1, event.window.data2);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them are skipped.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      pointerAt(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, event.button.x,
                event.button.y, events);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) pointerAt(PointerAction::Move, event.motion.x, event.motion.y, events);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      SDL_GetWindowSize(_window, &w, &h);
      const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                   : event.type == SDL_FINGERUP ? PointerAction::Up
                                                                : PointerAction::Move;
      pointerAt(action, event.tfinger.x * w, event.tfinger.y * h, events);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) break;
      if (auto codes = keyCodesForSdlKey(event.key.keysym.sym); codes && events.key) {
        events.key(event.type == SDL_KEYDOWN, *codes);
      }
      break;
    default:
      break;
  }
}

}  // namespace vt
