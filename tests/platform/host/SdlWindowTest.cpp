#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/SdlWindow.h"

namespace vt {
namespace {

// SDL's dummy video driver: a real window object and renderer with no screen behind them.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    window = SdlWindow::open(96, 48, error);
    ASSERT_NE(window, nullptr) << error;
    events.pointer = [this](PointerAction action, double x, double y) { pointers.push_back({action, x, y}); };
    events.key = [this](bool down, KeyCodes codes) { keys.push_back({down, codes}); };
    events.focus = [this](bool focused) { focus.push_back(focused); };
    events.close = [this] { ++closes; };
  }

  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // The RGB colour the window shows at an output pixel.
  std::uint32_t shownColour(int x, int y) const { return window->shownColour(x, y); }
  static SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }

  struct Pointer {
    PointerAction action;
    double x, y;
  };
  using Presented = SdlWindow::Presented;
  std::string error;
  std::unique_ptr<SdlWindow> window;
  WindowEvents events;
  std::vector<Pointer> pointers;
  std::vector<std::pair<bool, KeyCodes>> keys;
  std::vector<bool> focus;
  int closes = 0;
};

TEST_F(SdlWindowTest, DrawsTheStagePixels) {
  std::vector<std::uint32_t> pixels(96 * 48, 0xFF2040C0);
  window->present(reinterpret_cast<const std::uint8_t*>(pixels.data()), 96 * 4, 96, 48);
  EXPECT_EQ(shownColour(48, 24), 0x2040C0u);
}

// SDL's dummy driver has no graphics card: frames are drawn in software, straight onto the window
// at the stage's own size and through SDL's software renderer when scaled; either way a frame puts
// only its changed rows on the screen, and one that changed nothing puts nothing.
TEST_F(SdlWindowTest, InSoftwareOnlyTheChangedPartOfAFrameReachesTheScreen) {
  EXPECT_FALSE(window->accelerated());
  for (const bool scaled : {false, true}) {
    SCOPED_TRACE(scaled ? "scaled by the software renderer" : "straight onto the window");
    if (scaled) {
      SDL_SetWindowSize(window->sdlWindow(), 192, 96);
      window->pumpEvents(0, events);
    }
    const int k = scaled ? 2 : 1;
    std::vector<std::uint32_t> blue(96 * 48, 0xFF2040C0), red(96 * 48, 0xFFC02010);
    EXPECT_EQ(window->present(reinterpret_cast<const std::uint8_t*>(blue.data()), 96 * 4, 96, 48), Presented::Frame);
    EXPECT_EQ(window->sdlRenderer() == nullptr, !scaled);
    // The frame is handed over in the window surface's own format, so copying it converts nothing.
    EXPECT_EQ(window->frameFormat(), SDL_GetWindowSurface(window->sdlWindow())->format->format);
    Region top;
    top.add({0, 0, 96, 16});
    EXPECT_EQ(window->present(reinterpret_cast<const std::uint8_t*>(red.data()), 96 * 4, 96, 48, &top),
              Presented::Frame);
    EXPECT_EQ(shownColour(40 * k, 8 * k), 0xC02010u) << "the changed rows";
    EXPECT_EQ(shownColour(40 * k, 30 * k), 0x2040C0u) << "rows said to be unchanged are not sent again";
    const Region none;
    EXPECT_EQ(window->present(reinterpret_cast<const std::uint8_t*>(blue.data()), 96 * 4, 96, 48, &none),
              Presented::Nothing);
    EXPECT_EQ(shownColour(40 * k, 8 * k), 0xC02010u);
  }
}

