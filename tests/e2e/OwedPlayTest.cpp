// A free-spin series or the 'ZUV OVOD URO' bonus that the program leaves unfinished is finished by
// the next start: the spins played and the picks made are kept, and what the awarding spin still
// owes is played out through the game's maths without display and booked once, whichever way the
// program ended (the back key, closing the window, the end of a headless run, a kill).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameSession.h"
#include "SessionExit.h"
#include "SessionPlay.h"
#include "app/flow/LiveAppMaths.h"
#include "games/mainslots/MainSlots.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "shell/VantrelloMain.h"
#include "slots/SlotsMaths.h"
#include "superpick/AdvPickMaths.h"
#include "superpick/SuperPickItem.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr double STAKE = 90;  // the first spin's total bet, also the bonus game's stake
// Seed 69: the first spin, pressed at 8000 ms, shows three scatters and awards ten free spins.
constexpr std::uint64_t SERIES_SEED = 69;
constexpr int AWARDED = 10;
// Seed 72: the first spin shows three bonus symbols and leads to the bonus game, whose four items
// hide four of 3, 0, 7, 0, 2; three are picked.
constexpr std::uint64_t BONUS_SEED = 72;

// The back key is the bonus game's own; there the other ways out remain.
const std::vector<Exit> BONUS_EXITS = {Exit::CloseWindow, Exit::EndOfRun, Exit::Kill};

SlotsMaths* slotMaths(const GameSession& session) {
  return session.main() ? dynamic_cast<SlotsMaths*>(session.main()->appMaths()->maths().get()) : nullptr;
}

// What the run left behind it, and what the next two starts made of it.
struct Outcome {
  double storedBalance = 0, storedOwes = 0;
  NextStart first, second;
};

// Plays `play` on `seed` up to the moment it answers, ends the run there in the given way, and
// starts twice from what it left.
Outcome exitAt(std::uint64_t seed, const std::function<void(GameSession&)>& play, Exit exit) {
  SessionFolder folder, killed;
  fs::path next;
  {
    GameSession session(seed, folder.path());
    session.runTo(8000);
    session.click(play::SPIN.x, play::SPIN.y);
    play(session);
    next = leave(session, exit, killed.path());
  }
  Outcome outcome;
  outcome.storedBalance = storedIn(next, "balance").value_or(-1);
  outcome.storedOwes = storedIn(next, "roundOwes").value_or(0);
  outcome.first = nextStart(next);
  outcome.second = nextStart(next);
  return outcome;
}

// Checks what holds whenever a run ends: the next start books what was stored, what the round had
// decided and what it played out, and a second start books nothing more.
void expectBookedOnce(const Outcome& outcome) {
  EXPECT_EQ(outcome.first.balance, outcome.storedBalance + outcome.storedOwes + outcome.first.playedOutWin);
  EXPECT_TRUE(outcome.first.meterShowsBalance) << "the credit meter shows " << outcome.first.balance;
  EXPECT_EQ(outcome.second.balance, outcome.first.balance) << "a second start counts nothing again";
  EXPECT_TRUE(outcome.second.playedOut.empty());
}

std::size_t retriggers(const std::vector<std::string>& results) {
  return std::count_if(results.begin(), results.end(),
                       [](const std::string& result) { return result.find("Scatter") != std::string::npos; });
}

TEST(OwedPlay, AFreeSpinSeriesCutShortIsPlayedOutByTheNextStart) {
  // The free spins of the series still to draw at each moment.
  struct Moment {
    const char* what;
    std::function<void(GameSession&)> reach;
    int spinsLeft;
    std::vector<Exit> exits;
  };
  const auto freeSpinDown = [](int left) {
    return [left](GameSession& session) {
      ASSERT_TRUE(session.runUntil([&] {
        const auto* maths = slotMaths(session);
        const auto* slots = dynamic_cast<MainSlots*>(session.slotGame());
        return maths && slots && maths->inFreeSpin() && maths->freeSpins() == left && !slots->reels()->spinning();
      }, 200000));
      session.runFor(500);
    };
  };
  const Moment moments[] = {
      {"the awarding spin's stops are drawn", [](GameSession& s) { s.runTo(8400); }, AWARDED,
       {Exit::BackKey, Exit::Kill}},
      {"three free spins are down, the third one's win shows", freeSpinDown(AWARDED - 3), AWARDED - 3, EVERY_EXIT},
      {"the last free spin is down", freeSpinDown(0), 0, {Exit::Kill}},
  };
  for (const Moment& moment : moments) {
    std::set<double> balances;
    for (Exit exit : moment.exits) {
      SCOPED_TRACE(std::string(exitName(exit)) + ": " + moment.what);
      const Outcome outcome = exitAt(SERIES_SEED, moment.reach, exit);
      const auto& played = outcome.first.playedOut;
      if (retriggers(played) == 0)
        EXPECT_EQ(played.size(), static_cast<std::size_t>(moment.spinsLeft)) << "every free spin left is played";
      else
        EXPECT_GT(played.size(), static_cast<std::size_t>(moment.spinsLeft)) << "and those they award";
      expectBookedOnce(outcome);
      balances.insert(outcome.first.balance);
    }
    EXPECT_EQ(balances.size(), 1u) << "every way out at one moment leaves the same round: " << moment.what;
  }
}

