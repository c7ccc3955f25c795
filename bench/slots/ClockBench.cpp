// The clock of the core the benchmarks run on: a chain of 1000 dependent additions takes 1000
// cycles on any x86-64 core (one cycle each, none can start before the one it waits for), so its
// time per iteration is the cycle time and turns the spin benchmark's nanoseconds into cycles.
#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void BM_Clock1000DependentAdds(benchmark::State& state) {
  std::uint64_t x = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
#if defined(__x86_64__)
      asm volatile(
          "add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\t"
          "add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0"
          : "+r"(x));
#else
      for (int k = 0; k < 10; ++k) benchmark::DoNotOptimize(x += 1);
#endif
    }
  }
  benchmark::DoNotOptimize(x);
  // Shown as cycles per second ("2.8G/s" for a 2.8 GHz clock).
  state.counters["cycles"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Clock1000DependentAdds);

}  // namespace
