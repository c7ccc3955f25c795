// The store's work per round of the real game: transactions committed, writes and syncs to the
// device, per paid spin, per free spin, per start and per minute on the idle slot screen. Each is counted by
// a layer over SQLite's file layer while a session plays headless on the virtual clock, and printed
// as counters (no timing: the figures are the same on every machine).
//
//   store_bench
#include <benchmark/benchmark.h>

#include <string>

#include "GameSession.h"
#include "SessionPlayer.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteVfsProbe.h"
#include "slots/SlotsMaths.h"

namespace vt {
namespace {

constexpr Millis MINUTE = 60000;

void report(benchmark::State& state, const SqliteVfsProbe::Counts& counts, double per, const char* unit) {
  state.counters[std::string("transactions/") + unit] = static_cast<double>(counts.commits) / per;
  state.counters[std::string("syncs/") + unit] = static_cast<double>(counts.syncs) / per;
  state.counters[std::string("writes/") + unit] = static_cast<double>(counts.writes) / per;
}

// Adds what was counted from `before` to `after`.
void addSince(SqliteVfsProbe::Counts& total, const SqliteVfsProbe::Counts& before, const SqliteVfsProbe::Counts& after) {
  total.commits += after.commits - before.commits;
  total.syncs += after.syncs - before.syncs;
  total.writes += after.writes - before.writes;
}

// A session of the real game on the probe, quiet, on a balance that never runs out, counted from
// the moment its slot screen waits for the player.
struct CountedSession {
  explicit CountedSession(std::uint64_t seed, benchmark::State& state)
      : session({.seed = seed, .stored = {{"balance", 10000000}}, .echoLog = false}), player(session) {
    if (!player.waitForSlots()) state.SkipWithError("no slot screen");
    probe.resetCounts();
  }
  SqliteVfsProbe probe;
  GameSession session;
  SessionPlayer player;
};

// The reports to the game flow logged so far: one for a round of one paid spin, more for a round
// that goes on into free spins, a bonus game or the gamble.
std::size_t reports(const GameSession& session) {
  std::size_t n = 0;
  for (const std::string& line : session.logLines()) n += line.find(" Game Finished with ") != std::string::npos;
  return n;
}

// 40 paid rounds of seed 3 at the starting stake, counted over the rounds that are one paid spin
// and nothing else: the free spins, bonus picks and gamble cards some rounds go on to are decisions
// of their own (BM_FreeSpin counts free spins).
void BM_PaidSpin(benchmark::State& state) {
  for (auto _ : state) {
    CountedSession counted(3, state);
    auto& [probe, session, player] = counted;
    SqliteVfsProbe::Counts plain;
    int spins = 0;
    for (int round = 0; round < 40; ++round) {
      const auto before = probe.counts();
      const std::size_t reported = reports(session);
      if (!player.playRound()) break;
      if (reports(session) != reported + 1) continue;
      addSince(plain, before, probe.counts());
      ++spins;
    }
    report(state, plain, spins, "spin");
  }
}
BENCHMARK(BM_PaidSpin)->Iterations(1);

// The ten free spins seed 69's first spin awards, from the first to the end of the series.
void BM_FreeSpin(benchmark::State& state) {
  for (auto _ : state) {
    CountedSession counted(69, state);
    auto& [probe, session, player] = counted;
    if (!player.spin()) state.SkipWithError("no spin");
    if (!session.runUntil([&] { return player.maths().inFreeSpin(); }, 60000, 50))
      state.SkipWithError("no free spins");
    probe.resetCounts();
    int spins = 0, left = player.maths().freeSpins() + 1;
    session.runUntil([&] {
      const int now = player.maths().freeSpins();
      if (now < left) spins += left - now;
      left = now;
      return session.slotsIdle() && !player.maths().freeSpinModeActive();
    }, 300000, 50);
    report(state, probe.counts(), spins, "freeSpin");
  }
}
BENCHMARK(BM_FreeSpin)->Iterations(1);

// A start on a store an earlier run left, that decides nothing: from the store's opening until
// the slot screen waits for the player, counted over ten such starts.
void BM_Start(benchmark::State& state) {
  for (auto _ : state) {
    SessionFolder folder;
    { GameSession first({.seed = 1, .dataFolder = folder.path(), .stored = {{"balance", 10000000}}, .echoLog = false});
      SessionPlayer(first).waitForSlots(); }
    SqliteVfsProbe probe;
    constexpr int STARTS = 10;
    SqliteVfsProbe::Counts total;
    for (int start = 0; start < STARTS; ++start) {
      probe.resetCounts();
      GameSession session({.seed = 1, .dataFolder = folder.path(), .echoLog = false});
      if (!SessionPlayer(session).waitForSlots()) state.SkipWithError("no slot screen");
      addSince(total, {}, probe.counts());
    }
    report(state, total, STARTS, "start");
  }
}
BENCHMARK(BM_Start)->Iterations(1);

// Ten minutes on the idle slot screen: the jackpot poll and the free-bonus poll run all along.
void BM_IdleMinute(benchmark::State& state) {
  for (auto _ : state) {
    CountedSession counted(1, state);
    counted.session.runFor(10 * MINUTE);
    report(state, counted.probe.counts(), 10, "minute");
  }
}
BENCHMARK(BM_IdleMinute)->Iterations(1);

}  // namespace
}  // namespace vt
