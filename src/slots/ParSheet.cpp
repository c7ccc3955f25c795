/*
 * Computes the expected return of a five-reel strip set, taking every stop of a reel as equally
 * likely. The exact path weights a table of all five-symbol line results by strip frequencies and
 * handles screen symbols through the distribution of their count. The enumeration starts from
 * those figures, then walks every stop combination on several threads to add the hit and jackpot
 * frequencies, which depend on how lines and screen symbols fall together. Both paths share the
 * line table, whose index is a five-digit number in base K with reel 0 as the highest digit.
 */
#include "slots/ParSheet.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "app/log/Loging.h"

namespace vt {
namespace {

constexpr int REELS = 5;

// Number of cells of a reel's visible window (at a stop) that hold a symbol.
int countInWindow(const std::vector<int>& reel, int stop, int rows, int symbol) {
  int count = 0;
  // The strip is circular: on a 30-cell reel, stop 29 with three rows reads cells 29, 0 and 1.
  for (int row = 0; row < rows; ++row) count += reel[static_cast<std::size_t>((stop + row) % static_cast<int>(reel.size()))] == symbol;
  return count;
}

// Distribution of the number of `symbol` on the screen, capped at `cap`.
std::vector<double> screenCountDistribution(const ReelStrip& strip, int rows, int symbol, int cap) {
  // Before any reel is added, a count of zero is certain.
  std::vector<double> total{1.0};
  for (int reel = 0; reel < REELS; ++reel) {
    const auto& cells = strip.reels()[static_cast<std::size_t>(reel)];
    // Entry c is the probability that this reel alone shows the symbol c times, from 0 to the
    // number of rows.
    std::vector<double> own(static_cast<std::size_t>(rows + 1), 0.0);
    for (int stop = 0; stop < static_cast<int>(cells.size()); ++stop)
      own[static_cast<std::size_t>(countInWindow(cells, stop, rows, symbol))] += 1.0 / static_cast<double>(cells.size());
    // The reels stop independently, so the counts so far and this reel's counts combine by
    // convolution. With three rows the result grows from 1 entry to 4, 7, 10, 13 and 16.
    std::vector<double> next(total.size() + own.size() - 1, 0.0);
    for (std::size_t a = 0; a < total.size(); ++a)
      for (std::size_t b = 0; b < own.size(); ++b) next[a + b] += total[a] * own[b];
    total = std::move(next);
  }
  std::vector<double> capped(static_cast<std::size_t>(cap + 1), 0.0);
  // Counts above the cap are added to the last entry, so the probabilities still sum to 1. With a
  // cap of 5, screens with 6 or 7 symbols count as 5.
  for (std::size_t n = 0; n < total.size(); ++n) capped[std::min(n, static_cast<std::size_t>(cap))] += total[n];
  return capped;
}

// Expected values over one spin for a single bonus id. They stay zero when the id is not in the
// table or its symbol does not count on the screen.
struct ScreenFigures {
  double pays = 0, threeOrMore = 0, freeSpins = 0;
};

ScreenFigures screenFigures(const PayTable& table, const ReelStrip& strip, int bonusId) {
  ScreenFigures figures;
  if (bonusId >= table.numOfBonusSymbols()) return figures;
  const OptionalSymbol symbol = table.bonusSymbolOf(bonusId);
  if (!hasSymbol(symbol) || !table.getSymbolType(static_cast<int>(symbol)).countsOnScreen()) return figures;
  const auto& triggers = table.triggersOf(bonusId);
  // The counts run up to the length of id 0's trigger list for either symbol, so the loop below
  // checks each count against this symbol's own list before indexing it.
  const auto distribution = screenCountDistribution(strip, table.numRows(), static_cast<int>(symbol),
                                                    static_cast<int>(table.triggersOf(0).size()));
  for (std::size_t count = 0; count < distribution.size(); ++count) {
    const double p = distribution[count];
    figures.pays += p * table.calcSymbolWin(static_cast<int>(symbol), static_cast<int>(count), 1.0);
    if (count >= 3) figures.threeOrMore += p;
    // Entry count - 1 belongs to that count: three symbols read entry 2. A count of zero has no
    // entry.
    if (count >= 1 && count <= triggers.size() && triggers[count - 1])
      figures.freeSpins += p * table.freeSpinsOf(bonusId)[count - 1];
  }
  return figures;
}

// Line pay and jackpot flag of every symbol tuple, indexed by s0 * K^4 + ... + s4.
struct LineTable {
  // K, one more than the highest symbol id on the strips, so that every id is a valid base-K
  // digit.
  int symbols = 0;
  std::vector<float> pay;
  std::vector<unsigned char> jackpot;
};

LineTable makeLineTable(const PayTable& table, const ReelStrip& strip) {
  LineTable lines;
  for (const auto& reel : strip.reels())
    for (const int symbol : reel) lines.symbols = std::max(lines.symbols, symbol + 1);
  const int k = lines.symbols;
  // One entry per tuple: K = 12 gives 248832. The product is taken in int, which holds it up to K
  // = 73.
  const auto size = static_cast<std::size_t>(k * k * k * k * k);
  lines.pay.resize(size);
  lines.jackpot.resize(size);
  std::vector<int> symbols(REELS);
  for (std::size_t index = 0; index < size; ++index) {
    // Peels off the digits from the last reel backwards. With K = 10, index 12345 gives the
    // symbols 1, 2, 3, 4, 5.
    std::size_t rest = index;
    for (int reel = REELS - 1; reel >= 0; --reel) {
      symbols[static_cast<std::size_t>(reel)] = static_cast<int>(rest % static_cast<std::size_t>(k));
      rest /= static_cast<std::size_t>(k);
    }
    bool jackpot = false;
    lines.pay[index] = static_cast<float>(ParSheet::linePay(table, symbols, jackpot));
    lines.jackpot[index] = jackpot;
  }
  return lines;
}

}  // namespace

// Reduces the symbols to one run and prices it at a stake of 1. The jackpot flag is written on
// every call, so the caller need not reset it.
double ParSheet::linePay(const PayTable& table, const std::vector<int>& symbols, bool& jackpot) {
  const RunResult run = table.symbols2Run(symbols, static_cast<int>(symbols.size()));
  const auto& type = table.getSymbolType(run.symbol);
  // Trigger entries start at a run of one, so a run of three reads entry 2. The bounds are tested
  // first because a run may be zero or longer than the list.
  const bool triggers = type.hasBonusId() && type.bonusId() < table.numOfBonusSymbols() && run.run >= 1 &&
                        static_cast<std::size_t>(run.run) <= table.triggersOf(type.bonusId()).size() &&
                        table.triggersOf(type.bonusId())[static_cast<std::size_t>(run.run - 1)];
  // A scatter-mode symbol is paid by its count on the screen, so it earns nothing here unless it
  // also has a dual-mode symbol.
  const bool lineSymbol = !type.scatterMode || hasSymbol(type.dualModeSym);
  jackpot = lineSymbol && triggers && type.jackpot;
  return lineSymbol ? table.calcSymbolWin(run.symbol, run.run, 1.0) : 0.0;
}

ParSheetFigures ParSheet::exact(const PayTable& table, int stripSet) {
  const ReelStrip& strip = *table.reelStripSet(stripSet);
  // The loops and the tuple index are built for exactly five reels.
  if (!(strip.numReels() == REELS)) Loging::fail("The par sheet needs a five-reel strip set.");
  ParSheetFigures figures;
  // Lines: every symbol tuple weighted by the product of the reels' symbol frequencies.
  const LineTable lines = makeLineTable(table, strip);
  const int k = lines.symbols;
  // Chance of each symbol on any one row of a reel: a symbol on 3 of 30 cells gets 0.1.
  std::vector<std::vector<double>> frequency(REELS, std::vector<double>(static_cast<std::size_t>(k), 0.0));
  for (int reel = 0; reel < REELS; ++reel) {
    const auto& cells = strip.reels()[static_cast<std::size_t>(reel)];
    for (const int symbol : cells)
      frequency[static_cast<std::size_t>(reel)][static_cast<std::size_t>(symbol)] += 1.0 / static_cast<double>(cells.size());
  }
  for (std::size_t index = 0; index < lines.pay.size(); ++index) {
    if (lines.pay[index] == 0) continue;
    double p = 1;
    // Must unpack the digits in the same order as makeLineTable, or the frequencies would be
    // matched to the wrong reels.
    std::size_t rest = index;
    for (int reel = REELS - 1; reel >= 0; --reel) {
      p *= frequency[static_cast<std::size_t>(reel)][rest % static_cast<std::size_t>(k)];
      rest /= static_cast<std::size_t>(k);
    }
    figures.lineReturn += p * lines.pay[index];
  }
  const auto scatter = screenFigures(table, strip, MAIN_SCATTER);
  const auto bonus = screenFigures(table, strip, BONUS_SYMBOL);
  figures.scatterReturn = scatter.pays;
  figures.bonusReturn = bonus.pays;
  figures.threeScatters = scatter.threeOrMore;
  figures.threeBonus = bonus.threeOrMore;
  // Expected values add up even when both symbols trigger on the same spin.
  figures.freeSpins = scatter.freeSpins + bonus.freeSpins;
  return figures;
}

// Needs at least one line and one thread: the line return is divided by the line count, and
// without a worker no combination is counted.
ParSheetFigures ParSheet::enumerate(const PayTable& table, int stripSet, int lineCount, int threads) {
  ParSheetFigures figures = exact(table, stripSet);
  const ReelStrip& strip = *table.reelStripSet(stripSet);
  const LineTable lineTable = makeLineTable(table, strip);
  const auto k = static_cast<std::size_t>(lineTable.symbols);
  const int rows = table.numRows();
  // The symbol on each reel's row for every stop.
  std::vector<std::vector<std::vector<int>>> windows(REELS);
  const OptionalSymbol scatter = table.bonusSymbolOf(MAIN_SCATTER);
  const OptionalSymbol bonus = table.numOfBonusSymbols() > BONUS_SYMBOL ? table.bonusSymbolOf(BONUS_SYMBOL) : NO_SYMBOL;
  std::vector<std::vector<int>> scatterCounts(REELS), bonusCounts(REELS);
  for (int reel = 0; reel < REELS; ++reel) {
    const auto& cells = strip.reels()[static_cast<std::size_t>(reel)];
    for (int stop = 0; stop < static_cast<int>(cells.size()); ++stop) {
      std::vector<int> window;
      for (int row = 0; row < rows; ++row) window.push_back(cells[static_cast<std::size_t>((stop + row) % static_cast<int>(cells.size()))]);
      windows[static_cast<std::size_t>(reel)].push_back(window);
      scatterCounts[static_cast<std::size_t>(reel)].push_back(hasSymbol(scatter) ? countInWindow(cells, stop, rows, static_cast<int>(scatter)) : 0);
      bonusCounts[static_cast<std::size_t>(reel)].push_back(hasSymbol(bonus) ? countInWindow(cells, stop, rows, static_cast<int>(bonus)) : 0);
    }
  }
  std::vector<std::vector<ReelAndRow>> lines;
  for (int line = 0; line < lineCount; ++line) lines.push_back(table.line2Positions(static_cast<unsigned>(line)));
  // Screen pays are looked up for at most five symbols, so a screen with seven pays as five.
  const auto screenPays = [&](int scatters, int bonuses) {
    const auto pays = [&](OptionalSymbol symbol, int count) {
      return hasSymbol(symbol) ? table.calcSymbolWin(static_cast<int>(symbol), std::min(count, 5), 1.0) : 0.0;
    };
    return pays(scatter, scatters) + pays(bonus, bonuses);
  };

  const int reel0 = static_cast<int>(windows[0].size());
  // Workers claim reel 0 stops from this counter. The atomic increment hands out each stop once
  // and balances the load without a lock.
  std::atomic<int> nextStop{0};
  std::vector<double> hits(static_cast<std::size_t>(threads), 0), jackpots(static_cast<std::size_t>(threads), 0),
      linePays(static_cast<std::size_t>(threads), 0);
  const auto work = [&](int worker) {
    std::vector<std::size_t> partial(lines.size());
    double hit = 0, jackpot = 0, pays = 0;
    for (int s0; (s0 = nextStop++) < reel0;) {
      for (std::size_t s1 = 0; s1 < windows[1].size(); ++s1)
        for (std::size_t s2 = 0; s2 < windows[2].size(); ++s2)
          for (std::size_t s3 = 0; s3 < windows[3].size(); ++s3) {
            const std::size_t stops[4] = {static_cast<std::size_t>(s0), s1, s2, s3};
            for (std::size_t l = 0; l < lines.size(); ++l) {
              std::size_t index = 0;
              for (int reel = 0; reel < 4; ++reel)
                index = index * k + static_cast<std::size_t>(windows[static_cast<std::size_t>(reel)][stops[reel]][static_cast<std::size_t>(lines[l][static_cast<std::size_t>(reel)].row)]);
              // The first four reels fix the upper digits; multiplying by K leaves the last digit
              // free, so the innermost loop only adds the symbol of reel 4.
              partial[l] = index * k;
            }
            const int scat4 = scatterCounts[0][stops[0]] + scatterCounts[1][s1] + scatterCounts[2][s2] + scatterCounts[3][s3];
            const int bon4 = bonusCounts[0][stops[0]] + bonusCounts[1][s1] + bonusCounts[2][s2] + bonusCounts[3][s3];
            for (std::size_t s4 = 0; s4 < windows[4].size(); ++s4) {
              const auto& window = windows[4][s4];
              double spinPay = 0;
              bool anyJackpot = false;
              for (std::size_t l = 0; l < lines.size(); ++l) {
                const std::size_t index = partial[l] + static_cast<std::size_t>(window[static_cast<std::size_t>(lines[l][4].row)]);
                spinPay += lineTable.pay[index];
                anyJackpot |= lineTable.jackpot[index] != 0;
              }
              pays += spinPay;
              const double screen = screenPays(scat4 + scatterCounts[4][s4], bon4 + bonusCounts[4][s4]);
              // A spin counts once however many lines pay, and a screen pay alone is enough. The
              // jackpot count below likewise counts spins, not lines.
              hit += spinPay > 0 || screen > 0;
              jackpot += anyJackpot;
            }
          }
    }
    // Totals are kept in locals and stored once in the worker's own slot, so no two threads write
    // the same element.
    hits[static_cast<std::size_t>(worker)] = hit;
    jackpots[static_cast<std::size_t>(worker)] = jackpot;
    linePays[static_cast<std::size_t>(worker)] = pays;
  };
  std::vector<std::thread> pool;
  for (int worker = 0; worker < threads; ++worker) pool.emplace_back(work, worker);
  // The workers use this function's locals by reference, so all must finish before the totals are
  // read or the function returns.
  for (auto& thread : pool) thread.join();
  double combinations = 1;
  for (const auto& reel : windows) combinations *= static_cast<double>(reel.size());
  double hit = 0, jackpot = 0, pays = 0;
  for (int worker = 0; worker < threads; ++worker) {
    hit += hits[static_cast<std::size_t>(worker)];
    jackpot += jackpots[static_cast<std::size_t>(worker)];
    pays += linePays[static_cast<std::size_t>(worker)];
  }
  figures.hitFrequency = hit / combinations;
  figures.jackpotRun = jackpot / combinations;
  // Replaces the exact line return with the enumerated one. The sum covers all lines at a stake of
  // 1 each, so dividing by the line count gives the return per unit of total bet.
  figures.lineReturn = pays / combinations / lineCount;
  return figures;
}

double ParSheet::freeSpinsPerPaidSpin(double perPaidSpin, double perFreeSpin, bool retrigger) {
  if (!retrigger) return perPaidSpin;
  // Written as a negation so that NaN is rejected as well.
  if (!(perFreeSpin < 1)) Loging::fail("Free spins that re-trigger forever have no finite return.");
  // Sum of the geometric series of re-triggers: 0.2 spins per paid spin and 0.5 per free spin give
  // 0.2 / (1 - 0.5) = 0.4.
  return perPaidSpin / (1 - perFreeSpin);
}

}  // namespace vt
