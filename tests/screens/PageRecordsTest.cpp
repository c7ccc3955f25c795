#include <gtest/gtest.h>

#include <set>

#include "app/flow/LiveAppMaths.h"
#include "screens/PageFixture.h"

namespace vt {
namespace {

using PageRecordsTest = PageFixture;

TEST_F(PageRecordsTest, EveryPageHasItsFlowRowAndEveryPageRowItsRecord) {
  std::set<std::string> records;
  for (const std::string& name : SimplePages::names()) {
    records.insert(name);
    const auto& row = LiveAppMaths::flowTable().at(name);
    for (const auto& button : SimplePages::find(name)->buttons)
      EXPECT_TRUE(row.contains("Button" + std::to_string(button.number))) << name;
    EXPECT_TRUE(row.contains("BackKey")) << name;
  }
  for (const auto& [game, row] : LiveAppMaths::flowTable())
    if (game.starts_with("SubSimpleScreen")) {
      EXPECT_TRUE(records.contains(game)) << game;
    }
  EXPECT_EQ(records.size(), 9u);
  EXPECT_EQ(SimplePages::find("MainSlots"), nullptr);
}

TEST_F(PageRecordsTest, BetPerLineWindowShowsTheStakeOverTheLinesWhenBothAreKnown) {
  catalogue->picture("SubSimpleScreen13:BetPerLineWindow", 160, 66);
  struct Case {
    std::optional<double> stake;
    int lines;
    const char* shown;  // empty: the window keeps its empty text
  };
  const Case cases[] = {{900, 9, "1.00"}, {1000, 3, "3.33"}, {std::nullopt, 9, ""}, {900, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    auto maths = mathsAt(20000);
    if (c.stake) maths->setTotalStake(Money(*c.stake));
    maths->setBetLines(c.lines);
    auto hub = open("SubSimpleScreen13", maths);
    ASSERT_NE(hub->betPerLineWindow(), nullptr);
    const std::string text = hub->betPerLineWindow()->text().toString();
    if (*c.shown)
      EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    else
      EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
    hub->dispose();
  }
}

TEST_F(PageRecordsTest, WithoutThePicturesNoWindowIsBuilt) {
  for (const char* picture : {"CreditsWindow", "GameLevelWindow"}) catalogue->forget(std::string("SubSimpleScreen13:") + picture);
  auto hub = open("SubSimpleScreen13");
  EXPECT_EQ(hub->creditWindow(), nullptr);
  EXPECT_EQ(hub->levelWindow(), nullptr);
  EXPECT_EQ(hub->betPerLineWindow(), nullptr);

  // A maths with a single level has no level window either.
  catalogue->picture("SubSimpleScreen13:GameLevelWindow", 300, 55);
  auto oneLevel = std::make_shared<GameMaths>(Money(100));
  EXPECT_EQ(open("SubSimpleScreen13", oneLevel)->levelWindow(), nullptr);
}

}  // namespace
}  // namespace vt
