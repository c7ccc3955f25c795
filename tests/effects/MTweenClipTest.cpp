#include "MTweenFixture.h"
#include "app/game/GameSettings.h"
#include "platform/clip/Clip.h"

namespace vt {
namespace {

// A 30-frame clip of 24 frames per second under a player, the game running at 30 frames per second.
class MTweenClip : public MTweenFixture {
 protected:
  MTweenClip() {
    GameSettings::FrameRate = 30;
    clip = makeClip(30);
    player = std::make_shared<MTween>(clip);
  }
  ~MTweenClip() override { GameSettings::FrameRate = _savedRate; }

  // The clip frames shown at the first `frames` display frames.
  std::vector<int> shown(int frames) {
    std::vector<int> seen;
    for (int i = 0; i < frames; ++i) {
      sched.advance(34);
      seen.push_back(clip->currentFrame());
    }
    return seen;
  }

  std::int32_t _savedRate = GameSettings::FrameRate;
  ClipPtr clip;
  MTweenPtr player;
};

TEST_F(MTweenClip, LoopingAdvancesByTheRateRatioAndWraps) {
  player->start(list({stage({{"effect", "none  loopSWFfrom "}, {"duration", 5000.0}})}));
  const std::vector<int> frames = shown(40);
  // 0.8 clip frames per display frame: frame 1, 1, 2, 3, 4, 5, 5, ... and back to 1 after frame 30.
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 7), (std::vector<int>{1, 1, 2, 3, 4, 5, 5}));
  const auto wrap = std::find(frames.begin() + 5, frames.end(), 1);
  ASSERT_NE(wrap, frames.end());
  EXPECT_GE(*(wrap - 1), 29);  // the frame above the last is the start frame again
  EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MTweenClip, WithoutACommandTheClipPlaysOnceAndHoldsItsLastFrame) {
  player->start(list({stage({{"effect", "none "}, {"duration", 3000.0}})}));
  const std::vector<int> frames = shown(60);
  EXPECT_EQ(frames[10], 9);  // 1 + 11 x 0.8, whole part
  EXPECT_EQ(frames.back(), 30);
  EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
}

TEST_F(MTweenClip, PlayFromFollowsTheStageTime) {
  sched.setFrameRate(1000);
  Millis begin = 0;
  player->addEventListener(MTween::STARTED_TWEENING, [&](Event&) { begin = sched.now(); });
  player->start(list({stage({{"effect", "none  playSWFfrom "}, {"duration", 1000.0}})}));
  sched.advance(1);
  for (const auto& [at, frame] : {std::pair{0, 1}, std::pair{500, 16}, std::pair{960, 29}, std::pair{967, 30}}) {
    sched.advance(begin + at - sched.now());
    EXPECT_EQ(clip->currentFrame(), frame) << at;
  }
}

TEST_F(MTweenClip, EndCommandsAndResetShowTheirFrames) {
  player->start(list({stage({{"effect", "none  playSWFfrom  showLastSWFframe "}, {"duration", 100.0}})}));
  sched.advance(300);
  EXPECT_EQ(clip->currentFrame(), 30);
  EXPECT_EQ(clip->soundVolume(), 0);
  auto again = std::make_shared<MTween>(clip);
  again->start(list({stage({{"effect", "none  loopSWFfastfrom "}, {"duration", 1000.0}, {"spriteStartFrame", 4.0}})}));
  sched.advance(200);
  EXPECT_GT(clip->currentFrame(), 5);
  again->reset();
  EXPECT_EQ(clip->currentFrame(), 5);
}

}  // namespace
}  // namespace vt
