#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/host/WindowHost.h"

namespace vt {
namespace {

// On SDL's dummy video driver; the real clock runs, for the few frames each test needs.
class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    host = WindowHost::open(error);
    ASSERT_NE(host, nullptr) << error;
  }
  // Ends the run after `frames` frames.
  void exitAfter(int frames) {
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
  stage.addEventListener(Stage::RESIZE, [&](Event&) { heard.push_back({stage.stageWidth(), stage.stageHeight()}); });
  SDL_SetWindowSize(host->window().sdlWindow(), 1000, 700);
  exitAfter(2);
  EXPECT_EQ(host->run(), 0);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1000, 700}}));
  cairo_surface_t* shown = host->renderStage();
  EXPECT_EQ(cairo_image_surface_get_width(shown), 1000);
  EXPECT_EQ(cairo_image_surface_get_height(shown), 700);
}

}  // namespace
}  // namespace vt
