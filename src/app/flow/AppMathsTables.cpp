/*
 * Supplies the generic defaults of AppMaths: which game follows each result, the level thresholds
 * and texts, and a plain maths object per game. makeGenericFlow fills one row per game through the
 * GameFlowRows helpers, and resultsForGame builds that table on its first call and hands out
 * pointers into it. createMaths accepts the same eight game names that have a row, so a game added
 * to one needs adding to the other.
 */
#include "app/flow/AppMaths.h"
#include "app/flow/GameFlowRows.h"

// The generic tables of the flow engine: a template for an application with generic games. This
// application's own tables replace every one of them.

namespace vt {

namespace {

using namespace GameFlowRows;

GameFlowTable makeGenericFlow() {
  GameFlowTable table;
  // This reference stays valid while more rows are added, because std::map does not move its
  // elements.
  auto& slots = table["Slots"];
  route(slots, {"NoWin", "TwoInARow", "ThreeInARow", "FourInARow", "FiveInARow", "FreeSpinEnd", "RandomBonus2",
                "RandomBonus4", "RandomBonus5"},
        "Slots");
  // Each symbol name becomes five keys, so "Scatter" gives "OneScatter" to "FiveScatter".
  for (const char* name : {"Scatter", "BonusSymbol", "JackpotSymbol", "BonusASymbol", "BonusBSymbol", "BonusCSymbol"})
    routeOneToFive(slots, name, "Slots");
  route(slots, {"ShowHelp"}, "Simple");
  route(slots, {"ShowMenu"}, "Menu");
  route(slots, {"BigWin", "RandomBonus1"}, "AdvancedPick");
  route(slots, {"RandomBonus3"}, "Board");

  auto helpAndMenu = [](GameFlowRow& row) {
    route(row, {"ShowHelp"}, "Simple");
    route(row, {"ShowMenu"}, "Menu");
  };
  auto& pick = table["Pick"];
  routeCounted(pick, 0, 3, "Slots");
  helpAndMenu(pick);
  auto& advancedPick = table["AdvancedPick"];
  // Zero wins is the key "NoWin", which returns to Slots, while one to ten wins stay in
  // AdvancedPick.
  routeCounted(advancedPick, 0, 0, "Slots");
  routeCounted(advancedPick, 1, 10, "AdvancedPick");
  helpAndMenu(advancedPick);
  auto& board = table["Board"];
  routeCounted(board, 0, 2, "Slots");
  // 30 is the highest count that countedWins accepts. A larger bound would throw while the table
  // is being built.
  routeCounted(board, 3, 30, "Board");
  helpAndMenu(board);
  routeCounted(table["SuperPick"], 0, 10, "SuperPick");
  auto& poker = table["Poker"];
  route(poker, {"RoyalFlush", "StraightFlush", "FourOfAKind", "FullHouse", "Flush", "Straight", "ThreeOfAKind",
                "TwoPair", "JacksOrBetter", "NoWin"},
        "Poker");
  helpAndMenu(poker);
  route(table["Simple"], {"Button0", "Button1", "Button2", "Button3", "Button4", "Button5", "TimeOut"}, "Slots");
  auto& menu = table["Menu"];
  route(menu, {"Button0", "Button1", "Button5", "TimeOut"}, "Slots");
  route(menu, {"Button2"}, "Poker");
  route(menu, {"Button3"}, "AdvancedPick");
  route(menu, {"Button4"}, "Board");
  return table;
}

}  // namespace

const std::map<std::int32_t, double>& AppMaths::levelTable() const {
  static const std::map<std::int32_t, double> levels = {{0, 0},     {1, 0},     {2, 20000},
                                                        {3, 30000}, {4, 40000}, {5, 50000}};
  return levels;
}

const std::vector<TString>& AppMaths::gameLevelDescriptions() const {
  static const std::vector<TString> texts = {
      TString(""),
      TString(""),
      TString("CONGRATULATIONS!\nYOU ARE NOW ON LEVEL 2.\n Adv Pick is now enabled"),
      TString("CONGRATULATIONS!\nYOU ARE NOW ON LEVEL 3.\n Poker is now enabled"),
      TString("CONGRATULATIONS!\nYOU ARE NOW ON LEVEL 4.\n Board is now enabled"),
      TString("CONGRATULATIONS!\nYOU ARE NOW ON LEVEL 5.\n All games are now enabled"),
  };
  return texts;
}

bool AppMaths::isMenuGame(const std::string& game) const {
  static const std::string MENU_GAMES = "Menu";
  // The empty name is ruled out first, because find reports an empty string at position 0 and it
  // would pass as a menu game.
  return !game.empty() && MENU_GAMES.find(game) != std::string::npos;
}

const GameFlowRow* AppMaths::resultsForGame(const std::string& game) const {
  // The table never changes once built, so the returned pointer stays valid. An unknown game gives
  // null, not an empty row.
  static const GameFlowTable table = makeGenericFlow();
  const auto found = table.find(game);
  return found == table.end() ? nullptr : &found->second;
}

std::shared_ptr<GameMaths> AppMaths::createMaths(const std::string& game, Money balance, Money) {
  static const char* const GENERIC_GAMES[] = {"Slots", "Poker", "Pick", "AdvancedPick",
                                              "SuperPick", "Simple", "Menu", "Board"};
  // The bonus stake is ignored here: the maths starts from the balance alone. Any other name gives
  // null.
  for (const char* generic : GENERIC_GAMES)
    if (game == generic) return std::make_shared<GameMaths>(balance);
  return nullptr;
}

}  // namespace vt
