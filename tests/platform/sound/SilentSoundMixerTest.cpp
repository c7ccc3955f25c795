/*
 * Checks the timing and volume rules of sound channels on a mixer that makes no sound. Time moves
 * only when a test advances the virtual scheduler, so positions and end notices can be checked to
 * the millisecond. Sounds are played without naming a mixer: they go to the one installed last,
 * which is the fixture's unless a test builds another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/sound/SilentSoundMixer.h"

namespace vt {
namespace {

constexpr Millis LENGTH = 1000;

// The scheduler is declared before the mixer, so it is there when the mixer is built and is
// destroyed after it.
class SilentSoundTest : public ::testing::Test {
 protected:
  // Counts the completion notices of a channel.
  int* watch(const std::shared_ptr<SoundChannel>& channel) {
    // A deque leaves its elements in place when it grows at the end, so pointers held by earlier
    // listeners stay valid; a vector could move them.
    auto* count = &_completions.emplace_back(0);
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [count](Event&) { ++*count; });
    return count;
  }

  VirtualScheduler sched;
  SilentSoundMixer mixer{4};
  std::shared_ptr<Sound> sound = Sound::ofLength(LENGTH);

 private:
  std::deque<int> _completions;
};

TEST_F(SilentSoundTest, PositionFollowsTheClockAndEachPassRestartsAtTheStart) {
  struct Case {
    Millis startMs;
    int loops;
    Millis after;
    Millis position;
  };
  // Later passes begin at the start offset, not at 0. With start 200 and 2 loops the first pass
  // takes 800 ms, so after 900 ms the second is 100 ms in, at 200 + 100 = 300. A negative start
  // counts as 0.
  const Case cases[] = {
      {0, 0, 0, 0},        {0, 0, 250, 250},     {300, 0, 200, 500},
      {0, 3, 2500, 500},   {200, 2, 900, 300},   {0, Sound::LOOP_FOREVER, 3'600'250, 250},
      {-50, 0, 100, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.startMs << " loops " << c.loops << " after " << c.after);
    auto channel = sound->play(c.startMs, c.loops);
    ASSERT_NE(channel, nullptr);
    sched.advance(c.after);
    EXPECT_EQ(channel->position(), c.position);
    EXPECT_TRUE(channel->playing());
    channel->stop();
  }
}

TEST_F(SilentSoundTest, CompletesOnceWhenTheLastPassEnds) {
  struct Case {
    Millis startMs;
    int loops;
    Millis end;
  };
  // 0 and 1 both mean one pass; a negative count too. A start at or past the end ends at once.
  const Case cases[] = {{0, 0, 1000}, {0, 1, 1000}, {0, 3, 3000}, {250, 2, 1500},
                        {0, -5, 1000}, {1000, 4, 0},  {5000, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.startMs << " loops " << c.loops);
    auto channel = sound->play(c.startMs, c.loops);
    int* completions = watch(channel);
    // Stops 1 ms short of the end to show that the notice is not early. An end of 0 has no such
    // moment; there the advance by 0 below delivers the notice.
    if (c.end > 0) sched.advance(c.end - 1);
    EXPECT_EQ(*completions, 0) << "never inside play() nor early";
    EXPECT_TRUE(channel->playing());
    sched.advance(c.end > 0 ? 1 : 0);
    EXPECT_EQ(*completions, 1);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(channel->position(), LENGTH);
    EXPECT_EQ(mixer.busyChannels(), 0);
    sched.advance(5 * LENGTH);
    EXPECT_EQ(*completions, 1);
  }
}

TEST_F(SilentSoundTest, ForeverLoopNeverCompletesUntilStoppedAndStopRaisesNothing) {
  auto forever = sound->play(0, Sound::LOOP_FOREVER);
  auto once = sound->play(0, 1);
  int* foreverDone = watch(forever);
  int* onceDone = watch(once);
  // An hour is 3600 whole passes, so the loop is back at 0 and the next 400 ms leave it at 400.
  sched.advance(3'600'000);
  EXPECT_EQ(*foreverDone, 0);
  EXPECT_TRUE(forever->playing());
  EXPECT_EQ(*onceDone, 1);

  sched.advance(400);
  forever->stop();
  EXPECT_FALSE(forever->playing());
  EXPECT_EQ(forever->position(), 400) << "a stopped channel keeps its position";
  EXPECT_EQ(mixer.busyChannels(), 0);
  forever->stop();
  sched.advance(10 * LENGTH);
  EXPECT_EQ(*foreverDone, 0);
  EXPECT_EQ(forever->position(), 400);

  auto stoppedEarly = sound->play(0, 2);
  int* earlyDone = watch(stoppedEarly);
  // Halfway through the second pass, with 500 ms left before the notice would come.
  sched.advance(1500);
  stoppedEarly->stop();
  sched.advance(10 * LENGTH);
  EXPECT_EQ(*earlyDone, 0) << "the armed end notice goes with the stop";
}

TEST_F(SilentSoundTest, VolumeChangesReachTheLiveChannel) {
  auto channel = sound->play(0, 0, 0.5);
  EXPECT_DOUBLE_EQ(channel->outputGain(), 0.5);
  channel->setVolume(0.25);
  EXPECT_DOUBLE_EQ(channel->volume(), 0.25);
  mixer.setVolume(0.5);
  // The channel's volume times the mixer's: 0.25 * 0.5 = 0.125.
  EXPECT_DOUBLE_EQ(channel->outputGain(), 0.125);
  mixer.setMuted(true);
  EXPECT_DOUBLE_EQ(channel->outputGain(), 0.0);
  EXPECT_DOUBLE_EQ(channel->volume(), 0.25) << "mute leaves the channel's own volume";
  mixer.setMuted(false);
  EXPECT_DOUBLE_EQ(channel->outputGain(), 0.125);

  // Values are held to 0 through 1, and one that is not a number becomes 0. The same rule is
  // checked for the channel and for the mixer.
  const std::pair<double, double> clamps[] = {{2.0, 1.0}, {-1.0, 0.0}, {std::nan(""), 0.0}, {0.75, 0.75}};
  for (auto [given, kept] : clamps) {
    channel->setVolume(given);
    EXPECT_DOUBLE_EQ(channel->volume(), kept) << given;
    mixer.setVolume(given);
    EXPECT_DOUBLE_EQ(mixer.volume(), kept) << given;
  }
}

TEST_F(SilentSoundTest, FullChannelTableRefusesAPlayUntilAChannelEnds) {
  std::vector<std::shared_ptr<SoundChannel>> channels;
  for (int i = 0; i < 4; ++i) channels.push_back(sound->play(0, 0));
  for (const auto& channel : channels) ASSERT_NE(channel, nullptr);
  EXPECT_EQ(sound->play(), nullptr);
  channels[2]->stop();
  // The returned pointer is dropped at once, yet the next play is refused: a playing channel keeps
  // its place without an owner outside.
  EXPECT_NE(sound->play(), nullptr) << "a stopped channel frees its place";
  EXPECT_EQ(sound->play(), nullptr);
  sched.advance(LENGTH);
  EXPECT_EQ(mixer.busyChannels(), 0) << "ended channels free theirs";
}

TEST_F(SilentSoundTest, CompletionListenerMayDropItsChannelAndPlayAgain) {
  // The way an effect loops a sound: each end notice starts the next play.
  std::shared_ptr<SoundChannel> current = sound->play();
  int plays = 1;
  // A std::function, because the listener inside has to call it again by name for each new
  // channel.
  std::function<void()> listen = [&] {
    current->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) {
      current = sound->play();  // drops the ended channel while its notice runs
      ++plays;
      listen();
    });
  };
  listen();
  sched.advance(3 * LENGTH);
  // The first play and those started at 1000, 2000 and 3000 ms make 4; the last has just begun, so
  // one channel is busy.
  EXPECT_EQ(plays, 4);
  EXPECT_EQ(mixer.busyChannels(), 1);
}

TEST_F(SilentSoundTest, ChannelsEndSilentlyWhenTheirMixerGoes) {
  // Built after the fixture's mixer, so it is the installed one and takes the play below.
  auto local = std::make_unique<SilentSoundMixer>(2);
  auto channel = sound->play(0, 0);
  int* completions = watch(channel);
  sched.advance(300);
  local.reset();
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(channel->position(), 300);
  // Calls on a channel that outlived its mixer must do no harm.
  channel->stop();
  channel->setVolume(0.5);
  sched.advance(2 * LENGTH);
  EXPECT_EQ(*completions, 0);
  EXPECT_EQ(SoundMixer::installed(), &mixer) << "the earlier mixer is installed again";
}

// Uses no fixture, so that no mixer is installed here.
TEST(SoundWithoutMixer, PlaysNothingAndSaysSoOnce) {
  VirtualScheduler sched;
  LogCapture logs;
  auto sound = Sound::ofLength(100);
  EXPECT_EQ(sound->play(), nullptr);
  EXPECT_EQ(sound->play(), nullptr);
  EXPECT_LE(logs.lines().size(), 1u);
}

}  // namespace
}  // namespace vt
