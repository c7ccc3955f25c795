/*
 * Defines the data behind LiveAppMaths: the routes between games, the level thresholds and texts,
 * and the factories for the plain screens. makeFlow combines hand-written rows for the slot game,
 * the pick games and the help hub with rows expanded from PAGES, and flowTable keeps the result
 * for resultsForGame to search. screenFactories gives the constructor its starting factory map, to
 * which setMathsFactory adds the slot and pick games.
 */
#include "app/flow/GameFlowRows.h"
#include "app/flow/LiveAppMaths.h"

// This application's flow table, level table and the screens' maths factories.

namespace vt {

namespace {

using namespace GameFlowRows;

// These strings may be constructed at run time, so flowTable must not be called from another
// file's static initialiser, where makeFlow could read them too early.
const std::string MAIN = "MainSlots";
const std::string PICK2 = "SubAdvancedPick2";
const std::string PICK3 = "SubAdvancedPick3";
const std::string HUB = "SubSimpleScreen13";

// One help or story page: where each of its buttons, its timeout and the back key lead. An empty
// cell stays on the page itself.
struct PageRow {
  // This is both the key of the row and the target that empty cells fall back to. No cell may be
  // null, since pageRow reads its first character.
  const char* page;
  const char* button[5];
  const char* timeout;
  const char* backKey;
};

// Screens 5 to 9 form a chain: Button1 and the back key go back, Button2 goes forward, so 7 leads
// to 6 and 8. Screen 14 ends the chain. Screen 4 differs, as its Button1 opens 5 and its Button2
// opens 15.
const PageRow PAGES[] = {
    // page                Button0      Button1              Button2              3   4   Timeout BackKey
    {"SubSimpleScreen4", {"MainSlots", "SubSimpleScreen5", "SubSimpleScreen15", "", ""}, "", "MainSlots"},
    {"SubSimpleScreen5", {"MainSlots", "SubSimpleScreen4", "SubSimpleScreen6", "", ""}, "", "SubSimpleScreen4"},
    {"SubSimpleScreen6", {"MainSlots", "SubSimpleScreen5", "SubSimpleScreen7", "", ""}, "", "SubSimpleScreen5"},
    {"SubSimpleScreen7", {"MainSlots", "SubSimpleScreen6", "SubSimpleScreen8", "", ""}, "", "SubSimpleScreen6"},
    {"SubSimpleScreen8", {"MainSlots", "SubSimpleScreen7", "SubSimpleScreen9", "", ""}, "", "SubSimpleScreen7"},
    {"SubSimpleScreen9", {"MainSlots", "SubSimpleScreen8", "SubSimpleScreen14", "", ""}, "", "SubSimpleScreen8"},
    {"SubSimpleScreen14", {"MainSlots", "SubSimpleScreen9", "", "", ""}, "", ""},
    {"SubSimpleScreen15", {"MainSlots", "SubSimpleScreen4", "", "", ""}, "", ""},
};

// Writes all seven keys even for empty cells, so every button, the timeout and the back key have a
// route. For SubSimpleScreen14, Button1 gives "SubSimpleScreen9", while the empty Button2 gives
// "SubSimpleScreen14" itself.
GameFlowRow pageRow(const PageRow& page) {
  auto target = [&](const char* cell) { return std::string(*cell ? cell : page.page); };
  GameFlowRow row;
  for (int b = 0; b < 5; ++b) row["Button" + std::to_string(b)] = target(page.button[b]);
  row["Timeout"] = target(page.timeout);
  row["BackKey"] = target(page.backKey);
  return row;
}

GameFlowTable makeFlow() {
  GameFlowTable table;
  auto& slots = table[MAIN];
  // Three or more bonus symbols open the pick game, while one or two stay in the slot game. That
  // split keeps "BonusSymbol" out of the loop below, where routeOneToFive would overwrite these
  // routes with MAIN.
  route(slots, {"ThreeBonusSymbol", "FourBonusSymbol", "FiveBonusSymbol"}, PICK2);
  route(slots, {"BigWin"}, PICK3);
  route(slots, {"ShowHelp"}, HUB);
  route(slots, {"NoWin", "TwoInARow", "ThreeInARow", "FourInARow", "FiveInARow", "OneBonusSymbol", "TwoBonusSymbol",
                "FreeSpinEnd", "ShowMenu", "RandomBonus1", "RandomBonus2", "RandomBonus3", "RandomBonus4",
                "RandomBonus5"},
        MAIN);
  for (const char* name : {"Scatter", "JackpotSymbol", "BonusASymbol", "BonusBSymbol", "BonusCSymbol"})
    routeOneToFive(slots, name, MAIN);

  auto& pick2 = table[PICK2];
  routeCounted(pick2, 0, 20, MAIN);
  route(pick2, {"ShowHelp", "ShowMenu"}, PICK2);

  auto& pick3 = table[PICK3];
  // Up to eight wins lead back to the slot game, and nine to twenty stay in this pick game. The
  // two ranges must not overlap, because the later call would win.
  routeCounted(pick3, 0, 8, MAIN);
  routeCounted(pick3, 9, 20, PICK3);
  route(pick3, {"ShowHelp", "ShowMenu"}, PICK3);

  // The assignment replaces a page's whole row, so extra routes for a page must be added after
  // this loop. The hub is not in PAGES and gets its row by hand.
  for (const auto& page : PAGES) table[page.page] = pageRow(page);
  // The help hub has no "Button0".
  auto& hub = table[HUB];
  route(hub, {"Button1", "Button4", "Timeout", "BackKey"}, HUB);
  route(hub, {"Button2"}, "SubSimpleScreen15");
  route(hub, {"Button3"}, MAIN);

  // Rows that no other row leads to.
  route(table["SubSplashScreen2"], {"Dummy"}, MAIN);
  // These keys are written out because countedWins would give "OneWin", not "Win1".
  route(table["SubPlaceHolder12"], {"NoWin", "Win1", "Win2", "Win3"}, "SubPlaceHolder12");
  return table;
}

}  // namespace

const GameFlowTable& LiveAppMaths::flowTable() {
  // Built on the first call and then shared by all LiveAppMaths objects. The pointers from
  // resultsForGame point into it.
  static const GameFlowTable table = makeFlow();
  return table;
}

const std::map<std::int32_t, double>& LiveAppMaths::gameLevelThresholds() {
  // The keys run from 0 to 20, matching NUM_GAME_LEVELS and the number of description texts, so a
  // new level means changing all three. From level 16 on the amounts no longer fit a signed 32-bit
  // integer, but a double holds them exactly.
  static const std::map<std::int32_t, double> thresholds = {
      {0, 0},           {1, 0},           {2, 35000},        {3, 50000},        {4, 100000},
      {5, 250000},      {6, 500000},      {7, 1000000},      {8, 5000000},      {9, 10000000},
      {10, 20000000},   {11, 30000000},   {12, 100000000},   {13, 200000000},   {14, 400000000},
      {15, 1000000000}, {16, 2500000000}, {17, 5000000000},  {18, 10000000000}, {19, 40000000000},
      {20, 100000000000},
  };
  return thresholds;
}

// The position in the list is the level, so two empty texts fill places 0 and 1 and the level 2
// text stands at index 2.
const std::vector<TString>& LiveAppMaths::gameLevelDescriptions() const {
  // Each text is also its string-table key, so it is kept exactly, double blank of level 10 included.
  static const std::vector<TString> texts = {
      TString(""),
      TString(""),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 2\nJACKPOT NOW AVAILABLE\nMAXIMUM BET IS $2 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 3\nYOUR MAXIMUM BET IS NOW\n$3 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 4\nYOUR MAXIMUM BET IS NOW\n$4 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 5\nYOU CAN NOW PLAY 12 LINES\nMAX BET IS $5 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 6\nYOUR MAXIMUM BET IS NOW\n$10 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 7\nYOUR MAXIMUM BET IS NOW\n$30 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 8\nYOU CAN PLAY 12 LINES\nMAX BET IS $50 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 9\nYOUR MAXIMUM BET IS NOW\n$100 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON  LEVEL 10\nYOU CAN PLAY 12 LINES\nMAX BET IS $200 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 11\nYOUR MAXIMUM BET IS\n$500 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 12\nYOU CAN NOW PLAY 15 LINES\nMAX BET IS $1,000 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 13\nYOUR MAXIMUM BET IS\n$2,000 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 14\nYOU CAN PLAY 15 LINES\nMAX BET IS $5,000 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 15\nYOUR MAXIMUM BET IS\n$20,000 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 16\nYOU CAN PLAY 18 LINES\nMAX BET IS $30,000 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 17\nYOUR MAXIMUM BET IS\n$50,000 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 18\nYOUR MAXIMUM BET IS\n$100,000 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 19\nYOUR MAXIMUM BET IS\n$200,000 PER LINE."),
      TString("\nCONGRATULATIONS!\nYOU ARE ON LEVEL 20\nYOUR MAXIMUM BET IS\n$1000,000 PER LINE."),
  };
  return texts;
}

// The slot game and both pick games are left out on purpose: until setMathsFactory registers them,
// createMaths fails with the name of the game.
MathsFactoryTable LiveAppMaths::screenFactories() {
  MathsFactoryTable factories;
  auto plain = [](Money balance, Money) { return std::make_shared<GameMaths>(balance); };
  // A new plain screen must be listed here as well as in the flow table, or createMaths finds no
  // factory for it.
  for (const char* screen : {"SubSimpleScreen4", "SubSimpleScreen5", "SubSimpleScreen6", "SubSimpleScreen7",
                             "SubSimpleScreen8", "SubSimpleScreen9", "SubSimpleScreen13", "SubSimpleScreen14",
                             "SubSimpleScreen15", "SubSplashScreen2"})
    factories[screen] = plain;
  // The place holder has no maths of its own: routing to it is a failure with its name.
  factories["SubPlaceHolder12"] = [](Money, Money) { return std::shared_ptr<GameMaths>(); };
  return factories;
}

}  // namespace vt
