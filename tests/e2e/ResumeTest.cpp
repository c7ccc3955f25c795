// A round the program leaves unfinished comes back on screen at the next start, through the
// games' own paths: a free-spin series restarts on the slot screen by itself, on its own stake,
// lines and level, its counter showing the spins left, each spin drawn and shown; a 'ZUV OVOD URO'
// bonus reopens on the items it had dealt, makes the picks made again and leaves the rest to the
// player. Whatever ended the run (the back key, closing the window, the end of a headless run, a
// kill), and wherever the resumed round is cut short again, every win is booked once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameSession.h"
#include "SessionExit.h"
#include "SessionPlay.h"
#include "SessionPlayer.h"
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

// Seed 69: the first spin, pressed at 8000 ms, shows three scatters and awards ten free spins.
constexpr std::uint64_t SERIES_SEED = 69;
// Seed 72: the first spin shows three bonus symbols and leads to the bonus game, played for the
// spin's total bet.
constexpr std::uint64_t BONUS_SEED = 72;
constexpr double STAKE = 90;
// The back key is the bonus game's own; there the other ways out remain.
const std::vector<Exit> BONUS_EXITS = {Exit::CloseWindow, Exit::EndOfRun, Exit::Kill};

SlotsMaths* slotMaths(const GameSession& session) {
  const auto* slots = session.slots();
  return slots ? slots->slotsMaths().get() : nullptr;
}

double stored(const fs::path& folder, const std::string& key) { return storedIn(folder, key).value_or(0); }

// A session that continues from a folder, quiet.
GameSession::Options continuing(const fs::path& folder, std::uint64_t seed) {
  return {.seed = seed, .dataFolder = folder, .echoLog = false};
}

double loadedBalance(const GameSession& session) {
  const auto loaded = session.analytics("Game Loaded");
  return loaded.empty() ? -1 : std::stod(loaded.back().parameters.at("balance"));
}

// --- the free-spin series ---------------------------------------------------------------------

// Plays on until a resumed series is over and the slot screen waits; answers the spins drawn and
// the spins they awarded. Each spin of the series reports once to the flow.
struct SeriesPlayed {
  int spins = 0, awarded = 0;
};
SeriesPlayed playSeriesOut(GameSession& session, const std::function<void()>& eachStep = {}) {
  SeriesPlayed played;
  int left = -1;
  const bool over = session.runUntil([&] {
    if (eachStep) eachStep();
    if (const SlotsMaths* maths = slotMaths(session)) {
      if (left >= 0 && maths->freeSpins() > left) played.awarded += maths->freeSpins() - left;
      left = maths->freeSpins();
    }
    return session.started() && session.slotsIdle() && slotMaths(session) && !slotMaths(session)->freeSpinModeActive();
  }, 400000, 50);
  EXPECT_TRUE(over) << "the series ends";
  played.spins = static_cast<int>(play::slotReports(session));
  return played;
}

// The series' spins left, what its drawn spin had decided and what the series had won (that
// included), as a run left them.
struct SeriesLeft {
  double spins = 0, balance = 0, owes = 0, won = 0;
};
SeriesLeft seriesLeftIn(const fs::path& folder) {
  const bool open = stored(folder, "open.MainSlots") == 1;
  return {open ? stored(folder, "open.MainSlots.freeSpins") : 0, stored(folder, "balance"), stored(folder, "roundOwes"),
          open ? stored(folder, "open.MainSlots.seriesWin") : 0};
}

// The series' whole win as the round's end reports it: the balance it ends on holds what the
// resumed spins won on top of what the start found booked or booked itself.
double endBalance(const SeriesLeft& left, const GameSession::AnalyticsEvent& ended) {
  return left.balance + left.owes + std::stod(ended.parameters.at("totalWin")) - left.won;
}

