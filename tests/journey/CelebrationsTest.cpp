/*
 * Checks the coin and badge celebrations at two levels: a single coin's flight at chosen times,
 * then whole sprays started through SupportGame and followed by stepping the scheduler. The
 * fixture nests item in screen in application, because a spray starts from the item and may be
 * drawn on the application above it. Progress is read by counting particles, in total and visible,
 * since they are all added hidden at the start and show as they leave.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "journey/CoinParticle.h"
#include "journey/JourneyFixture.h"
#include "journey/SupportGame.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

namespace vt {
namespace {

class CelebrationsTest : public JourneyFixture {
 protected:
  CelebrationsTest() {
    app->addChild(screen);
    screen->addChild(item);
  }
  // How many children of `holder` are of type T, and how many of those show.
  template <class T>
  static std::pair<int, int> count(const Container& holder) {
    // Looks at direct children only, so a spray inside the item is not counted for the
    // application.
    int all = 0, shown = 0;
    for (int i = 0; i < holder.numChildren(); ++i) {
      auto* child = dynamic_cast<T*>(holder.getChildAt(i).get());
      if (!child) continue;
      ++all;
      if (child->visible()) ++shown;
    }
    return {all, shown};
  }

  // A fixed seed makes the launch times, and so the counts at a given moment, the same in every
  // run.
  ScopedRandom random{std::make_shared<SeededRandom>(7)};
  std::shared_ptr<FakeApplication> app = std::make_shared<FakeApplication>("VantrelloMain", catalogue);
  std::shared_ptr<Container> item = std::make_shared<Container>();
};

TEST_F(CelebrationsTest, CoinGrowsAndSpinsAlongItsFlight) {
  ScopedRandom scripted{std::make_shared<ScriptedRandom>(std::vector<double>{0.5})};
  CoinParticle coin(*catalogue);
  EXPECT_DOUBLE_EQ(coin.rotation(), 45) << "a start turn in [0, 90)";
  ASSERT_EQ(coin.numChildren(), 1);
  EXPECT_EQ(coin.getChildAt(0)->x(), -20) << "the picture is centred on the coin's origin";
  EXPECT_EQ(coin.getChildAt(0)->y(), -20);

  struct Case {
    double t, scaleX, scaleY, turn;
  };
  // Height scale is 0.3 + t / 1500, so 375 ms gives 0.55. Width has the same size but turns
  // negative halfway through a spin, which mirrors the picture. The turn is 360 x sin(3.14 t /
  // 1500), back near zero at 1500 ms.
  const Case cases[] = {
      {0, 0.3, 0.3, 0},
      {375, -0.55, 0.55, 360 * std::sin(3.14 / 4)},
      {750, 0.8, 0.8, 360},
      {1500, 1.3, 1.3, 0.57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const double before = coin.rotation();
    coin.trajectory(c.t);
    EXPECT_NEAR(coin.scaleX(), c.scaleX, 0.01);
    EXPECT_DOUBLE_EQ(coin.scaleY(), c.scaleY);
    // Each call adds its turn to the rotation the coin already has, hence the fresh `before`. The
    // remainder makes a full 360 equal to no turn.
    EXPECT_NEAR(std::remainder(coin.rotation() - before - c.turn, 360), 0, 0.5);
  }
}

TEST_F(CelebrationsTest, HugeWinStreamsCoinsOverTheApplicationForSixSeconds) {
  SupportGame::OnHugeWin("", item);
  EXPECT_TRUE(logs.contains("=====SupportGame.OnHugeWin arg="));
  EXPECT_EQ(count<CoinParticle>(*app), std::make_pair(100, 0));
  sched.advance(2900);
  const auto early = count<CoinParticle>(*app);
  EXPECT_GT(early.second, 80);
  EXPECT_LT(early.second, 100) << "the last coins leave about 3 s after the first";
  sched.advance(400);
  EXPECT_EQ(count<CoinParticle>(*app).second, 100);
  // 2900 + 400 + 2699 = 5999 ms: all coins are still there, and the next millisecond removes them
  // together.
  sched.advance(2699);
  EXPECT_EQ(count<CoinParticle>(*app).first, 100);
  sched.advance(1);
  EXPECT_EQ(count<CoinParticle>(*app).first, 0);
  EXPECT_EQ(app->numChildren(), 1);
}

TEST_F(CelebrationsTest, FreeBonusSpraysFifteenBadgesInsideTheItem) {
  SupportGame::OnFreeBonus("x", item);
  EXPECT_TRUE(logs.contains("=====SupportGame.OnFreeBonus arg=x"));
  EXPECT_EQ(count<Bitmap>(*item), std::make_pair(15, 0));
  sched.advance(1700);
  EXPECT_EQ(count<Bitmap>(*item).second, 15) << "all leave within about 1.5 s";
  // Reaches 3499 ms, one short of the removal at 3500.
  sched.advance(1799);
  EXPECT_EQ(count<Bitmap>(*item).first, 15);
  sched.advance(1);
  EXPECT_EQ(item->numChildren(), 0);

  // An item that is no container: the spray goes on the application's top container.
  auto picture = std::make_shared<Shape>();
  screen->addChild(picture);
  SupportGame::OnFreeBonus("", picture);
  EXPECT_EQ(count<Bitmap>(*app).first, 15);
  sched.advance(3500);
  EXPECT_EQ(count<Bitmap>(*app).first, 0);
}

TEST_F(CelebrationsTest, WithoutItemOrApplicationNothingIsThrown) {
  SupportGame::OnHugeWin("", nullptr);
  SupportGame::OnFreeBonus("", nullptr);
  EXPECT_TRUE(logs.lines().empty()) << "without an item they do nothing, not even log";

  // This screen has no application above it, so the calls log but add no particles.
  auto alone = screenWith(std::make_shared<GameMaths>(Money(1)));
  auto lost = std::make_shared<Container>();
  alone->addChild(lost);
  SupportGame::OnHugeWin("", lost);
  SupportGame::OnFreeBonus("", lost);
  EXPECT_TRUE(logs.contains("=====SupportGame.OnHugeWin arg="));
  EXPECT_EQ(lost->numChildren(), 0);
  EXPECT_EQ(alone->numChildren(), 1);

  auto offScreen = std::make_shared<Container>();
  auto loose = std::make_shared<Container>();
  offScreen->addChild(loose);
  EXPECT_THROW(SupportGame::OnHugeWin("", loose), std::runtime_error) << "an item must lie on a game screen";
}

}  // namespace
}  // namespace vt
