#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Scheduler.h"
#include "RecordingMixer.h"

namespace vt {
namespace {

using test::RecordingMixer;

TEST(SoundMixer, BackendGetsThePassesStartAndEveryGainChange) {
  VirtualScheduler sched;
  RecordingMixer mixer(3);
  auto sound = Sound::ofLength(500);
  mixer.setVolume(0.5);
  auto a = sound->play(100, 3, 0.8);
  auto b = sound->play(0, Sound::LOOP_FOREVER, 1.0);
  auto c = sound->play(9999, 0, 1.0);
  EXPECT_EQ(mixer.outputs[0].startMs, 100);
  EXPECT_EQ(mixer.outputs[0].passes, 3);
  EXPECT_FALSE(mixer.outputs[0].forever);
  EXPECT_DOUBLE_EQ(mixer.outputs[0].gain, 0.4);
  EXPECT_TRUE(mixer.outputs[1].forever);
  EXPECT_EQ(mixer.outputs[2].startMs, 500) << "a start past the end is clamped to the end";

  mixer.setMuted(true);
  EXPECT_DOUBLE_EQ(mixer.outputs[0].gain, 0.0);
  EXPECT_DOUBLE_EQ(mixer.outputs[1].gain, 0.0);
  mixer.setMuted(false);
  b->setVolume(0.2);
  EXPECT_DOUBLE_EQ(mixer.outputs[1].gain, 0.1);
  EXPECT_DOUBLE_EQ(mixer.outputs[0].gain, 0.4);
}

TEST(SoundMixer, OnlyAStopCutsTheOutputANaturalEndIsLeftToTheBackend) {
  VirtualScheduler sched;
  RecordingMixer mixer(2);
  auto sound = Sound::ofLength(500);
  auto ends = sound->play();
  auto stopped = sound->play(0, Sound::LOOP_FOREVER);
  sched.advance(500);
  EXPECT_FALSE(ends->playing());
  EXPECT_EQ(mixer.outputs[0].stops, 0);
  stopped->stop();
  stopped->stop();
  EXPECT_EQ(mixer.outputs[1].stops, 1);
  mixer.stopAll();
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST(SoundMixer, ANewMixerInstallsItselfAndGivesWayWhenDestroyed) {
  RecordingMixer first(1);
  EXPECT_EQ(SoundMixer::installed(), &first);
  {
    RecordingMixer second(1);
    EXPECT_EQ(SoundMixer::installed(), &second);
  }
  EXPECT_EQ(SoundMixer::installed(), &first);
}

// Mixers that end out of order never leave a freed one installed: the one installed before the
// ending mixer comes back only while it lives, as with the scheduler.
TEST(SoundMixer, MixersEndingOutOfOrderLeaveNoneFreedInstalled) {
  auto first = std::make_unique<RecordingMixer>(1);
  auto second = std::make_unique<RecordingMixer>(1);
  first.reset();  // the older one ends while the newer is installed
  EXPECT_EQ(SoundMixer::installed(), second.get());
  second.reset();
  EXPECT_EQ(SoundMixer::installed(), nullptr) << "the mixer before it is gone";

  RecordingMixer kept(1);
  {
    RecordingMixer between(1);
    RecordingMixer last(1);
    kept.install();  // installed again: `last` is no longer the installed one
    EXPECT_EQ(SoundMixer::installed(), &kept);
  }
  EXPECT_EQ(SoundMixer::installed(), &kept) << "mixers that were not installed give nothing back";
}

}  // namespace
}  // namespace vt