// Checks a start on `folder` that resumes the series the folder holds: it books what was decided,
// plays every spin left on screen and books each of their wins once. Answers the balance it ends on.
double resumeAndFinish(const fs::path& folder, std::uint64_t seed) {
  const SeriesLeft left = seriesLeftIn(folder);
  GameSession session(continuing(folder, seed));
  EXPECT_TRUE(session.runUntil([&] { return session.started(); }, 20000));
  EXPECT_EQ(loadedBalance(session), left.balance + left.owes) << "what the drawn spin decided is booked once";
  const SeriesPlayed played = playSeriesOut(session);
  EXPECT_EQ(played.spins, left.spins + played.awarded) << "every spin left is drawn, none again";
  const auto ended = session.analytics("Game Ended");
  if (left.spins > 0 && !ended.empty()) {
    const double end = std::stod(ended.back().parameters.at("balance"));
    EXPECT_EQ(end, endBalance(left, ended.back()));
    EXPECT_EQ(session.stored("balance"), end);
  }
  EXPECT_EQ(stored(folder, "open.MainSlots"), 0) << "nothing is owed any more";
  return slotMaths(session) ? slotMaths(session)->balance().value() : -1;
}

// Plays seed 69's first spin and its series until three free spins are down, then leaves in the
// given way; answers the folder the next start continues from.
fs::path threeFreeSpinsDown(Exit exit, const fs::path& folder, const fs::path& killed) {
  GameSession session({.seed = SERIES_SEED, .dataFolder = folder, .echoLog = false});
  session.runTo(8000);
  session.click(play::SPIN.x, play::SPIN.y);
  EXPECT_TRUE(session.runUntil([&] {
    const SlotsMaths* maths = slotMaths(session);
    return maths && maths->inFreeSpin() && maths->freeSpins() == 7 && !session.slots()->reels()->spinning();
  }, 200000));
  session.runFor(500);
  return leave(session, exit, killed);
}

// Seed 69's series killed three spins in: the folder the next start continues from.
struct KilledSeries {
  SessionFolder folder, killed;
  fs::path next = threeFreeSpinsDown(Exit::Kill, folder.path(), killed.path());
  SeriesLeft left = seriesLeftIn(next);
};

TEST(Resume, AFreeSpinSeriesCutShortRestartsOnTheSlotScreenOnItsOwnTerms) {
  const KilledSeries series;
  const fs::path& next = series.next;
  const SeriesLeft& left = series.left;
  ASSERT_EQ(left.spins, 7);

  GameSession session(continuing(next, 3));
  ASSERT_TRUE(session.runUntil([&] { return session.started(); }, 20000));
  EXPECT_EQ(loadedBalance(session), left.balance + left.owes);
  // The screen opens inside the series and draws its first spin by itself, counting it as taken.
  ASSERT_TRUE(session.runUntil([&] { return session.showsText("6 FREE SPINS LEFT"); }, 5000))
      << "the counter shows the spins left";
  const SlotsMaths& maths = *slotMaths(session);
  EXPECT_TRUE(maths.inFreeSpin());
  EXPECT_TRUE(session.slots()->reels()->spinning()) << "the spin is drawn on the reels";
  EXPECT_EQ(maths.stake().value(), stored(next, "open.MainSlots.stake"));
  EXPECT_EQ(maths.lines(), stored(next, "open.MainSlots.lines"));
  EXPECT_EQ(maths.gameLevel(), stored(next, "open.MainSlots.level"));
  EXPECT_EQ(maths.totalBet().value(), STAKE) << "the series' own bet";

  // Cut short again at moments all through the resumed series: each is just another interruption.
  std::vector<std::unique_ptr<SessionFolder>> kills;
  Millis nextKill = session.now() + 1000;
  playSeriesOut(session, [&] {
    if (session.now() < nextKill) return;
    nextKill += 2300;
    kills.push_back(std::make_unique<SessionFolder>());
    session.copyDataFolder(kills.back()->path());
  });
  ASSERT_GE(kills.size(), 6u);
  const auto ended = session.analytics("Game Ended");
  ASSERT_FALSE(ended.empty());
  EXPECT_EQ(std::stod(ended.back().parameters.at("balance")), endBalance(left, ended.back()))
      << "each spin of the series is booked once";
  for (const auto& kill : kills) {
    SCOPED_TRACE(std::to_string(seriesLeftIn(kill->path()).spins) + " spins left at the kill");
    resumeAndFinish(kill->path(), 5);
  }
}

