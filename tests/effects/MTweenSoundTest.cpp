#include "MTweenFixture.h"
#include "platform/clip/Clip.h"
#include "platform/core/Log.h"
#include "platform/sound/SilentSoundMixer.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

class MTweenSound : public MTweenFixture {
 protected:
  ~MTweenSound() override { MSoundControl::dispose(); }

  SilentSoundMixer mixer{4};
  LogCapture logs;
  std::shared_ptr<Sound> sound = Sound::ofLength(300);
};

TEST_F(MTweenSound, TheSoundPlaysOnceAtTheStartOfEachCycle) {
  auto player = std::make_shared<MTween>(item, sound);
  player->start(list({stage({{"effect", "none "}, {"duration", 2000.0}})}));
  sched.advance(50);
  EXPECT_EQ(mixer.busyChannels(), 1);
  sched.advance(400);
  EXPECT_EQ(mixer.busyChannels(), 0);

  auto silent = std::make_shared<MTween>(item);
  silent->setSound(sound);  // a player made without a sound never plays one
  silent->start(list({stage({{"effect", "none "}, {"duration", 100.0}})}));
  sched.advance(50);
  EXPECT_EQ(mixer.busyChannels(), 0);
}

// A looping clip replays its sound at each end until the effect stops; a later one-shot effect of
// the same player plays its sound once only.
TEST_F(MTweenSound, ALoopingClipLoopsItsSoundAndALaterOneShotDoesNot) {
  auto clip = makeClip(10);
  auto player = std::make_shared<MTween>(clip, sound);
  player->start(list({stage({{"effect", "none  loopSWFfrom "}, {"duration", 1000.0}})}));
  sched.advance(800);
  EXPECT_EQ(mixer.busyChannels(), 1);  // the third play of the 300 ms sound
  sched.advance(400);                  // the list has ended: its sound is stopped
  EXPECT_EQ(mixer.busyChannels(), 0);

  player->start(list({stage({{"effect", "none  showSWFframe "}, {"duration", 2000.0}})}));
  sched.advance(100);
  EXPECT_EQ(mixer.busyChannels(), 1);
  sched.advance(600);
  EXPECT_EQ(mixer.busyChannels(), 0);
  player->stop();
}

// Players of one sound share the registry's sound player: disposing one (a screen rebuilt on the
// same sounds) stops its sound and leaves the others, and later ones, able to play it.
TEST_F(MTweenSound, DisposingAPlayerLeavesItsSharedSoundPlayable) {
  auto first = std::make_shared<MTween>(item, sound);
  auto second = std::make_shared<MTween>(item, sound);
  first->start(list({stage({{"effect", "none "}, {"duration", 2000.0}})}));
  sched.advance(50);
  EXPECT_EQ(mixer.busyChannels(), 1);
  first->dispose();
  EXPECT_EQ(mixer.busyChannels(), 0);

  second->start(list({stage({{"effect", "none "}, {"duration", 2000.0}})}));
  sched.advance(50);
  EXPECT_EQ(mixer.busyChannels(), 1);
  second->stop();

  auto rebuilt = std::make_shared<MTween>(item, sound);
  rebuilt->start(list({stage({{"effect", "none "}, {"duration", 2000.0}})}));
  sched.advance(50);
  EXPECT_EQ(mixer.busyChannels(), 1);
  rebuilt->dispose();
}

}  // namespace
}  // namespace vt
