// Building the slots: which exist, where they lie on the display list, how they rest, and what a
// value window, a clip or a missing asset makes of a slot.
#include "EffectSlotsFixture.h"
#include "widgets/MWindow.h"

namespace vt::effectslots_test {
namespace {

using T = SlotFxTrigger;

class EffectSlotBuild : public EffectSlotsFixture {};

TEST_F(EffectSlotBuild, OnlySlotsWithTheirPictureExistAndEachHasAPlayerWhenChained) {
  build();
  const std::set<int> pictured = {0,  1,  2,  3,  4,  8,  10, 11, 12, 13, 14, 18, 19, 21, 22, 23, 24, 25,
                                  26, 27, 30, 31, 32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 46, 50, 51, 52, 53};
  for (int i = 0; i < MainSlotsEffectSlots::NUM_FOREGROUND; ++i) {
    SCOPED_TRACE("foreground " + std::to_string(i));
    EXPECT_EQ(fg(i).picture != nullptr, pictured.contains(i));
    EXPECT_EQ(fg(i).tween != nullptr, pictured.contains(i));
  }
  for (int i = 0; i < MainSlotsEffectSlots::NUM_BACKDROPS; ++i) EXPECT_EQ(bd(i).picture != nullptr, i < 5) << i;
  EXPECT_NE(bd(1).tween, nullptr);
  EXPECT_EQ(bd(0).tween, nullptr);  // no chain: nothing ever shows it
  // A sound without a picture is loaded and has no player to play it.
  EXPECT_NE(fg(15).sound, nullptr);
  EXPECT_EQ(fg(15).tween, nullptr);
}

TEST_F(EffectSlotBuild, BackdropsLieBelowTheReelsAndForegroundAboveTheButtonsWithClonesOnTop) {
  build();
  const int reels = screen->getChildIndex(reelSet);
  const int spin = screen->getChildIndex(spinButton);
  for (int i = 0; i < 5; ++i) EXPECT_LT(screen->getChildIndex(bd(i).picture), reels);
  int previous = spin;
  for (int i = 0; i < MainSlotsEffectSlots::NUM_FOREGROUND; ++i) {
    if (!fg(i).picture) continue;
    const int at = screen->getChildIndex(fg(i).picture);
    EXPECT_GT(at, previous) << "foreground " << i;
    previous = at;
  }
  int clones = 0;
  for (int slot : {5, 6, 7}) {
    for (const EffectSlotClone& clone : fg(slot).clones) {
      ASSERT_NE(clone.picture, nullptr);
      EXPECT_GT(screen->getChildIndex(clone.picture), previous);
      EXPECT_FALSE(clone.picture->visible());
      ++clones;
    }
  }
  EXPECT_EQ(clones, 45);
}

TEST_F(EffectSlotBuild, PicturesRestAtTheirPlaceAndVisibility) {
  build();
  struct Rest {
    bool backdrop;
    int slot;
    double x, y;
    bool visible;
  };
  const Rest rests[] = {{true, 0, 0, 0, false},      {true, 1, 0, 0, false},     {true, 2, 294, 448, true},
                        {true, 4, 138, 495, true},   {false, 0, 221, 1, true},   {false, 1, 221, 1, false},
                        {false, 2, -265, 78, false}, {false, 3, 695, 0, true},   {false, 8, 822, 34, true},
                        {false, 25, 0, 0, true},     {false, 27, 167, 584, false}, {false, 53, 0, 576, false}};
  for (const Rest& r : rests) {
    SCOPED_TRACE((r.backdrop ? "backdrop " : "foreground ") + std::to_string(r.slot));
    const DisplayObjectPtr& picture = r.backdrop ? bd(r.slot).picture : fg(r.slot).picture;
    ASSERT_NE(picture, nullptr);
    EXPECT_DOUBLE_EQ(picture->x(), r.x);
    EXPECT_DOUBLE_EQ(picture->y(), r.y);
    EXPECT_EQ(picture->visible(), r.visible);
  }
}

TEST_F(EffectSlotBuild, SlotsWithAValueTypeAreValueWindowsAroundTheirPictureOrClip) {
  build();
  for (int i : {26, 27, 32, 50, 51, 52}) EXPECT_NE(std::dynamic_pointer_cast<MWindow>(fg(i).picture), nullptr) << i;
  for (int i : {0, 8, 14, 33}) EXPECT_EQ(std::dynamic_pointer_cast<MWindow>(fg(i).picture), nullptr) << i;
  EXPECT_TRUE(fg(50).isClip);
  EXPECT_TRUE(fg(14).isClip);
  EXPECT_FALSE(fg(0).isClip);
}

// Synthetic rows: play modes, the place below the spin button, the reel layer.
TEST_F(EffectSlotBuild, PlayModeBelowButtonsAndReelLayerDecideWhereAPictureGoes) {
  assets.pictures["Foreground0"] = assets.pictures["Foreground1"] = assets.pictures["Foreground2"] = {10, 10};
  assets.pictures["Foreground3"] = assets.pictures["Foreground4"] = {10, 10};
  std::vector<EffectSlotSettings> fore(5);
  fore[0].belowButtons = true;
  fore[2].belowButtons = true;
  fore[3].insideReelLayer = true;
  fore[4].playMode = GameSettings::REAL_PLAY_MODE;
  fore[1].playMode = GameSettings::DEMO_PLAY_MODE;
  build({}, fore);
  const int spin = screen->getChildIndex(spinButton);
  EXPECT_EQ(screen->getChildIndex(fg(0).picture), spin - 2);
  EXPECT_EQ(screen->getChildIndex(fg(2).picture), spin - 1);
  EXPECT_EQ(screen->getChildIndex(fg(1).picture), screen->numChildren() - 1);
  EXPECT_EQ(fg(3).picture->parent(), animationLayer.get());
  EXPECT_EQ(fg(4).picture, nullptr);
}

// At a round's end a clip whose row scales its authored stage goes back to its authored size; at
// idle every sized clip takes its row's size again. A clip sized by its bounds keeps its size.
TEST_F(EffectSlotBuild, ClipsReturnToTheirAuthoredSizeAtTheRoundEndAndAreSizedAgainAtIdle) {
  for (const char* name : {"Foreground0", "Foreground1"}) {
    assets.pictures.erase(name);
    assets.clips[name] = {100, 50};
  }
  std::vector<EffectSlotSettings> fore(2);
  fore[0].position.width = 200;
  fore[0].position.height = 100;
  fore[0].position.nominalScaling = true;
  fore[1].position.width = 60;
  fore[1].position.height = 30;
  build({}, fore);
  const auto size = [this](int slot) { return Point{fg(slot).picture->width(), fg(slot).picture->height()}; };
  EXPECT_EQ(size(0), (Point{200, 100}));
  EXPECT_EQ(size(1), (Point{60, 30}));
  slots().clipSizeReset();
  EXPECT_EQ(size(0), (Point{100, 50}));
  EXPECT_EQ(size(1), (Point{60, 30}));
  slots().clipResize();
  EXPECT_EQ(size(0), (Point{200, 100}));
  EXPECT_EQ(size(1), (Point{60, 30}));
}

}  // namespace
}  // namespace vt::effectslots_test