// The meters of a resumed series show what they show through a series played without a break:
// the credit meter the balance the series began from, from the first frame until the series
// ends, then the balance it ended on; the win meter what the series wins, counted as it comes.
TEST(Resume, AResumedSeriesShowsItsBalanceAndItsWinOnTheMeters) {
  const KilledSeries series;
  const SeriesLeft& left = series.left;
  ASSERT_GT(left.spins, 0);

  // Seed 7 wins on some of the spins left.
  GameSession session(continuing(series.next, 7));
  ASSERT_TRUE(session.runUntil([&] { return session.started(); }, 20000));
  const MainSlots& slots = *session.slots();
  std::set<std::string> creditShown;
  bool winShown = false;
  playSeriesOut(session, [&] {
    if (!slotMaths(session)->freeSpinModeActive()) return;
    creditShown.insert(session.textIn(*slots.creditWindow()));
    winShown = winShown || !session.textIn(*slots.fixedWinWindow()).empty();
  });
  EXPECT_EQ(creditShown, std::set<std::string>{dollars(left.balance + left.owes)})
      << "the credit meter shows the balance the series began from, all through it";
  const auto ended = session.analytics("Game Ended");
  ASSERT_FALSE(ended.empty());
  const double won = std::stod(ended.back().parameters.at("totalWin"));
  ASSERT_GT(won, left.won) << "the resumed spins win";
  EXPECT_TRUE(winShown) << "the win meter counts the series' wins";
  EXPECT_TRUE(session.runUntil([&] { return session.textIn(*slots.fixedWinWindow()) == dollars(won); }, 2000))
      << "the whole series' win, from before the cut and after it";
  EXPECT_TRUE(session.runUntil(
      [&] { return session.textIn(*slots.creditWindow()) == dollars(endBalance(left, ended.back())); }, 5000))
      << "once the series is over the credit meter counts on to the balance it ended on";
}

// A series cut short anywhere and resumed on the stops the run left alone drew counts the same
// whole win as that run: on the meters, in its end message, in "Win At Free spins End", in the
// round's end and in the balance.
struct SeriesRun {
  std::vector<std::vector<int>> freeSpinStops;
  double won = 0, balance = 0;
  std::vector<std::unique_ptr<SessionFolder>> cuts;
};

std::vector<int> stopsOf(const SlotsMaths& maths) {
  std::vector<int> stops;
  const auto& positions = *maths.reelPositions();
  for (int reel = 0; reel < positions.numReels(); ++reel) stops.push_back(positions[reel]);
  return stops;
}

// Seed 176's first spin awards ten free spins, four of which win: the series wins $10.50 in all.
SeriesRun seriesLeftAlone() {
  SeriesRun run;
  SessionFolder folder;
  GameSession session({.seed = 176, .dataFolder = folder.path(), .echoLog = false});
  session.runTo(8000);
  session.click(play::SPIN.x, play::SPIN.y);
  std::size_t seen = 0;
  Millis nextCut = 8300;
  playSeriesOut(session, [&] {
    if (play::slotReports(session) > seen && ++seen > 1) run.freeSpinStops.push_back(stopsOf(*slotMaths(session)));
    if (session.now() < nextCut || (seen > 1 && !slotMaths(session)->freeSpinModeActive())) return;
    nextCut += 3700;
    run.cuts.push_back(std::make_unique<SessionFolder>());
    session.copyDataFolder(run.cuts.back()->path());
  });
  const auto ended = session.analytics("Win At Free spins End");
  if (!ended.empty()) run.won = std::stod(ended.back().parameters.at("finalWin"));
  run.balance = slotMaths(session)->balance().value();
  return run;
}

