// A power cut may take every write since the device last synced. A decision of play (the stake
// with its stops, a free spin's stops) is synced before anything of it is shown; its booking is
// not waited for. Whatever moment the power goes, what the device keeps is a state the run went
// through, no earlier than the last outcome shown, and the next start books from it each coin once
// and draws each spin once: the decision's win is booked by the start when its booking was lost.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameSession.h"
#include "SessionExit.h"
#include "SessionPlay.h"
#include "SessionPlayer.h"
#include "platform/store/SqliteVfsProbe.h"
#include "slots/SlotsMaths.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// What a state of the store gives the next start: the balance with the decided win booked, and the
// free spins still owed.
struct Ledger {
  double balance = 0;
  double spinsLeft = 0;
  auto operator<=>(const Ledger&) const = default;
};

Ledger ledgerIn(const fs::path& folder) {
  const double owed = storedIn(folder, "open.MainSlots").value_or(0) == 1 ? storedIn(folder, "open.MainSlots.freeSpins").value_or(0) : 0;
  return {storedIn(folder, "balance").value_or(-1) + storedIn(folder, "roundOwes").value_or(0), owed};
}

// The distinct images a power cut right after each sync of the run would leave, in order.
std::vector<SqliteVfsProbe::Image> distinctCuts(const SqliteVfsProbe& probe) {
  std::vector<SqliteVfsProbe::Image> cuts;
  for (const auto& image : probe.powerCutsAfterSyncs())
    if (cuts.empty() || cuts.back() != image) cuts.push_back(image);
  return cuts;
}

// Each image is one of the states the run went through (in `states`, in order), no earlier than the
// image before it; the next start on each books what it decided once. Answers how many states the
// images reached.
std::size_t checkCuts(const std::vector<SqliteVfsProbe::Image>& cuts, const std::vector<Ledger>& states) {
  std::set<std::size_t> reached;
  std::size_t last = 0;
  for (std::size_t n = 0; n < cuts.size(); ++n) {
    SCOPED_TRACE("the power cut after sync " + std::to_string(n + 1));
    SessionFolder folder;
    SqliteVfsProbe::writeImage(cuts[n], folder.path());
    const Ledger left = ledgerIn(folder.path());
    std::size_t at = states.size();
    for (std::size_t s = last; s < states.size() && at == states.size(); ++s)
      if (states[s] == left) at = s;
    EXPECT_LT(at, states.size()) << "a balance of " << left.balance << " with " << left.spinsLeft
                                 << " free spins left is no state of the run after the last cut's";
    if (at == states.size()) continue;
    last = at;
    reached.insert(at);
    EXPECT_EQ(nextStart(folder.path()).balance, left.balance) << "the decided win is booked once";
  }
  return reached.size();
}

// A power cut as a spin is reported, its outcome shown: the device holds its decision.
void expectShownIsKept(const SqliteVfsProbe::Image& cut, const Ledger& reported) {
  SessionFolder folder;
  SqliteVfsProbe::writeImage(cut, folder.path());
  EXPECT_EQ(ledgerIn(folder.path()), reported) << "a spin shown is kept through a power cut";
}

// What the run has made of the round records at this moment.
Ledger ledgerOf(const GameSession& session, const SessionPlayer& player) {
  const bool open = session.stored("open.MainSlots").value_or(0) == 1;
  return {player.balance().value(), open ? session.stored("open.MainSlots.freeSpins").value_or(0) : 0};
}

// A run of the real game from the $200.00 an earlier run left, on a folder whose store the probe
// follows through power cuts; the states it goes through, from its start on, each as a spin is
// reported (with a check that a power cut then keeps it).
struct FollowedRun {
  explicit FollowedRun(std::uint64_t seed)
      : session({.seed = seed, .dataFolder = folder.path(), .echoLog = false}), player(session) {
    play::require(player.waitForSlots(), "the slot screen");
    states.push_back(ledgerOf(session, player));
  }
  void reported() {
    states.push_back(ledgerOf(session, player));
    expectShownIsKept(probe.powerCutNow(), states.back());
  }

  SessionFolder folder;
  bool stored = (storeIn(folder.path(), {{"balance", 20000}}), true);
  SqliteVfsProbe probe;
  bool followed = (probe.followPowerCuts(folder.path()), true);
  GameSession session;
  SessionPlayer player;
  std::vector<Ledger> states;
};

// Seed 6: the first spin wins $2.50 from $200.00.
TEST(PowerCut, AtAnySyncThroughTwoRoundsTheNextStartBooksEachCoinOnce) {
  FollowedRun run(6);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(run.player.playRound());
    run.reported();
  }
  run.session.runFor(2000);
  ASSERT_EQ(run.states.size(), 3u);
  ASSERT_EQ(run.states[1].balance, 20160);
  EXPECT_EQ(checkCuts(distinctCuts(run.probe), run.states), 3u) << "every state is reached by some cut";
}

// Seed 176's first spin awards ten free spins: each spin's stops are synced before they are shown,
// its booking is not waited for; a cut anywhere leaves the series with each spin drawn once.
TEST(PowerCut, AtAnySyncThroughAFreeSpinSeriesEachSpinIsDrawnOnceAndEachWinBookedOnce) {
  FollowedRun run(176);
  ASSERT_TRUE(run.player.spin());
  std::size_t reports = 0;
  ASSERT_TRUE(run.session.runUntil([&] {
    if (play::slotReports(run.session) > reports) {
      reports = play::slotReports(run.session);
      run.reported();
    }
    return reports > 1 && run.session.slotsIdle() && !run.player.maths().freeSpinModeActive();
  }, 300000));
  run.session.runFor(2000);
  ASSERT_EQ(run.states.size(), 12u) << "the award spin and ten free spins";
  EXPECT_GE(checkCuts(distinctCuts(run.probe), run.states), 10u);
}

}  // namespace
}  // namespace vt
