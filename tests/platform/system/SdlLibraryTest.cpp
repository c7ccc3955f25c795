#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>

#include "platform/sound/AudioDevice.h"
#include "platform/system/SdlLibrary.h"

namespace vt {
namespace {

void (*handlerOf(int signal))(int) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

// SDL's event loop would install its own SIGINT and SIGTERM handlers, which turn the signals into
// a quit event that a headless run never reads.
TEST(SdlLibrary, SdlLeavesTheStopSignalsAlone) {
  AudioDevice::close();
  ASSERT_EQ(handlerOf(SIGINT), SIG_DFL);
  ASSERT_TRUE(startSdlSubsystem(SDL_INIT_EVENTS)) << SDL_GetError();
  EXPECT_EQ(handlerOf(SIGINT), SIG_DFL);
  EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
  stopSdlSubsystem(SDL_INIT_EVENTS);
}

// What SDL keeps for the whole process (its hints among it) goes when its last subsystem stops.
TEST(SdlLibrary, TheLastSubsystemToStopShutsSdlDown) {
  AudioDevice::close();
  ASSERT_TRUE(startSdlSubsystem(SDL_INIT_EVENTS)) << SDL_GetError();
  ASSERT_TRUE(startSdlSubsystem(SDL_INIT_TIMER)) << SDL_GetError();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  stopSdlSubsystem(SDL_INIT_EVENTS);
  EXPECT_NE(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), nullptr) << "the timer still runs";
  stopSdlSubsystem(SDL_INIT_TIMER);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
  EXPECT_EQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), nullptr) << "SDL shut down";
}

}  // namespace
}  // namespace vt