TEST(Resume, AResumedSeriesCountsTheWholeSeriesWin) {
  const SeriesRun alone = seriesLeftAlone();
  ASSERT_EQ(alone.won, 1050);
  ASSERT_EQ(alone.freeSpinStops.size(), 10u);
  int resumed = 0;
  for (const auto& cut : alone.cuts) {
    const SeriesLeft left = seriesLeftIn(cut->path());
    if (left.spins == 0) continue;
    SCOPED_TRACE(std::to_string(left.spins) + " free spins left at the cut, " + dollars(left.won) + " won");
    ++resumed;
    GameSession session(continuing(cut->path(), 3));
    // Each spin left draws the stops the run left alone drew for it.
    std::size_t next = alone.freeSpinStops.size() - static_cast<std::size_t>(left.spins);
    bool spinning = false, messageShown = false;
    playSeriesOut(session, [&] {
      const MainSlots* slots = session.slots();
      if (!slots) return;
      if (slots->reels()->spinning() && !spinning && next < alone.freeSpinStops.size())
        session.setNextStops(alone.freeSpinStops[next++]);
      spinning = slots->reels()->spinning();
      messageShown = messageShown || session.showsText(dollars(alone.won));
    });
    EXPECT_EQ(session.textIn(*session.slots()->fixedWinWindow()), dollars(alone.won));
    EXPECT_TRUE(messageShown) << "FREE SPINS OVER ... YOU WIN the whole win";
    const auto end = session.analytics("Win At Free spins End");
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(std::stod(end.back().parameters.at("finalWin")), alone.won);
    const auto ended = session.analytics("Game Ended");
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(std::stod(ended.back().parameters.at("totalWin")), alone.won);
    EXPECT_EQ(slotMaths(session)->balance().value(), alone.balance) << "and the money is the same";
  }
  EXPECT_GE(resumed, 8);
}

// Every way out three spins into the series leaves the same series to the next start.
TEST(Resume, EveryWayOutOfASeriesLeavesTheSameSeriesBehind) {
  std::set<std::vector<double>> left;
  for (Exit exit : EVERY_EXIT) {
    SCOPED_TRACE(exitName(exit));
    SessionFolder folder, killed;
    const fs::path next = threeFreeSpinsDown(exit, folder.path(), killed.path());
    const SeriesLeft series = seriesLeftIn(next);
    left.insert({series.spins, series.balance + series.owes});
    resumeAndFinish(next, 3);
  }
  EXPECT_EQ(left.size(), 1u);
}

// --- the 'ZUV OVOD URO' bonus -----------------------------------------------------------------

SubAdvancedPick2* bonusOn(GameSession& session) { return dynamic_cast<SubAdvancedPick2*>(session.currentGame()); }

std::int32_t picksMade(GameSession& session) {
  const auto* maths = play::pickMaths(session);
  return maths ? maths->clicked() : -1;
}

// A touch on item n, once the items take one: the pick counts at once.
void touchItem(GameSession& session, std::size_t n) {
  auto* bonus = bonusOn(session);
  ASSERT_NE(bonus, nullptr);
  const Rectangle& at = bonus->items().at(n)->Pos();
  const std::int32_t before = picksMade(session);
  ASSERT_TRUE(session.runUntil([&] {
    session.click(at.x + at.width / 2, at.y + at.height / 2);
    return picksMade(session) == before + 1;
  }, 40000)) << "item " << n << " took the touch";
}

// The first item still hidden.
std::size_t hiddenItem(GameSession& session) {
  const auto& items = bonusOn(session)->items();
  for (std::size_t n = 0; n < items.size(); ++n)
    if (items[n]->State() == SuperPickItem::STATE_IS_IDLE) return n;
  return items.size();
}

// A touch on an item still hidden, once one takes it (while a pick shows, the others wait).
void pickAnother(GameSession& session) {
  ASSERT_TRUE(session.runUntil([&] { return hiddenItem(session) < 4; }, 40000));
  touchItem(session, hiddenItem(session));
}

