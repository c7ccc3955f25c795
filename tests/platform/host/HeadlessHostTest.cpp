#include <gtest/gtest.h>

#include <cairo.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../store/TempFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/StopSignals.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// A red 100x50 button at (200, 100) that notes each click as (time, stage x, stage y).
struct TestButton {
  explicit TestButton(HeadlessHost& host) : face(std::make_shared<Container>()) {
    face->graphics().beginFill(0xFF0000);
    face->graphics().drawRect(0, 0, 100, 50);
    face->setX(200);
    face->setY(100);
    host.stage().addChild(face);
    face->addEventListener(MouseEvent::CLICK, [this, &host](Event& e) {
      const auto& mouse = e.as<MouseEvent>();
      clicks.push_back({double(host.scheduler().now()), mouse.stageX(), mouse.stageY()});
    });
  }
  std::shared_ptr<Container> face;
  std::vector<std::vector<double>> clicks;
};

// A file in a temporary folder of the test program's own, removed when it ends.
fs::path tempFile(const std::string& name) {
  static const test::TempFolder folder;
  return folder / name;
}

TEST(HeadlessHost, ScreenshotIsTheStageAsA960x576Png) {
  HeadlessHost host;
  TestButton button(host);
  const auto file = tempFile("shot.png");
  fs::remove(file);
  HeadlessHost::Script script;
  script.screenshots.push_back({file.string(), 500});
  EXPECT_EQ(host.run(script), 0);
  EXPECT_EQ(host.scheduler().now(), 500) << "without --run-ms the run ends after its last step";

  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 960);
  EXPECT_EQ(cairo_image_surface_get_height(png), 576);
  const auto* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  auto pixel = [&](int x, int y) { return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4); };
  EXPECT_EQ(pixel(250, 120), 0xFFFF0000u);
  EXPECT_EQ(pixel(10, 10), 0xFF000000u) << "the stage is black";
  cairo_surface_destroy(png);
}

TEST(HeadlessHost, AnotherWindowSizeShowsTheStageByItsScaleMode) {
  HeadlessHost host;
  TestButton button(host);
  Stage& stage = host.stage();
  int resizes = 0;
  stage.addEventListener(Stage::RESIZE, [&](Event&) { ++resizes; });
  auto rendered = [&](int x, int y) {
    cairo_surface_t* surface = host.renderStage();
    const auto* data = cairo_image_surface_get_data(surface);
    return *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface) + x * 4);
  };
  auto renderedSize = [&] {
    cairo_surface_t* surface = host.renderStage();
    return std::pair{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  };

  // Scaled modes draw the design area; the window scales it. The stage keeps its size.
  host.setWindowSize(1200, 700);
  EXPECT_EQ(renderedSize(), (std::pair{960, 576}));
  EXPECT_EQ(rendered(250, 120), 0xFFFF0000u);
  EXPECT_EQ(stage.stageWidth(), 960);
  EXPECT_EQ(resizes, 0);

  // No scale: the stage is the window, drawn 1:1 with the design area centred in it.
  stage.setAlign(StageAlign::Center);
  stage.setScaleMode(StageScaleMode::NoScale);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(stage.stageWidth(), 1200);
  EXPECT_EQ(stage.stageHeight(), 700);
  EXPECT_EQ(renderedSize(), (std::pair{1200, 700}));
  EXPECT_EQ(rendered(250 + 120, 120 + 62), 0xFFFF0000u);
  EXPECT_EQ(rendered(250, 120), 0xFF000000u);

  host.setWindowSize(1200, 700);  // the same size again is no change
  EXPECT_EQ(resizes, 1);
  host.setWindowSize(960, 576);
  EXPECT_EQ(resizes, 2);
  EXPECT_EQ(renderedSize(), (std::pair{960, 576}));
  EXPECT_EQ(rendered(250, 120), 0xFFFF0000u);
}

TEST(HeadlessHost, ScriptedClicksAndKeysArriveOnTimeInStageCoordinates) {
  HeadlessHost host;
  TestButton button(host);
  std::vector<std::vector<double>> keys;  // time, down, char code
  for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
    host.stage().addEventListener(type, [&, type](Event& e) {
      keys.push_back({double(host.scheduler().now()), std::string(type) == KeyboardEvent::KEY_DOWN ? 1.0 : 0.0,
                      double(e.as<KeyboardEvent>().charCode())});
    });
  }
  HeadlessHost::Script script;
  script.runMs = 2000;
  script.clicks = {{250, 120, 300}, {50, 50, 400}, {299, 149, 1000}};
  script.keys = {{"S", 700}};
  EXPECT_EQ(host.run(script), 0);
  EXPECT_EQ(button.clicks, (std::vector<std::vector<double>>{{300, 250, 120}, {1000, 299, 149}}));
  EXPECT_EQ(keys, (std::vector<std::vector<double>>{{700, 1, 83}, {700 + HeadlessHost::KEY_HOLD_MS, 0, 83}}));
  EXPECT_EQ(host.scheduler().now(), 2000);
}

TEST(HeadlessHost, RunUntilStepsTheGameAPieceAtATimeWithInputAndFramesInBetween) {
  HeadlessHost host;
  TestButton button(host);
  std::vector<Millis> frames;
  host.scheduler().setRenderHook([&] { frames.push_back(host.scheduler().now()); });
  host.runUntil(100);
  EXPECT_EQ(host.scheduler().now(), 100);
  EXPECT_EQ(frames, (std::vector<Millis>{33, 66, 100}));
  host.pointer(PointerAction::Down, 250, 120);
  host.pointer(PointerAction::Up, 250, 120);
  EXPECT_EQ(button.clicks, (std::vector<std::vector<double>>{{100, 250, 120}}));
  host.scheduler().schedule(50, [&] { host.lifecycle().exit(3); });
  host.runUntil(1100);
  EXPECT_EQ(host.scheduler().now(), 150) << "the game asked to exit on the way";
  EXPECT_EQ(frames.back(), 133);
}

