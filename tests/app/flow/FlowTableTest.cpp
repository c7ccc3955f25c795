/*
 * Compares the live flow table with a second copy of the routes written out here, and walks the
 * table to see that play cannot reach a game without a row or a maths. The comparison runs both
 * ways: each expected route must be in the table, and the table must hold nothing else. The walk
 * uses the fixture's engine, where the slot and pick games have fake maths and the other games
 * keep the factories the engine brings itself.
 */
#include <set>

#include "app/flow/GameResultNames.h"
#include "app/flow/FlowFixture.h"

namespace vt::testing {
namespace {

// Every result name the slot game can report: the slot maths' 45 codes.
std::vector<std::string> slotResults() {
  std::vector<std::string> names = {"NoWin", "TwoInARow", "ThreeInARow", "FourInARow", "FiveInARow"};
  for (const char* kind : {"Scatter", "BonusSymbol", "BonusASymbol", "BonusBSymbol", "BonusCSymbol", "JackpotSymbol"})
    for (const char* count : {"One", "Two", "Three", "Four", "Five"}) names.push_back(std::string(count) + kind);
  for (const char* name : {"FreeSpinEnd", "ShowHelp", "ShowMenu", "BigWin"}) names.push_back(name);
  for (int i = 1; i <= 5; ++i) names.push_back("RandomBonus" + std::to_string(i));
  return names;
}

// The routes as this game defines them, written out independently of the table under test.
std::map<std::pair<std::string, std::string>, std::string> expectedRoutes() {
  std::map<std::pair<std::string, std::string>, std::string> routes;
  // Each slot result first leads back to the slot game; the lines after this one overwrite those
  // that lead elsewhere, so they must come later.
  for (const auto& r : slotResults()) routes[{"MainSlots", r}] = "MainSlots";
  for (const char* r : {"ThreeBonusSymbol", "FourBonusSymbol", "FiveBonusSymbol"})
    routes[{"MainSlots", r}] = "SubAdvancedPick2";
  routes[{"MainSlots", "BigWin"}] = "SubAdvancedPick3";
  routes[{"MainSlots", "ShowHelp"}] = "SubSimpleScreen13";
  // Counts of 0 to 20 wins are all routed. From SubAdvancedPick3, 8 wins lead back to the slot
  // game and 9 stay in the game, while SubAdvancedPick2 goes back on each count.
  for (int n = 0; n <= 20; ++n) {
    routes[{"SubAdvancedPick2", GameResultNames::countedWins(n)}] = "MainSlots";
    routes[{"SubAdvancedPick3", GameResultNames::countedWins(n)}] = n <= 8 ? "MainSlots" : "SubAdvancedPick3";
  }
  for (const char* pick : {"SubAdvancedPick2", "SubAdvancedPick3"})
    for (const char* r : {"ShowHelp", "ShowMenu"}) routes[{pick, r}] = pick;
  // page, Button1, Button2, BackKey ("" = the page itself); Button0 always leads to the slot game.
  const char* pages[][4] = {
      {"SubSimpleScreen4", "SubSimpleScreen5", "SubSimpleScreen15", "MainSlots"},
      {"SubSimpleScreen5", "SubSimpleScreen4", "SubSimpleScreen6", "SubSimpleScreen4"},
      {"SubSimpleScreen6", "SubSimpleScreen5", "SubSimpleScreen7", "SubSimpleScreen5"},
      {"SubSimpleScreen7", "SubSimpleScreen6", "SubSimpleScreen8", "SubSimpleScreen6"},
      {"SubSimpleScreen8", "SubSimpleScreen7", "SubSimpleScreen9", "SubSimpleScreen7"},
      {"SubSimpleScreen9", "SubSimpleScreen8", "SubSimpleScreen14", "SubSimpleScreen8"},
      {"SubSimpleScreen14", "SubSimpleScreen9", "", ""},
      {"SubSimpleScreen15", "SubSimpleScreen4", "", ""},
  };
  for (const auto& p : pages) {
    const std::string page = p[0];
    auto to = [&](const char* cell) { return *cell ? std::string(cell) : page; };
    routes[{page, "Button0"}] = "MainSlots";
    routes[{page, "Button1"}] = to(p[1]);
    routes[{page, "Button2"}] = to(p[2]);
    routes[{page, "Button3"}] = page;
    routes[{page, "Button4"}] = page;
    routes[{page, "Timeout"}] = page;
    routes[{page, "BackKey"}] = to(p[3]);
  }
  const std::string hub = "SubSimpleScreen13";
  // Unlike the pages above, the hub has no Button0 route and leaves for the slot game by Button3.
  for (const char* r : {"Button1", "Button4", "Timeout", "BackKey"}) routes[{hub, r}] = hub;
  routes[{hub, "Button2"}] = "SubSimpleScreen15";
  routes[{hub, "Button3"}] = "MainSlots";
  // No other game leads to this one or to SubPlaceHolder12, so neither is among the games the walk
  // further down reaches.
  routes[{"SubSplashScreen2", "Dummy"}] = "MainSlots";
  for (const char* r : {"NoWin", "Win1", "Win2", "Win3"}) routes[{"SubPlaceHolder12", r}] = "SubPlaceHolder12";
  return routes;
}

TEST(FlowTableTest, TableHoldsExactlyTheGameRoutes) {
  const auto expected = expectedRoutes();
  const auto& table = LiveAppMaths::flowTable();
  for (const auto& [key, next] : expected) {
    const auto row = table.find(key.first);
    ASSERT_NE(row, table.end()) << "no row for " << key.first;
    const auto entry = row->second.find(key.second);
    ASSERT_NE(entry, row->second.end()) << key.first << " cannot report " << key.second;
    EXPECT_EQ(entry->second, next) << key.first << " / " << key.second;
  }
  std::size_t entries = 0;
  for (const auto& [game, row] : table)
    for (const auto& [result, next] : row) {
      ++entries;
      EXPECT_TRUE(expected.contains({game, result})) << "unexpected route " << game << " / " << result;
    }
  EXPECT_EQ(entries, expected.size());
}

class FlowCompletenessTest : public FlowFixture {};

TEST_F(FlowCompletenessTest, EveryGameReachableFromTheSlotGameHasARowAndAMaths) {
  start(20000);
  const auto& table = LiveAppMaths::flowTable();
  std::set<std::string> reached{"MainSlots"};
  std::vector<std::string> open{"MainSlots"};
  while (!open.empty()) {
    const std::string game = open.back();
    open.pop_back();
    const auto row = table.find(game);
    ASSERT_NE(row, table.end()) << "no row for reachable game " << game;
    // A game is pushed only when it is new to the set, so pages that lead to each other, such as
    // SubSimpleScreen4 and SubSimpleScreen5, do not keep the loop going forever.
    for (const auto& [result, next] : row->second)
      if (reached.insert(next).second) open.push_back(next);
  }
  EXPECT_EQ(reached.size(), 12u);  // the slot game, two pick games, the hub and eight pages
  for (const auto& game : reached) {
    ASSERT_TRUE(app->hasMathsFactory(game)) << game;
    EXPECT_NE(app->createMaths(game, Money(100), Money(5)), nullptr) << game;
  }
}

TEST_F(FlowCompletenessTest, UnroutableResultsAndMissingMathsFailNamingTheGame) {
  start(20000);
  // The misspelt result has no route from the slot game, and the report must throw instead of
  // staying put or picking some next game; the log names both game and result.
  EXPECT_THROW(report("ThreeInARoe"), FatalError);
  EXPECT_TRUE(logs.contains("!!!!!!!!No game flow entry for game MainSlots and result ThreeInARoe"));
  // This game has a row in the table but no maths factory, and asking for its maths gives null
  // instead of throwing, unlike the load below.
  EXPECT_EQ(app->createMaths("SubPlaceHolder12", Money(1), Money(0)), nullptr);

  LiveAppMaths bare(100);  // nobody registered the slot game's maths
  EXPECT_THROW(bare.load(), FatalError);
  EXPECT_TRUE(logs.contains("!!!!!!!!No maths factory for game MainSlots"));
}

}  // namespace
}  // namespace vt::testing