// What the item's caption says of a value: "X7", or "Bad Luck" for nothing.
std::string caption(std::int32_t value) { return value > 0 ? "X" + std::to_string(value) : "Bad Luck"; }

std::vector<std::int32_t> dealOf(GameSession& session) {
  std::vector<std::int32_t> deal;
  for (std::int32_t item = 0; item < 4; ++item) deal.push_back(play::pickMaths(session)->itemShown(item));
  return deal;
}

// Plays seed 72's first spin into the bonus game, makes the picks, waits `after` ms and leaves;
// answers the deal the items hide.
std::vector<std::int32_t> intoTheBonus(const fs::path& folder, const std::vector<std::size_t>& picks, Millis after,
                                       Exit exit, const fs::path& killed, fs::path& next) {
  GameSession session({.seed = BONUS_SEED, .dataFolder = folder, .echoLog = false});
  session.runTo(8000);
  session.click(play::SPIN.x, play::SPIN.y);
  EXPECT_TRUE(session.runUntil([&] { return bonusOn(session) != nullptr; }, 30000));
  session.runFor(1500);
  for (const std::size_t item : picks) touchItem(session, item);
  session.runFor(after);
  const auto deal = dealOf(session);
  next = leave(session, exit, killed);
  return deal;
}

// A start on `folder` that brings the bonus game back: the same deal, the recorded picks made
// again on screen, then the player's own until the game is over and the slot screen waits. The
// win of every pick is booked once, by the bonus game's report. Answers the balance it ends on.
double reopenAndFinish(const fs::path& folder, const std::vector<std::int32_t>& deal, std::uint64_t seed,
                       const std::function<void(GameSession&)>& duringReplay = {}) {
  const double balance = stored(folder, "balance"), recorded = stored(folder, "open.SubAdvancedPick2.picks");
  GameSession session(continuing(folder, seed));
  EXPECT_TRUE(session.runUntil([&] { return session.started(); }, 20000));
  EXPECT_EQ(loadedBalance(session), balance) << "the picks' win is not booked before they are made again";
  EXPECT_TRUE(session.runUntil([&] { return bonusOn(session) != nullptr; }, 5000)) << "the bonus game reopens";
  if (!bonusOn(session)) return -1;
  EXPECT_EQ(dealOf(session), deal) << "on the items it had dealt";
  EXPECT_EQ(play::pickMaths(session)->stake().value(), STAKE);
  EXPECT_TRUE(session.runUntil([&] {
    if (duringReplay) duringReplay(session);
    return picksMade(session) == recorded && hiddenItem(session) < 4;
  }, 30000)) << "the picks made are made again";
  while (play::pickMaths(session) && !play::pickMaths(session)->gameOver()) pickAnother(session);
  const AdvPickMaths* maths = play::pickMaths(session);
  const double won = maths ? maths->finalWin().value() : 0;
  EXPECT_TRUE(session.runUntil([&] { return session.slotsIdle(); }, 30000)) << "back on the slot screen";
  EXPECT_EQ(slotMaths(session)->balance().value(), balance + won) << "the bonus win is booked once";
  EXPECT_EQ(session.stored("balance"), balance + won);
  EXPECT_EQ(stored(folder, "open.SubAdvancedPick2"), 0) << "nothing is owed any more";
  return balance + won;
}