TEST(HeadlessHost, RunEndsWhenTheGameExitsOrTheBackKeyIsLeftToItsDefault) {
  {
    HeadlessHost host;
    host.scheduler().schedule(1000, [&] { host.lifecycle().exit(4); });
    HeadlessHost::Script script;
    script.runMs = 60000;
    EXPECT_EQ(host.run(script), 4);
    EXPECT_EQ(host.scheduler().now(), 1000);
  }
  {
    HeadlessHost host;
    int exiting = 0;
    host.lifecycle().addEventListener(AppLifecycle::EXITING, [&](Event&) { ++exiting; });
    HeadlessHost::Script script;
    script.runMs = 60000;
    script.keys = {{"Back", 250}};
    EXPECT_EQ(host.run(script), 0);
    EXPECT_EQ(host.scheduler().now(), 250);
    EXPECT_EQ(exiting, 1);
  }
}

// Ctrl-C, SIGTERM and SIGHUP (the terminal closed) end a run as the end of its time does, with the
// game's exit notice, and the run's status says which signal it was (as a shell reports it).
TEST(HeadlessHost, AStopSignalEndsTheRunWithTheGamesExitNotice) {
  // The game leaves alone a signal ignored at its start: a test run under `nohup` ignores SIGHUP.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const StopSignals stopSignals;
    HeadlessHost host;
    int exiting = 0;
    host.lifecycle().addEventListener(AppLifecycle::EXITING, [&](Event&) { ++exiting; });
    host.scheduler().schedule(5000, [signal] { std::raise(signal); });
    HeadlessHost::Script script;
    script.runMs = 365LL * 24 * 60 * 60 * 1000;
    EXPECT_EQ(host.run(script), 128 + signal);
    EXPECT_EQ(host.scheduler().now(), 5000);
    EXPECT_EQ(exiting, 1);
  }
  HeadlessHost host;
  HeadlessHost::Script script;
  script.runMs = 1000;
  EXPECT_EQ(host.run(script), 0) << "the signal noted went with the StopSignals";
}

TEST(HeadlessHost, AMinuteOfGameTimeRunsEveryFrameOnTheVirtualClock) {
  HeadlessHost host;
  int frames = 0;
  host.scheduler().addFrameListener([&] { ++frames; });
  int exiting = 0;
  host.lifecycle().addEventListener(AppLifecycle::EXITING, [&](Event&) { ++exiting; });
  HeadlessHost::Script script;
  script.runMs = 60000;
  EXPECT_EQ(host.run(script), 0);
  EXPECT_NEAR(frames, 1800, 1);
  EXPECT_EQ(exiting, 1) << "the end of the run is the game's exit notice";
}

TEST(HeadlessHost, TheSchedulersFramesFollowTheStagesFrameRate) {
  // The game slows its stage to a quarter frame per second in the background.
  HeadlessHost host;
  int frames = 0;
  host.scheduler().addFrameListener([&] { ++frames; });
  host.scheduler().schedule(1000, [&] {
    frames = 0;
    host.stage().setFrameRate(0.25);
  });
  host.scheduler().schedule(9000, [&] { EXPECT_LE(frames, 3) << "about one frame in four seconds"; });
  HeadlessHost::Script script;
  script.runMs = 9000;
  host.run(script);
  EXPECT_GE(frames, 1);
  EXPECT_DOUBLE_EQ(host.scheduler().frameRate(), 0.25);
}

// On the real clock one tick can last past the end of the run (the first screen's media loading
// on a busy machine): a step due before the end is still played, late, and the run ends after it.
TEST(HeadlessHost, AStepDueBeforeTheEndIsPlayedWhenATickLastsPastTheEnd) {
  HeadlessHost host;
  auto& clock = dynamic_cast<VirtualClock&>(host.scheduler().clock());
  host.scheduler().schedule(100, [&clock] { clock.set(1500); });
  const auto file = tempFile("after-a-long-tick.png");
  fs::remove(file);
  HeadlessHost::Script script;
  script.screenshots = {{file.string(), 800}};
  script.runMs = 1000;
  EXPECT_EQ(host.run(script), 0);
  EXPECT_TRUE(fs::exists(file)) << "the screenshot due at 800 ms is written";
}

TEST(HeadlessHost, FailedStepsMakeTheRunFail) {
  LogCapture logs;
  struct Case {
    HeadlessHost::Script script;
    std::string message;
  };
  std::vector<Case> cases(3);
  cases[0].script.keys = {{"NoSuchKey", 10}};
  cases[0].message = "Unknown key";
  cases[1].script.runMs = 100;
  cases[1].script.screenshots = {{tempFile("late.png").string(), 200}};
  cases[1].message = "after the end";
  cases[2].script.screenshots = {{"/nonexistent-folder/shot.png", 10}};
  cases[2].message = "cannot be written";
  for (const auto& c : cases) {
    logs.clear();
    HeadlessHost host;
    EXPECT_EQ(host.run(c.script), 1) << c.message;
    EXPECT_TRUE(logs.contains(c.message)) << c.message;
  }
}

}  // namespace
}  // namespace vt