// The sums of three of the four values an item can hide, dealt from 3, 0, 7, 0, 2.
const std::set<double> BONUS_MULTIPLIERS = {2, 3, 5, 7, 9, 10, 12};

std::int32_t picksMade(GameSession& session) {
  const auto* maths = play::pickMaths(session);
  return maths ? maths->clicked() : -1;
}

// A touch on item n, once the items take one: the pick counts at once.
void touchItem(GameSession& session, std::size_t n) {
  auto* bonus = dynamic_cast<SubAdvancedPick2*>(session.currentGame());
  ASSERT_NE(bonus, nullptr);
  const Rectangle& at = bonus->items().at(n)->Pos();
  const std::int32_t before = picksMade(session);
  ASSERT_TRUE(session.runUntil([&] {
    session.click(at.x + at.width / 2, at.y + at.height / 2);
    return picksMade(session) == before + 1;
  }, 10000)) << "item " << n << " took the touch";
}

TEST(OwedPlay, ABonusGameCutShortIsPlayedOutByTheNextStartWithThePicksMade) {
  const auto inBonus = [](GameSession& session) {
    ASSERT_TRUE(session.runUntil([&] { return session.currentGameName() == "SubAdvancedPick2"; }, 30000));
    session.runFor(1500);
  };
  const auto picks = [inBonus](std::vector<std::size_t> items, Millis after) {
    return [=](GameSession& session) {
      inBonus(session);
      for (const std::size_t item : items) touchItem(session, item);
      session.runFor(after);
    };
  };
  struct Moment {
    const char* what;
    std::function<void(GameSession&)> reach;
    bool inBonus;
    std::size_t partsLeft;
    std::vector<Exit> exits;
  };
  const Moment moments[] = {
      {"the awarding spin's stops are drawn", [](GameSession& s) { s.runTo(8400); }, false, 1, {Exit::BackKey, Exit::Kill}},
      {"the bonus game is up, nothing picked", inBonus, true, 1, BONUS_EXITS},
      {"an item is touched and turning", picks({0}, 100), true, 1, BONUS_EXITS},
      {"two items show their values", picks({0, 2}, 4000), true, 1, BONUS_EXITS},
      {"the third pick's result shows", picks({0, 2, 3}, 2000), true, 0, {Exit::Kill}},
  };
  for (const Moment& moment : moments) {
    std::set<double> balances;
    for (Exit exit : moment.exits) {
      SCOPED_TRACE(std::string(exitName(exit)) + ": " + moment.what);
      const Outcome outcome = exitAt(BONUS_SEED, moment.reach, exit);
      ASSERT_EQ(outcome.first.playedOut.size(), moment.partsLeft) << "the bonus game is played out once";
      // Played out with the picks made: the bonus pays the stake times three of the values.
      const double decidedInBonus = moment.inBonus ? outcome.storedOwes : 0;
      const double multiplier = (decidedInBonus + outcome.first.playedOutWin) / STAKE;
      EXPECT_TRUE(BONUS_MULTIPLIERS.contains(multiplier)) << multiplier;
      expectBookedOnce(outcome);
      balances.insert(outcome.first.balance);
    }
    EXPECT_EQ(balances.size(), 1u) << "every way out at one moment leaves the same round: " << moment.what;
  }
}

}  // namespace
}  // namespace vt
