/*
 * Runs a whole WindowHost on SDL's dummy drivers, feeding it window events, scripts and signals
 * and checking the stage events, lifecycle notices, pixels and exit statuses that come out. Tests
 * add their listeners and queue their input first, then call run(), which returns only when the
 * run is over. So the end has to be arranged beforehand: by a frame listener that exits, a queued
 * SDL_QUIT, a signal or the last step of a script. The fixture opens the host on virtual time, and
 * a test that wants the real clock reopens it.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/TeardownProbes.h"
#include "store/TempFolder.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/host/StopSignals.h"
#include "platform/host/WindowHost.h"

namespace vt {
namespace {

// On SDL's dummy video driver and a virtual clock that the host moves from one tick to the next,
// so that what a test sees does not depend on how busy the machine is.
class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument, 0, keeps a driver that the environment already names. Both variables have
    // to be set before the host opens, because SDL reads them when it starts video and audio.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    reopen(false);
  }
  // The old host is destroyed before the new one opens, so the two never exist side by side.
  // Listeners added to the old host do not carry over: call this before adding them.
  void reopen(bool realTime) {
    host.reset();
    host = WindowHost::open(error, realTime);
    ASSERT_NE(host, nullptr) << error;
  }
  // Ends the run after `frames` frames.
  void exitAfter(int frames) {
    // The test for equality asks for the exit once, at exactly that frame, even if more frames
    // follow.
    host->scheduler().addFrameListener([this, frames] {
      if (++_frames == frames) host->lifecycle().exit(0);
    });
  }
  std::string error;
  std::unique_ptr<WindowHost> host;

 private:
  int _frames = 0;
};

TEST_F(WindowHostTest, DrawsFramesAndHoldsTheScreensaverOffWhileAsked) {
  host->lifecycle().setKeepAwake(true);
  exitAfter(3);
  EXPECT_EQ(host->run(), 0);
  // The bound is 2 and not 3 because the exit is asked for inside the third frame's listener;
  // whether that frame is still shown is left open.
  EXPECT_GE(host->framesShown(), 2u);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  EXPECT_EQ(std::string(SDL_GetWindowTitle(host->window().sdlWindow())), "Vantrello");
}

TEST_F(WindowHostTest, FocusBecomesLifecycleNoticesAndClosingExits) {
  std::vector<std::string> heard;
  for (const auto* type : {&AppLifecycle::ACTIVATE, &AppLifecycle::DEACTIVATE, &AppLifecycle::EXITING}) {
    host->lifecycle().addEventListener(*type, [&](Event& e) { heard.push_back(e.type()); });
  }
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(host->window().sdlWindow());
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
  // SDL_PushEvent copies the event into its queue, so the same variable can be changed and pushed
  // again.
  event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&event);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(host->run(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate", "exiting"}));
}

TEST_F(WindowHostTest, TheStageFollowsTheWindowsSizeWhenNotScaled) {
  Stage& stage = host->stage();
  stage.setScaleMode(StageScaleMode::NoScale);
  std::vector<std::pair<int, int>> heard;
  // Reading the size inside the listener shows that the stage already has its new size when RESIZE
  // is heard.
  stage.addEventListener(Stage::RESIZE, [&](Event&) { heard.push_back({stage.stageWidth(), stage.stageHeight()}); });
  SDL_SetWindowSize(host->window().sdlWindow(), 1000, 700);
  exitAfter(2);
  EXPECT_EQ(host->run(), 0);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1000, 700}}));
  cairo_surface_t* shown = host->renderStage();
  EXPECT_EQ(cairo_image_surface_get_width(shown), 1000);
  EXPECT_EQ(cairo_image_surface_get_height(shown), 700);
}

// A pointer event at the window point (x, y), as SDL delivers a mouse button.
void pushMouseButton(WindowHost& host, Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.windowID = SDL_GetWindowID(host.window().sdlWindow());
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

TEST_F(WindowHostTest, AScriptPlaysInTheWindowOnTheRealClock) {
  reopen(true);
  std::vector<std::string> heard;
  host->stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
    const auto& mouse = e.as<MouseEvent>();
    heard.push_back("click " + std::to_string(int(mouse.stageX())) + "," + std::to_string(int(mouse.stageY())));
  });
  for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
    host->stage().addEventListener(type, [&heard, type](Event& e) {
      heard.push_back(std::string(type) + " " + std::to_string(e.as<KeyboardEvent>().charCode()));
    });
  test::TempFolder folder;
  const auto shot = folder / "shot.png";
  HostScript script;
  script.clicks = {{250, 120, 10}};
  // One key step stands for a press and a release, so it gives both keyDown 83 and keyUp 83.
  script.keys = {{"S", 20}};
  script.screenshots = {{shot.string(), 130}};
  EXPECT_EQ(host->run(script), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"click 250,120", "keyDown 83", "keyUp 83"}));
  EXPECT_GE(host->scheduler().now(), 130) << "the run lasts until its last step";
  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 960);
  EXPECT_EQ(cairo_image_surface_get_height(png), 576);
  cairo_surface_destroy(png);

  // A key name that is not known makes run() return 1. The host has already finished one run here
  // and is used again.
  HostScript unknownKey;
  unknownKey.keys = {{"NotAKey", 10}};
  EXPECT_EQ(host->run(unknownKey), 1);
}

TEST_F(WindowHostTest, AScreenshotIsTheLastFrameShownAndTheWindowKeepsUpAfterIt) {
  // Two frames a second: one at 500 ms, one at 1000 ms of the run.
  host->stage().setFrameRate(2);
  auto square = std::make_shared<Shape>();
  auto paint = [&](std::uint32_t rgb) {
    square->graphics().clear();
    square->graphics().beginFill(rgb);
    square->graphics().drawRect(0, 0, 100, 100);
    square->graphics().endFill();
  };
  paint(0xFF0000);
  host->stage().addChild(square);
  host->stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { paint(0x0000FF); });
  test::TempFolder folder;
  const auto shot = folder / "shot.png";
  HostScript script;
  // The point lies outside the 100 by 100 square, so the listener has to sit on the stage and not
  // on the square.
  script.clicks = {{300, 300, 700}};  // between the two frames the square turns blue
  script.screenshots = {{shot.string(), 800}};
  // Carries the run past the screenshot at 800 ms to the frame at 1000 ms; otherwise the blue
  // square would never reach the window.
  script.runMs = 1200;
  EXPECT_EQ(host->run(script), 0);

  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const auto* data = cairo_image_surface_get_data(png);
  // The stride is in bytes and can exceed the width times 4, so the row offset must use it. A
  // pixel is one 32-bit word with alpha on top, which makes opaque red 0xFFFF0000. The data
  // belongs to the surface and is gone once that is destroyed.
  EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(data + 50 * cairo_image_surface_get_stride(png) + 50 * 4),
            0xFFFF0000u)
      << "the picture is the frame the window showed";
  cairo_surface_destroy(png);
  EXPECT_EQ(host->window().shownColour(50, 50), 0x0000FFu) << "the next frame shows the change the screenshot did not";
}

TEST_F(WindowHostTest, AStopSignalEndsTheRunAsClosingTheWindowDoes) {
  // Must exist before the signal is raised: SIGTERM's default action would end the test process.
  const StopSignals stopSignals;
  int exiting = 0;
  host->lifecycle().addEventListener(AppLifecycle::EXITING, [&](Event&) { ++exiting; });
  host->scheduler().schedule(300, [] { std::raise(SIGTERM); });
  HostScript script;
  script.runMs = 60000;
  // SIGTERM is 15, so the status is 143, the shell's convention for a process ended by that
  // signal.
  EXPECT_EQ(host->run(script), 128 + SIGTERM);
  EXPECT_EQ(exiting, 1);
  EXPECT_EQ(host->scheduler().now(), 300) << "the run ends at the signal";
}

TEST_F(WindowHostTest, AFailureInAClickOfTheWindowIsReportedAndTheWindowPlaysOn) {
  ReportedFailures failures;
  int clicks = 0;
  host->stage().addEventListener(MouseEvent::CLICK, [&](Event&) {
    // Only the first click throws. The second one counts only if the host went on handling input
    // after the failure, and the status 0 shows that a reported failure does not change how the
    // run ends.
    if (++clicks == 1) throw std::out_of_range("index 9");
  });
  pushMouseButton(*host, SDL_MOUSEBUTTONDOWN, 100, 100);
  pushMouseButton(*host, SDL_MOUSEBUTTONUP, 100, 100);
  pushMouseButton(*host, SDL_MOUSEBUTTONDOWN, 100, 100);
  pushMouseButton(*host, SDL_MOUSEBUTTONUP, 100, 100);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(host->run(), 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(failures.messages, std::vector<std::string>{"index 9"});
}

}  // namespace
}  // namespace vt