// SDL refuses to copy onto a locked surface: while the test holds the window's surface locked,
// frames fail to reach it, as they do when SDL loses the window's surface or the texture.
TEST_F(SdlWindowTest, AFrameThatFailsToReachTheWindowIsShownWholeNextTimeAndLoggedOnce) {
  std::vector<std::uint32_t> blue(96 * 48, 0xFF2040C0), red(96 * 48, 0xFFC02010);
  auto frame = [](const std::vector<std::uint32_t>& pixels) { return reinterpret_cast<const std::uint8_t*>(pixels.data()); };
  ASSERT_EQ(window->present(frame(blue), 96 * 4, 96, 48), Presented::Frame);
  LogCapture logs;
  SDL_Surface* surface = SDL_GetWindowSurface(window->sdlWindow());
  ASSERT_EQ(SDL_LockSurface(surface), 0);
  Region top;
  top.add({0, 0, 96, 16});
  EXPECT_EQ(window->present(frame(red), 96 * 4, 96, 48, &top), Presented::Failed);
  EXPECT_EQ(window->present(frame(red), 96 * 4, 96, 48, &top), Presented::Failed);
  SDL_UnlockSurface(surface);
  ASSERT_EQ(logs.lines().size(), 1u) << "one failure after another is logged once";
  EXPECT_NE(logs.lines()[0].find("did not reach the window"), std::string::npos) << logs.lines()[0];
  // Nothing changed since, but what the failed frames changed never reached the window.
  const Region none;
  EXPECT_EQ(window->present(frame(red), 96 * 4, 96, 48, &none), Presented::Frame);
  EXPECT_EQ(shownColour(40, 8), 0xC02010u);
  EXPECT_EQ(window->present(frame(red), 96 * 4, 96, 48, &none), Presented::Nothing) << "and then only what changes";
}

TEST_F(SdlWindowTest, ReportsInputInStageCoordinatesAndSkipsTheBars) {
  SDL_SetWindowSize(window->sdlWindow(), 192, 192);  // scale 2, a bar below the stage
  const Letterbox box = window->letterbox();
  ASSERT_DOUBLE_EQ(box.scaleX, 2.0);
  ASSERT_DOUBLE_EQ(box.scaleY, 2.0);
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 10));
  push(mouseButton(SDL_MOUSEBUTTONUP, 100, 150));  // on the bar
  SDL_Event touchCopy = mouseButton(SDL_MOUSEBUTTONDOWN, 20, 10);
  touchCopy.button.which = SDL_TOUCH_MOUSEID;
  push(touchCopy);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  push(finger);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_s;
  push(key);
  key.type = SDL_KEYUP;
  key.key.keysym.sym = SDLK_ESCAPE;
  push(key);
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  focusLost.window.windowID = SDL_GetWindowID(window->sdlWindow());
  push(focusLost);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);

  window->pumpEvents(0, events);
  ASSERT_EQ(pointers.size(), 2u);
  EXPECT_EQ(pointers[0].action, PointerAction::Down);
  EXPECT_DOUBLE_EQ(pointers[0].x, 10);
  EXPECT_DOUBLE_EQ(pointers[0].y, 5);
  EXPECT_DOUBLE_EQ(pointers[1].x, 48);  // the finger at the window's middle, a quarter down
  EXPECT_DOUBLE_EQ(pointers[1].y, 24);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], (std::pair<bool, KeyCodes>{true, {83, 83}}));
  EXPECT_EQ(keys[1], (std::pair<bool, KeyCodes>{false, {0, BACK_KEY_CODE}}));
  EXPECT_EQ(focus, std::vector<bool>{false});
  EXPECT_EQ(closes, 1);
}

TEST_F(SdlWindowTest, ReportsSizeChangesAndMapsInputOneToOneWithoutScaling) {
  std::vector<std::pair<int, int>> sizes;
  events.resize = [&](int width, int height) { sizes.push_back({width, height}); };
  SDL_SetWindowSize(window->sdlWindow(), 192, 192);
  window->setLayout(StageScaleMode::NoScale, StageAlign::TopLeft);
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 150, 170));  // outside the design area: still stage
  window->pumpEvents(0, events);
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{192, 192}}));
  ASSERT_EQ(pointers.size(), 1u);
  EXPECT_DOUBLE_EQ(pointers[0].x, 150);
  EXPECT_DOUBLE_EQ(pointers[0].y, 170);

  // A frame of another size than the design area is shown too.
  std::vector<std::uint32_t> pixels(192 * 192, 0xFF10A030);
  window->present(reinterpret_cast<const std::uint8_t*>(pixels.data()), 192 * 4, 192, 192);
  EXPECT_EQ(shownColour(150, 170), 0x10A030u);
}

}  // namespace
}  // namespace vt