TEST(Resume, ABonusCutShortReopensOnItsDealWithThePicksMadeAgain) {
  SessionFolder folder, killed;
  fs::path next;
  const auto deal = intoTheBonus(folder.path(), {0, 2}, 4000, Exit::Kill, killed.path(), next);
  ASSERT_EQ(stored(next, "open.SubAdvancedPick2.picks"), 2);
  std::vector<std::unique_ptr<SessionFolder>> kills;
  Millis nextKill = 0;
  bool captionsShown = false;
  reopenAndFinish(next, deal, 3, [&](GameSession& session) {
    captionsShown = captionsShown || (session.showsText(caption(deal[0])) && session.showsText(caption(deal[2])));
    if (nextKill == 0) nextKill = session.now();
    if (session.now() < nextKill) return;
    nextKill += 700;
    kills.push_back(std::make_unique<SessionFolder>());
    session.copyDataFolder(kills.back()->path());
  });
  EXPECT_TRUE(captionsShown) << "the picks made again show their values";
  ASSERT_GE(kills.size(), 4u);
  // Cut short again while the picks are made again: the next start brings them back once more.
  for (const auto& kill : kills) {
    SCOPED_TRACE("killed with " + std::to_string(stored(kill->path(), "open.SubAdvancedPick2.picks")) + " picks recorded");
    EXPECT_EQ(stored(kill->path(), "open.SubAdvancedPick2.picks"), 2) << "no pick is lost while it is made again";
    reopenAndFinish(kill->path(), deal, 5);
  }
}

TEST(Resume, EveryWayOutOfTheBonusLeavesItsPicksToTheNextStart) {
  struct Moment {
    const char* what;
    std::vector<std::size_t> picks;
    Millis after;
  };
  const Moment moments[] = {
      {"the bonus game is up, nothing picked", {}, 0},
      {"an item is touched and turning", {0}, 100},
      {"two items show their values", {0, 2}, 4000},
  };
  for (const Moment& moment : moments) {
    for (Exit exit : BONUS_EXITS) {
      SCOPED_TRACE(std::string(exitName(exit)) + ": " + moment.what);
      SessionFolder folder, killed;
      fs::path next;
      const auto deal = intoTheBonus(folder.path(), moment.picks, moment.after, exit, killed.path(), next);
      EXPECT_EQ(stored(next, "open.SubAdvancedPick2.picks"), static_cast<double>(moment.picks.size()));
      reopenAndFinish(next, deal, 3);
    }
  }
}

// The stops that lead to the bonus game are drawn, the bonus game not yet up: the spin's win is
// booked at once, and the bonus game opens new, for the spin's total bet.
TEST(Resume, ABonusOwedButNotBegunOpensNewAfterTheSpinsWinIsBooked) {
  SessionFolder folder, killed;
  fs::path next;
  {
    GameSession session({.seed = BONUS_SEED, .dataFolder = folder.path(), .echoLog = false});
    session.runTo(8000);
    session.click(play::SPIN.x, play::SPIN.y);
    session.runTo(8400);
    next = leave(session, Exit::Kill, killed.path());
  }
  ASSERT_EQ(stored(next, "owed.SubAdvancedPick2"), 1);
  const double balance = stored(next, "balance"), owes = stored(next, "roundOwes");
  GameSession session(continuing(next, 3));
  ASSERT_TRUE(session.runUntil([&] { return session.started(); }, 20000));
  EXPECT_EQ(loadedBalance(session), balance + owes);
  ASSERT_TRUE(session.runUntil([&] { return bonusOn(session) != nullptr; }, 5000));
  EXPECT_EQ(play::pickMaths(session)->stake().value(), STAKE);
  session.runFor(1500);
  EXPECT_EQ(picksMade(session), 0) << "nothing to make again: the player picks";
  while (!play::pickMaths(session)->gameOver()) pickAnother(session);
  const double won = play::pickMaths(session)->finalWin().value();
  ASSERT_TRUE(session.runUntil([&] { return session.slotsIdle(); }, 30000));
  EXPECT_EQ(slotMaths(session)->balance().value(), balance + owes + won);
  // The round's win is the spin's and the bonus game's, as in a round played without a break.
  const auto ended = session.analytics("Game Ended");
  ASSERT_FALSE(ended.empty());
  EXPECT_EQ(std::stod(ended.back().parameters.at("totalWin")), owes + won);
  EXPECT_EQ(session.textIn(*session.slots()->fixedWinWindow()), dollars(owes + won));
}

}  // namespace
}  // namespace vt
