#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "platform/store/SqliteStore.h"

namespace vt {
namespace {

// Where the slot screen's buttons are, in stage coordinates.
constexpr const char* SPIN = "758,535";
constexpr const char* AUTOPLAY = "905,525";
constexpr const char* GAMBLE = "900,110";
constexpr const char* MAP_AND_HELP = "70,525";
constexpr const char* FREE_BONUS = "225,530";

std::string click(const char* where, long at) { return std::string(" --click ") + where + "@" + std::to_string(at); }

// Single spins from 8 s, ten seconds apart: after the tenth round the free coin bonus is offered.
std::string twelveRounds() {
  std::string clicks;
  for (long round = 0; round < 12; ++round) clicks += click(SPIN, 8000 + 10000 * round);
  return clicks;
}

// A session left at one moment, by the back key or by the end of the run (the window closing).
// What the log or the analytics events show proves the moment was reached.
struct QuitCase {
  const char* name;
  std::string arguments;
  std::vector<std::string> shown;    // in the log or the analytics events
  std::vector<std::string> notYet;   // not there yet when the run ends
  std::optional<double> storedBalance;  // an earlier run's balance, to start near a level
};

void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }

QuitCase moment(const char* name, std::string arguments, std::vector<std::string> shown,
                std::vector<std::string> notYet = {}, std::optional<double> storedBalance = std::nullopt) {
  return {name, std::move(arguments), std::move(shown), std::move(notYet), storedBalance};
}

class QuitTest : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitTest, LeavingEndsCleanlyWithTheStoreAsTheGameLastHadIt) {
  const QuitCase& c = GetParam();
  SessionFolder folder;
  if (c.storedBalance) storeIn(folder.path(), {{"balance", *c.storedBalance}});
  const RunResult run = runGame(folder.path(), c.arguments, "run.log");
  const std::string events = readAll(folder.path() / "analytics-events.jsonl");
  EXPECT_EQ(run.status, 0) << run.log;
  for (const char* report : {"runtime error", "Sanitizer", "terminate called", "!!!!!!!!"})
    EXPECT_EQ(run.log.find(report), std::string::npos) << "no \"" << report << "\" in the log:\n" << run.log;
  for (const auto& text : c.shown)
    EXPECT_TRUE(run.log.find(text) != std::string::npos || events.find(text) != std::string::npos)
        << "the moment is reached: " << text;
  for (const auto& text : c.notYet)
    EXPECT_TRUE(run.log.find(text) == std::string::npos && events.find(text) == std::string::npos)
        << "the run ends before " << text;

  // The exit notice carries the balance the game held; the store holds the same, all of it written.
  const auto exits = linesWith(folder.path() / "analytics-events.jsonl", "\"Game Exit\"");
  ASSERT_EQ(exits.size(), 1u) << events;
  EXPECT_FALSE(fs::exists(folder.path() / "Brevanoxscores.sqlite-journal"));
  SqliteStore store(folder.path());
  ASSERT_TRUE(store.get("balance"));
  const std::string balance = "\"balance\":\"" + std::to_string(static_cast<long long>(*store.get("balance"))) + "\"";
  EXPECT_NE(exits[0].find(balance), std::string::npos) << exits[0] << " against the stored " << balance;
}

const std::string ONE_SPIN = "--seed 6" + click(SPIN, 8000);

INSTANTIATE_TEST_SUITE_P(
    Moments, QuitTest,
    ::testing::Values(
        moment("DuringASpin", ONE_SPIN + " --key Escape@9000 --run-ms 30000", {"Balanced changed to 19910"},
               {"Game Finished"}),
        moment("DuringTheWinPresentation", ONE_SPIN + " --run-ms 12000", {"Balanced changed to 19910"},
               {"Game Finished"}),
        moment("DuringABigWinCelebration", ONE_SPIN + " --key Escape@16800 --run-ms 30000",
               {"Number of games played = 1", "last Win= 250"}),
        moment("DuringAHugeWinCelebration", "--seed 3" + click(AUTOPLAY, 7500) + " --run-ms 56000",
               {"SupportGame.OnHugeWin"}),
        // The run that ended in "no scheduler is installed" at the end of a huge win's coins.
        moment("AtTheEndOfTheRunDuringTheCoinFountain", "--seed 2" + click(AUTOPLAY, 7500) + " --run-ms 127000",
               {"SupportGame.OnHugeWin"}),
        // The same by the back key, after a pick bonus and during the next huge win.
        moment("ByTheBackKeyDuringTheCoinFountain",
               "--seed 4" + click(AUTOPLAY, 7500) + click("114,365", 205000) + click("667,370", 211000) +
                   click("801,370", 217000) + " --key Escape@232000 --run-ms 250000",
               {"bonus result was TwoWins", "SupportGame.OnHugeWin"}),
        moment("DuringAFreeSpinSeries", "--seed 1" + click(AUTOPLAY, 7500) + " --key Escape@25000 --run-ms 40000",
               {"Free Spins Awarded"}, {"Win At Free spins End"}),
        moment("DuringThePickBonus", "--seed 4" + click(AUTOPLAY, 7500) + click("114,365", 205000) + " --run-ms 207500",
               {"currentGame= SubAdvancedPick2", "WIN / LOSE start"}, {"bonus result was"}),
        moment("DuringTheGamble",
               "--seed 6" + click(GAMBLE, 7500) + click(SPIN, 8000) + click("140,275", 21000) + " --run-ms 21500",
               {"About to start GAMBLE feature", "WIN / LOSE start"}, {"last game was a GAMBLE"}),
        moment("DuringALevelUp", "--seed 3" + click(AUTOPLAY, 7500) + " --run-ms 64000", {"\"gameLevel\":\"2\""}, {},
               34900),
        moment("DuringTheFreeCoinBonus",
               "--seed 7" + twelveRounds() + click(FREE_BONUS, 127500) + " --key Escape@129000 --run-ms 140000",
               {"SupportGame.OnFreeBonus"}),
        moment("OnTheHelpPages",
               "--seed 6" + click(MAP_AND_HELP, 9000) + click(MAP_AND_HELP, 11000) + " --run-ms 12500",
               {"currentGame= SubSimpleScreen15"})),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vt
