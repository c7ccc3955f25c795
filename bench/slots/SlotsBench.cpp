// Spins drawn and evaluated per second on 18 lines, and the exact enumeration of both strip sets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "machine/MainSlotsMaths.h"
#include "machine/MainSlotsPayTable.h"
#include "platform/core/Random.h"
#include "slots/ParSheet.h"

namespace {

// One spin as the game settles it: new stops from the reel positions, then calcWin.
void BM_SpinDrawnAndEvaluated18Lines(benchmark::State& state) {
  vt::ScopedRandom scoped(std::make_shared<vt::SeededRandom>(7));
  auto maths = vt::MainSlotsMaths::make(vt::Money(1e12), vt::Money::zero);
  maths->setMaxNumGameLevels(21);
  maths->setGameLevel(16);
  maths->betMax();
  double total = 0;
  for (auto _ : state) {
    maths->reelPositions()->nextReelPositions();
    total += maths->calcWin(true).winTotal.value();
  }
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpinDrawnAndEvaluated18Lines);

// Every stop combination of the normal and the free-spin set on 18 lines.
void BM_ExactEnumerationBothSets(benchmark::State& state) {
  const auto table = vt::PayTable::create<vt::MainSlotsPayTable>();
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(vt::ParSheet::enumerate(*table, 0, 18, threads));
    benchmark::DoNotOptimize(vt::ParSheet::enumerate(*table, 1, 18, threads));
  }
  state.SetItemsProcessed(state.iterations() * 2 * 42 * 40 * 38 * 34 * 30);
}
BENCHMARK(BM_ExactEnumerationBothSets)->Arg(1)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
