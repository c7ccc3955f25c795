// Prints this machine's par sheet: for the normal and the free-spin strip set, every stop
// combination evaluated on 9, 12, 15 and 18 lines, and the return of a paid spin with and without
// free-spin re-triggers. Returns are per unit of total bet; the bonus game and the progressive
// jackpot are not included (the jackpot row gives the probability of a jackpot run instead).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "machine/MainSlotsPayTable.h"
#include "slots/ParSheet.h"

namespace {

// The bands must come in the order of the column headings, 9, 12, 15 and 18 lines, as the values
// are printed by position. The last column holds figures worked out from symbol frequencies, a
// second route to the same numbers that should agree with the enumeration.
void printSet(const char* name, const std::vector<vt::ParSheetFigures>& bands, const vt::ParSheetFigures& exact) {
  std::printf("\n%s strip set                    9 lines     12 lines     15 lines     18 lines   by frequencies\n", name);
  // The field argument is a small function that picks one figure, so a row can be printed for each
  // band alike.
  const auto row = [&](const char* label, auto field, double fromFrequencies) {
    std::printf("  %-28s", label);
    for (const auto& band : bands) std::printf(" %12.8f", field(band));
    // A negative value leaves the last column blank. The returns and probabilities cannot be
    // negative, so -1 is free to mean "no such figure", as in the last two rows.
    if (fromFrequencies >= 0) std::printf(" %12.8f", fromFrequencies);
    std::printf("\n");
  };
  row("line return", [](const auto& f) { return f.lineReturn; }, exact.lineReturn);
  row("scatter return", [](const auto& f) { return f.scatterReturn; }, exact.scatterReturn);
  row("bonus-symbol return", [](const auto& f) { return f.bonusReturn; }, exact.bonusReturn);
  row("P(3+ scatters)", [](const auto& f) { return f.threeScatters; }, exact.threeScatters);
  row("P(3+ bonus symbols)", [](const auto& f) { return f.threeBonus; }, exact.threeBonus);
  row("free spins per spin", [](const auto& f) { return f.freeSpins; }, exact.freeSpins);
  row("hit frequency", [](const auto& f) { return f.hitFrequency; }, -1);
  row("P(jackpot run)", [](const auto& f) { return f.jackpotRun; }, -1);
}


const char* const USAGE =
    "Usage: par_sheet\n\n"
    "Prints the machine's exact par sheet: every stop combination of the normal and the free-spin strip\n"
    "set on 9, 12, 15 and 18 lines, on up to 8 threads (about a second in the optimised build), and\n"
    "the return of a paid spin.\n\n"
    "Options:\n"
    "  -h, --help    show this help\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace vt;
  // The sheet takes no options: help is answered, anything else refused before the enumeration.
  if (argc > 1) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
      std::fputs(USAGE, stdout);
      // Output is buffered, so a failed write may first show at the flush; the exit code then
      // becomes 1. A bad option gives 2.
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "par_sheet: unknown option '%s' (see --help)\n", argv[1]);
    return 2;
  }
  const auto table = PayTable::create<MainSlotsPayTable>();
  // hardware_concurrency() may return 0 when the count is unknown, so the lower bound keeps at
  // least one thread. The bounds are unsigned because std::clamp needs one type for its three
  // arguments.
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  const int bandsLines[] = {9, 12, 15, 18};
  const auto started = std::chrono::steady_clock::now();
  std::vector<ParSheetFigures> normal, free;
  for (const int lines : bandsLines) {
    // Strip set 0 is the normal one and 1 the free-spin one. Both lists grow together, so the same
    // index means the same number of lines in each; the totals below depend on it.
    normal.push_back(ParSheet::enumerate(*table, 0, lines, threads));
    free.push_back(ParSheet::enumerate(*table, 1, lines, threads));
  }
  // Taken before any printing, so the time covers the enumeration and not the figures by
  // frequencies.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("Par sheet of the machine (returns per unit of total bet; every stop combination, %d threads)\n",
              threads);
  printSet("normal", normal, ParSheet::exact(*table, 0));
  printSet("free-spin", free, ParSheet::exact(*table, 1));

  std::printf("\nreturn of a paid spin                9 lines     12 lines     15 lines     18 lines\n");
  for (const bool retrigger : {false, true}) {
    std::printf("  %-28s", retrigger ? "free spins (re-trigger)" : "free spins");
    for (std::size_t i = 0; i < normal.size(); ++i)
      std::printf(" %12.8f", ParSheet::freeSpinsPerPaidSpin(normal[i].freeSpins, free[i].freeSpins, retrigger));
    std::printf("\n  %-28s", retrigger ? "total return (re-trigger)" : "total return");
    for (std::size_t i = 0; i < normal.size(); ++i) {
      // The total adds the expected free spins, each worth the free-spin set's return, to the paid
      // spin's own. With made-up figures of 0.6 for the paid spin, 0.5 free spins and 0.8 per free
      // spin, it is 0.6 + 0.5 * 0.8 = 1.0.
      const double spins = ParSheet::freeSpinsPerPaidSpin(normal[i].freeSpins, free[i].freeSpins, retrigger);
      std::printf(" %12.8f", normal[i].totalReturn() + spins * free[i].totalReturn());
    }
    std::printf("\n");
  }
  // Fixed text, not derived from the pay table: a change to the levels or the re-trigger rule has
  // to be made here too.
  std::printf("\nRe-triggers apply at levels 0 to 9 (9 or 12 lines), not at levels 10 to 20 (12 to 18 lines).\n");
  std::printf("Enumeration time: %.2f s\n", seconds);
  return 0;
}
