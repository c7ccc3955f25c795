/*
 * Checks a static registry of sounds and the plays it starts, on a virtual clock and a silent
 * mixer, so that no test waits or makes a noise. Each test gets an entry from set_sound, plays it,
 * moves the clock by hand and then reads busy channels, positions, volumes or captured log lines.
 * An entry tracks one channel at a time; setting the same sound again lets a finite play run on
 * untracked, which many of the tests turn on. The registry outlives a test, so the fixture empties
 * it on the way out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/sound/SilentSoundMixer.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

constexpr Millis LENGTH = 1000;

class MSoundTest : public ::testing::Test {
 protected:
  // The registry is static and would carry its entries into the next test. A destructor's body
  // runs before the members are destroyed, so the channels are stopped while the mixer and the
  // clock still exist.
  ~MSoundTest() override { MSoundControl::dispose(); }

  VirtualScheduler sched;
  // Three channels match the three sounds a, b and c: looping them all fills the mixer, which the
  // test for a missing free channel relies on.
  SilentSoundMixer mixer{3};
  LogCapture logs;
  std::shared_ptr<Sound> a = Sound::ofLength(LENGTH);
  std::shared_ptr<Sound> b = Sound::ofLength(LENGTH);
  std::shared_ptr<Sound> c = Sound::ofLength(LENGTH);
};

TEST_F(MSoundTest, SetSoundAgainReturnsTheSameEntryWithNewLevelStreamAndNoCallback) {
  MSoundControl::set_stream_volume("music", 0.5);
  auto first = MSoundControl::set_sound(a, 0.25);
  int calls = 0;
  // Set between the two set_sound calls on purpose: the second call has to drop it, so the play
  // that ends at LENGTH leaves the count at 0.
  first->set_complete_callback([&](Event&) { ++calls; });
  auto second = MSoundControl::set_sound(a, 0.8, "music");
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->volumeLevel(), 0.8);
  EXPECT_EQ(second->stream(), "music");
  EXPECT_EQ(MSoundControl::stream_volume("music"), 0.5) << "an existing stream keeps its volume";
  MSoundControl::set_sound(a, 0.8, "voices");
  EXPECT_EQ(MSoundControl::stream_volume("voices"), 1.0) << "a new stream starts at volume 1";
  second->play();
  sched.advance(LENGTH);
  EXPECT_EQ(calls, 0) << "set_sound cleared the callback";
}

TEST_F(MSoundTest, SetSoundThenPlayTwiceOverlapsAndStopEndsOnlyTheSecond) {
  // play() returns the sound itself, and the registry keeps the entry, so the raw pointer stays
  // good after this statement.
  auto msound = &MSoundControl::set_sound(a)->play();
  auto firstChannel = msound->channel();
  // Going through set_sound first makes this a new overlapping play and not a restart: two
  // channels are busy and the restart line is not logged.
  MSoundControl::set_sound(a)->play();
  EXPECT_EQ(mixer.busyChannels(), 2);
  EXPECT_FALSE(logs.contains("MSound play invoked while already playing"));
  msound->stop();
  EXPECT_EQ(mixer.busyChannels(), 1);
  EXPECT_TRUE(firstChannel->playing()) << "the let-go channel plays on to its end";
  sched.advance(LENGTH);
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(MSoundTest, PlayWhileTrackingRestartsWithOneLogLine) {
  auto msound = MSoundControl::set_sound(a);
  msound->play();
  sched.advance(400);
  // Without a set_sound in between, the tracked channel is replaced: one channel stays busy, and
  // the position is the new start, 100, and not the 400 already played.
  msound->play(100);
  EXPECT_EQ(mixer.busyChannels(), 1);
  EXPECT_EQ(std::count(logs.lines().begin(), logs.lines().end(), "MSound play invoked while already playing"), 1);
  EXPECT_EQ(msound->position(), 100);
}

TEST_F(MSoundTest, VolumeChangesReachTheLiveChannel) {
  struct Case {
    double setTo;
    double liveVolume;
    double nextPlayVolume;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.25},    // mute the current play, keep the level for the next
      {0.15, 0.15, 0.15},  // the slot screen's ducking of its loop
      {0.6, 0.6, 0.6},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.setTo);
    // Sets the level back to 0.25, since the previous case may have left another one on the same
    // entry.
    auto msound = MSoundControl::set_sound(a, 0.25);
    msound->play(0, MSound::LOOP_FOREVER).set_volume(tc.setTo);
    EXPECT_DOUBLE_EQ(msound->channel()->volume(), tc.liveVolume);
    msound->stop();
    msound->play();
    EXPECT_DOUBLE_EQ(msound->channel()->volume(), tc.nextPlayVolume);
    msound->stop();
  }
}

TEST_F(MSoundTest, StreamVolumeScalesPlayingAndLaterSoundsOfThatStreamOnly) {
  auto effect = MSoundControl::set_sound(a, 0.25);
  effect->play(0, MSound::LOOP_FOREVER);
  auto music = MSoundControl::set_sound(b, 0.5, "music");
  music->play(0, MSound::LOOP_FOREVER);
  // The sound a was set without a stream name and still follows "effects", the default stream. Its
  // level is multiplied by the stream's: 0.25 * 0.5 = 0.125, while the music stays at 0.5 * 1.
  MSoundControl::set_stream_volume("effects", 0.5);
  EXPECT_DOUBLE_EQ(effect->channel()->volume(), 0.125);
  EXPECT_DOUBLE_EQ(music->channel()->volume(), 0.5);
  auto later = MSoundControl::set_sound(c, 0.25);
  later->play();
  EXPECT_DOUBLE_EQ(later->channel()->volume(), 0.125);
  // Replaces the volume of the music stream too, giving 0.5 * 0.2 = 0.1.
  MSoundControl::set_all_streams_volume(0.2);
  EXPECT_DOUBLE_EQ(music->channel()->volume(), 0.1);
}

TEST_F(MSoundTest, EndOfTheTrackedChannelCallsBackButALetGoChannelEndsUnheard) {
  auto msound = MSoundControl::set_sound(a);
  msound->play();
  sched.advance(500);
  MSoundControl::set_sound(a);  // lets the first play go
  int calls = 0;
  msound->set_complete_callback([&](Event&) { ++calls; });
  msound->play();  // tracked, ends at 1500
  EXPECT_FALSE(logs.contains("MSound play invoked while already playing"));
  // The clock reaches 1000, where the first, untracked play ends. The second began at 500, so it
  // stands at 500 and has not called back.
  sched.advance(500);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(msound->position(), 500) << "the let-go channel's end did not clear the tracked one";
  sched.advance(500);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(std::isnan(msound->position()));
}

TEST_F(MSoundTest, CompletionCallbackCanReplayTheSound) {
  auto msound = MSoundControl::set_sound(a);
  int plays = 1;
  msound->set_complete_callback([&](Event&) {
    // The count starts at 1 for the play below. The ends at 1000 and 2000 raise it to 2 and 3 and
    // replay; the end at 3000 raises it to 4 and does not. One advance has to carry out plays
    // started inside callbacks.
    if (++plays <= 3) msound->play();
  });
  msound->play();
  sched.advance(3 * LENGTH);
  EXPECT_EQ(plays, 4);
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(MSoundTest, ResettingAForeverLoopStopsItSoItCanNeverBeLost) {
  auto msound = MSoundControl::set_sound(a);
  auto loop = msound->play(0, MSound::LOOP_FOREVER).channel();
  // A finite play may be let go because it ends by itself. An endless one would hold its channel
  // with no entry left to stop it, so set_sound stops it; the one busy channel is the new play.
  MSoundControl::set_sound(a, 0.25)->play();
  EXPECT_FALSE(loop->playing());
  EXPECT_EQ(mixer.busyChannels(), 1);
  MSoundControl::removeSounds(a);
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(MSoundTest, RemoveSoundsAndDisposeStopAndUnregister) {
  for (const auto& s : {a, b, c}) MSoundControl::set_sound(s)->play(0, MSound::LOOP_FOREVER);
  // Was not registered: removal has to pass over it and still reach b, the argument after it.
  auto stranger = Sound::ofLength(10);
  MSoundControl::removeSounds(a, stranger, b);
  EXPECT_EQ(MSoundControl::get_sound(a), nullptr);
  EXPECT_EQ(MSoundControl::get_sound(b), nullptr);
  EXPECT_NE(MSoundControl::get_sound(c), nullptr);
  EXPECT_EQ(mixer.busyChannels(), 1);
  MSoundControl::dispose();
  EXPECT_EQ(MSoundControl::get_sound(c), nullptr);
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(MSoundTest, DisposedSoundStaysRegisteredAndPlaysNothing) {
  auto msound = MSoundControl::set_sound(a);
  // Disposing the entry is not removing it: the registry hands out the same object, whose play()
  // then takes no channel.
  msound->dispose();
  EXPECT_EQ(MSoundControl::set_sound(a), msound);
  msound->play();
  EXPECT_EQ(mixer.busyChannels(), 0);
  EXPECT_TRUE(std::isnan(msound->position()));
}

TEST_F(MSoundTest, NoFreeChannelOrNoSoundPlaysNothingWithoutFailing) {
  for (const auto& s : {a, b, c}) MSoundControl::set_sound(s)->play(0, MSound::LOOP_FOREVER);
  auto extra = Sound::ofLength(LENGTH);
  auto msound = MSoundControl::set_sound(extra);
  msound->play();
  EXPECT_EQ(msound->channel(), nullptr);
  EXPECT_TRUE(std::isnan(msound->position()));
  // A null sound still yields an object, so callers can chain play() and set_volume() without a
  // check; the log line is the sign of the mistake.
  auto missing = MSoundControl::set_sound(nullptr);
  ASSERT_NE(missing, nullptr);
  missing->play().set_volume(0.5);
  EXPECT_TRUE(logs.contains("MSoundControl asked to set up a missing sound; it will play nothing"));
}

TEST_F(MSoundTest, FreshSoundObjectPerPlayDoesNotGrowTheRegistry) {
  for (int i = 0; i < 200; ++i) {
    // Nothing but the registry refers to this sound, and its 50 ms are over before the clock has
    // moved 100, so the entry can be dropped. Without that the registry would reach 200 entries.
    MSoundControl::set_sound(Sound::ofLength(50))->play();
    sched.advance(100);
  }
  EXPECT_LE(MSoundControl::size(), 2u);
  auto kept = MSoundControl::set_sound(a);
  // These are neither played nor held by a caller, unlike a, which the fixture holds and whose
  // entry must survive them.
  for (int i = 0; i < 5; ++i) MSoundControl::set_sound(Sound::ofLength(50));
  EXPECT_EQ(MSoundControl::get_sound(a), kept) << "a sound its caller still holds is never forgotten";
}

}  // namespace
}  // namespace vt
