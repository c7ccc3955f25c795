// The store's work per round of the real game: transactions committed, writes and syncs to the
// device, per paid spin, per free spin, and per minute on the idle slot screen. Each is counted by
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

// 40 paid rounds of seed 3 at the starting stake, free spins and bonus games included as they come.
void BM_PaidSpin(benchmark::State& state) {
  for (auto _ : state) {
    CountedSession counted(3, state);
    int rounds = 0;
    while (rounds < 40 && counted.player.playRound()) ++rounds;
    report(state, counted.probe.counts(), rounds, "spin");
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
