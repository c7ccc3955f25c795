#include "MainSlotsFixture.h"
#include "app/game/GameSettings.h"
#include "platform/display/Stage.h"

namespace vt::test {
namespace {

using MainSlotsFreeBonusTest = MainSlotsFixture;

TEST_F(MainSlotsFreeBonusTest, AnOfferedBonusIsTakenWithItsButtonAndHandedToTheApplication) {
  build();
  auto stage = std::make_shared<Stage>();
  stage->addChild(screen);
  int applied = 0;
  stage->addEventListener(GameSettings::FREE_BONUS_EVENT, [&](Event&) { ++applied; });
  const auto& button = screen->button(SlotButtonState::FREEBONUS);
  click(button);
  EXPECT_EQ(applied, 0) << "a hidden, withdrawn button does nothing";

  screen->enableFreeBonusSelection(true);
  EXPECT_TRUE(button->visible());
  EXPECT_TRUE(button->enabled());
  click(button);
  sched.advance(10);
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(button->visible()) << "the button is withdrawn once the bonus is handed over";
  EXPECT_EQ(screen->buttons().currentState(), SlotControlState::BETWEEN_BETS);
  EXPECT_TRUE(screen->isIdle()) << "taking the bonus opens no round";
  stage->removeChild(screen);
}

TEST_F(MainSlotsFreeBonusTest, WhileAutoplayRunsAnOfferedBonusStaysDisabled) {
  build();
  for (int i = 0; i < 3; ++i) queueSpin(LOSING);
  click(screen->autoplayButton());
  screen->enableFreeBonusSelection(true);
  const auto& button = screen->button(SlotButtonState::FREEBONUS);
  EXPECT_TRUE(button->visible());
  EXPECT_FALSE(button->enabled());
  click(screen->autoplayButton());
  EXPECT_TRUE(button->enabled()) << "between bets again once autoplay is off";
}

}  // namespace
}  // namespace vt::test
