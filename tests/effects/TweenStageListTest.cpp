/*
 * Checks the EffectParams functions that read and change a list of effect stages. Each test starts
 * from threeStages, whose stages carry different keys on purpose, so that a change can be seen to
 * reach the stages that have a value and to add nothing to those that do not. The changes are made
 * in place, so later checks in a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include "effects/EffectParams.h"

namespace vt {
namespace {

TweenStageListPtr threeStages() {
  auto list = std::make_shared<TweenStageList>();
  list->push_back(std::make_shared<TweenStageParams>(TweenStageParams{
      {"effect", "pan "}, {"duration", 250.0}, {"startX", 1.0}, {"startY", 2.0}, {"endX", 3.0}, {"endY", 4.0}}));
  list->push_back(std::make_shared<TweenStageParams>(TweenStageParams{{"effect", "move "}, {"endX", 5.0}}));
  // Here startY is present but holds no number, which is a different case from a missing key.
  list->push_back(std::make_shared<TweenStageParams>(
      TweenStageParams{{"effect", "panMove "}, {"duration", 1.0}, {"pLocationX", 7.0}, {"startY", StageValue{}}}));
  return list;
}

TEST(TweenStageList, DurationsAndKindTests) {
  auto list = threeStages();
  // 250 + 1: the middle stage has no duration and adds nothing.
  EXPECT_EQ(EffectParams::getEffectsDuration(*list), 251);
  EXPECT_EQ(EffectParams::getNumEffectStages(*list), 3);
  EXPECT_TRUE(EffectParams::panEffectSpecified(*list));
  EXPECT_TRUE(EffectParams::panEffectSpecified(*list, 2));
  // With the last argument true "panMove " no longer counts as a pan, while the plain "pan " of
  // stage 0 still does.
  EXPECT_FALSE(EffectParams::panEffectSpecified(*list, 2, true));
  EXPECT_TRUE(EffectParams::panEffectSpecified(*list, 0, true));
  EXPECT_TRUE(EffectParams::movingSpecified(*list));
  EXPECT_FALSE(EffectParams::spriteEffectSpecified(*list));
  EXPECT_FALSE(EffectParams::moveRandomPointSpecified(*list));
}

TEST(TweenStageList, PositionChangesTouchOnlyCarriedNumbers) {
  auto list = threeStages();
  // The final true limits the shift to the start values: startX goes from 1 to 11 and endX stays
  // 3.
  EffectParams::updatePositions(*list, {10, 20}, std::nullopt, true);
  EXPECT_EQ((*list)[0]->number("startX"), 11);
  EXPECT_EQ((*list)[0]->number("endX"), 3);
  EXPECT_FALSE((*list)[1]->has("startX"));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*(*list)[2]->find("startY")));
  EffectParams::updatePositions(*list, {1, 1}, 1);
  EXPECT_EQ((*list)[1]->number("endX"), 6);
  EXPECT_EQ((*list)[0]->number("endX"), 3);

  auto unchanged = threeStages();
  const TweenStageParams before = *(*unchanged)[0];
  // With both flags set nothing is left to change; the next call, with only the second, moves the
  // end alone.
  EffectParams::setPositions(*unchanged, {50, 50}, std::nullopt, true, true);
  EXPECT_EQ(*(*unchanged)[0], before);
  EffectParams::setPositions(*unchanged, {50, 60}, std::nullopt, false, true);
  EXPECT_EQ((*unchanged)[0]->number("startY"), 2);
  EXPECT_EQ((*unchanged)[0]->number("endY"), 60);

  EffectParams::setPanPosition(*list, {8, 9});
  EXPECT_EQ((*list)[0]->number("pLocationY"), 9);
  EXPECT_FALSE((*list)[1]->has("pLocationX"));
  EffectParams::updatePanPosition(*list, {1, 1});
  // Set to 8 by setPanPosition, then raised by 1.
  EXPECT_EQ((*list)[2]->number("pLocationX"), 9);
  EXPECT_FALSE(EffectParams::setView(*list, {0, 0, 5, 5}));
  EXPECT_EQ(*(*list)[2]->rect("startView"), (Rectangle{0, 0, 5, 5}));
  EXPECT_FALSE((*list)[1]->has("startView"));
}

}  // namespace
}  // namespace vt
