#include "platform/host/SdlWindow.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/X11Errors.h"
#include "platform/system/SdlLibrary.h"

namespace vt {

namespace {

// Whether a renderer draws on a graphics card. SDL reports OpenGL as accelerated even when Mesa
// draws it on the processor (llvmpipe, softpipe), as it does under Xvfb or without a driver.
bool drawnByHardware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return true;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned GL_RENDERER = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  if (!name) return true;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, software)) return false;
  return true;
}

// Frame pixels are premultiplied ARGB, alpha in the high byte, opaque on the stage: a format
// that keeps the colour bytes where they are and ignores or keeps the alpha byte takes them as they are.
bool sameLayoutAsFrame(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// The parts of a changed region that lie on a frame of the given size, as SDL rectangles.
std::vector<SDL_Rect> partsOnFrame(const Region& changed, int width, int height) {
  std::vector<SDL_Rect> parts;
  for (const auto& r : changed.rects()) {
    const PixelRect part = r.intersected({0, 0, width, height});
    if (!part.isEmpty()) parts.push_back({part.x, part.y, part.width, part.height});
  }
  return parts;
}

// SDL falls back to a video driver that shows nothing when it finds no display. A player who did
// not ask for one (SDL_VIDEODRIVER) has no display to play on.
bool invisibleDriverUnasked() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  if ((asked && *asked) || !driver) return false;
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Why no display could be used, in the player's terms: the displays the environment names could
// not be opened, or it names none.
std::string displaysNotOpened() {
  std::vector<std::string> named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* display = std::getenv(variable); display && *display)
      named.push_back(std::string("'") + display + "' named by " + variable);
  if (named.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  if (named.size() == 1) return "the display " + named[0] + " cannot be opened";
  return "neither the display " + named[0] + " nor " + named[1] + " can be opened";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(int stageWidth, int stageHeight, std::string& error) {
  X11Errors::watch();
  if (!startSdlSubsystem(SDL_INIT_VIDEO)) {
    error = std::string(SDL_GetError()) + ": " + displaysNotOpened();
    return nullptr;
  }
  if (invisibleDriverUnasked()) {
    error = displaysNotOpened();
    stopSdlSubsystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // From here the window's destructor stops the video subsystem again.
  std::unique_ptr<SdlWindow> window(new SdlWindow(stageWidth, stageHeight));
  window->_window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageWidth, stageHeight,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window->_window) window->_renderer = SDL_CreateRenderer(window->_window, -1, 0);
  window->_frameFormat = SDL_PIXELFORMAT_ARGB8888;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  bool ready = false;
  if (window->_renderer) {
    window->_accelerated = drawnByHardware(window->_renderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->_renderer, &info);
    log(std::string("The window's renderer is ") + (info.name ? info.name : "unknown") +
        (window->_accelerated ? ", on the graphics card" : ", drawn in software: frames are copied to the window directly"));
    ready = window->_accelerated ? window->makeTexture(stageWidth, stageHeight) : window->useSoftwarePath(true);
  }
  if (!ready) {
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
  stopSdlSubsystem(SDL_INIT_VIDEO);
}

bool SdlWindow::makeTexture(int width, int height) {
  if (_texture) SDL_DestroyTexture(_texture);
  _texture = SDL_CreateTexture(_renderer, _frameFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  _textureWidth = _texture ? width : 0;
  _textureHeight = _texture ? height : 0;
  return _texture != nullptr;
}

void SdlWindow::setLayout(StageScaleMode mode, StageAlign align) {
  _mode = mode;
  _align = align;
}

SdlWindow::Placement SdlWindow::place() const {
  // The layout is in window pixels; a high-density screen has more output pixels to each.
  int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
  SDL_GetWindowSize(_window, &windowW, &windowH);
  if (_renderer)
    SDL_GetRendererOutputSize(_renderer, &outputW, &outputH);
  else
    SDL_GetWindowSizeInPixels(_window, &outputW, &outputH);
  const Letterbox box = letterbox();
  const double densityX = windowW > 0 ? static_cast<double>(outputW) / windowW : 1;
  const double densityY = windowH > 0 ? static_cast<double>(outputH) / windowH : 1;
  return {static_cast<int>(std::lround(box.offsetX * densityX)), static_cast<int>(std::lround(box.offsetY * densityY)),
          static_cast<int>(std::lround(box.width * densityX)), static_cast<int>(std::lround(box.height * densityY))};
}

bool SdlWindow::useSoftwarePath(bool straight) {
  if (_texture) SDL_DestroyTexture(_texture);
  if (_renderer) SDL_DestroyRenderer(_renderer);
  _texture = nullptr, _renderer = nullptr, _textureWidth = _textureHeight = 0;
  _straight = straight;
  _redrawAll = true;
  // SDL would otherwise keep the window's surface in an OpenGL texture, drawn in software too.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // In software every frame is copied onto the window's surface: in its own format, the copy is a
  // plain one instead of a conversion of every pixel.
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  if (!surface) return false;
  const Uint32 own = surface->format->format;
  _frameFormat = sameLayoutAsFrame(own) ? own : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  if (straight) return true;
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  return _renderer != nullptr;
}

SdlWindow::Presented SdlWindow::present(const std::uint8_t* pixels, int stride, int width, int height,
                                        const Region* changed) {
  if (_accelerated) return presentRendered(pixels, stride, width, height, changed, place());
  // Shown at its own size when the window's pixels and the frame's match one to one.
  Placement at = place();
  const bool straight = at.width == width && at.height == height;
  if ((straight != _straight || (!straight && !_renderer)) && !useSoftwarePath(straight))
    return failed("the window's surface or renderer");
  if (!straight) at = place();  // now measured on the renderer
  return straight ? presentStraight(pixels, stride, width, height, changed, at)
                  : presentRendered(pixels, stride, width, height, changed, at);
}

SdlWindow::Presented SdlWindow::failed(const char* step) {
  if (!_failing) log(std::string("A frame did not reach the window (") + step + ": " + SDL_GetError() +
                     "); the next frame is shown whole");
  _failing = true;
  _redrawAll = true;
  return Presented::Failed;
}

SdlWindow::Presented SdlWindow::shown() {
  _failing = false;
  _redrawAll = false;
  return Presented::Frame;
}

SdlWindow::Presented SdlWindow::presentRendered(const std::uint8_t* pixels, int stride, int width, int height,
                                                const Region* changed, const Placement& at) {
  bool all = _redrawAll || !changed;
  if (width != _textureWidth || height != _textureHeight) {
    if (!makeTexture(width, height)) return failed("SDL_CreateTexture");
    all = true;
  }
  if (!all && changed->isEmpty()) return Presented::Nothing;
  if (all) {
    if (SDL_UpdateTexture(_texture, nullptr, pixels, stride) != 0) return failed("SDL_UpdateTexture");
  } else {
    for (const SDL_Rect& part : partsOnFrame(*changed, width, height))
      if (SDL_UpdateTexture(_texture, &part, pixels + std::ptrdiff_t(part.y) * stride + part.x * 4, stride) != 0)
        return failed("SDL_UpdateTexture");
  }
  const SDL_Rect to{at.x, at.y, at.width, at.height};
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  if (SDL_RenderClear(_renderer) != 0 || SDL_RenderCopy(_renderer, _texture, nullptr, &to) != 0)
    return failed("SDL_RenderCopy");
  SDL_RenderPresent(_renderer);
  return shown();
}

SdlWindow::Presented SdlWindow::presentStraight(const std::uint8_t* pixels, int stride, int width, int height,
                                                const Region* changed, const Placement& at) {
  const bool all = _redrawAll || !changed;
  if (!all && changed->isEmpty()) return Presented::Nothing;
  SDL_Surface* target = SDL_GetWindowSurface(_window);
  if (!target) return failed("SDL_GetWindowSurface");
  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), width, height, 32, stride, _frameFormat);
  if (!frame) return failed("SDL_CreateRGBSurfaceWithFormatFrom");
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);  // the stage is opaque: a plain copy
  std::vector<SDL_Rect> shownParts;
  bool copied = true;
  if (all) {
    SDL_Rect to{at.x, at.y, width, height};
    copied = SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0)) == 0 &&
             SDL_BlitSurface(frame, nullptr, target, &to) == 0;
  } else {
    for (SDL_Rect from : partsOnFrame(*changed, width, height)) {
      SDL_Rect to{at.x + from.x, at.y + from.y, from.w, from.h};
      copied = copied && SDL_BlitSurface(frame, &from, target, &to) == 0;
      shownParts.push_back(to);
    }
  }
  SDL_FreeSurface(frame);
  if (!copied) return failed("SDL_BlitSurface");
  const bool updated = all ? SDL_UpdateWindowSurface(_window) == 0
                           : SDL_UpdateWindowSurfaceRects(_window, shownParts.data(),
                                                          static_cast<int>(shownParts.size())) == 0;
  return updated ? shown() : failed("SDL_UpdateWindowSurface");
}

std::uint32_t SdlWindow::shownColour(int x, int y) const {
  std::uint32_t read = 0;
  if (_renderer) {
    SDL_Rect at{x, y, 1, 1};
    SDL_RenderReadPixels(_renderer, &at, SDL_PIXELFORMAT_ARGB8888, &read, 4);
    return read & 0xFFFFFF;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  SDL_LockSurface(surface);
  std::memcpy(&read, static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch +
                         x * surface->format->BytesPerPixel,
              std::min<int>(4, surface->format->BytesPerPixel));
  SDL_UnlockSurface(surface);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(read, surface->format, &r, &g, &b);
  return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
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
  // The X server refused a request (the window was destroyed from outside, say): the window is
  // lost, and the run ends as a closed window's does.
  if (_lost) return;
  if (const std::string error = X11Errors::first(); !error.empty()) {
    _lost = true;
    log("The window is lost (X error: " + error + "); the game ends as when the window is closed");
    if (events.close) events.close();
  }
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
      // The window's pixels are gone or moved: the next frame is shown whole.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        _redrawAll = true;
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
