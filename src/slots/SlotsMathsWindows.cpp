// The reel windows of the set in use, and the screen read and survey made from them.
#include "slots/SlotsMathsWindows.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "app/log/Loging.h"
#include "slots/SlotsMathsScreen.h"

namespace vt {
namespace {

// One row's cells of the first `count` reels, from the windows they show, into its row line.
template <class Shown>
[[gnu::always_inline]] inline void copyRow(const Shown& shown, std::size_t row, std::size_t count, ScreenLine& line) {
  int* symbols = line.symbols.data();
  ReelAndStop* stops = line.stops.data();
#pragma GCC unroll 5
  for (std::size_t reel = 0; reel < count; ++reel) {
    symbols[reel] = shown[reel]->symbols[row];
    stops[reel] = shown[reel]->cells[row];
  }
}

}  // namespace

SlotsMaths::Windows::Windows(PayTablePtr forTable, ReelStripPtr forSet, int reelCount, int rows)
    : table(std::move(forTable)), set(std::move(forSet)) {
  const auto& lookups = table->lookups();
  const auto& blank = lookups.blankScreenBits();
  reels.resize(static_cast<std::size_t>(reelCount));
  for (int reel = 0; reel < reelCount; ++reel) {
    const int length = set->getReelLength(reel);  // also checks the reel exists
    const auto& strip = set->reels()[static_cast<std::size_t>(reel)];
    auto& windows = reels[static_cast<std::size_t>(reel)];
    windows.resize(static_cast<std::size_t>(length));
    if (reel < PayTableLookups::MAX_REELS) lengths[static_cast<std::size_t>(reel)] = windows.size();
    for (int top = 0; top < length; ++top) {
      Window& window = windows[static_cast<std::size_t>(top)];
      for (int row = 0; row < MAX_ROWS; ++row) {
        const auto r = static_cast<std::size_t>(row);
        window.bits[r] = blank[static_cast<std::size_t>(PayTableLookups::cellIndex(reel, row))];
        if (row >= rows) continue;
        const int stop = (top + row) % length;
        const int symbol = strip[static_cast<std::size_t>(stop)];
        window.symbols[r] = symbol;
        window.stops[r] = stop;
        window.cells[r] = {reel, stop, row};
        if (!lookups.hasType(symbol)) {
          window.untyped = true;
          continue;
        }
        const auto& bits = lookups.bits(symbol);
        window.bits[r] = bits;
        window.flags |= bits.flags;
        window.hideables += (bits.flags & PayTableLookups::CAN_HIDE) != 0 ? 1 : 0;
        if (!((bits.surveyedReels >> reel) & 1)) continue;
        window.bonusSlots |= std::uint32_t{1} << (lookups.lineOfRow(row) * PayTableLookups::MAX_REELS + reel);
        ++window.bonusCells;
        const int id = lookups.symbol(symbol).bonusId;
        if (!(bits.flags & PayTableLookups::COUNTS_ON_SCREEN) || id < 0) continue;
        if (id < COUNTED_IDS)
          window.screenCounts += std::uint64_t{1} << (8 * id);
        else
          countsEveryId = false;
      }
    }
  }
  tableFirstTwoReels();
}

// What the first two cells of every line say depends on reels 0 and 1 alone, so it is worked out
// once for every pair of their windows.
void SlotsMaths::Windows::tableFirstTwoReels() {
  const auto& lookups = table->lookups();
  if (reels.size() < 3 || !lookups.startsOnFirstThreeReels()) return;
  std::array<int, PayTableLookups::MAX_CELLS> symbols{};
  std::array<PayTableLookups::SymbolBits, PayTableLookups::MAX_CELLS> bits = lookups.blankScreenBits();
  firstTwoReels.reserve(reels[0].size() * reels[1].size() + 1);
  for (const Window& first : reels[0]) {
    std::memcpy(&symbols[0], first.symbols.data(), sizeof first.symbols);
    std::memcpy(&bits[0], first.bits.data(), sizeof first.bits);
    for (const Window& second : reels[1]) {
      std::memcpy(&symbols[MAX_ROWS], second.symbols.data(), sizeof second.symbols);
      std::memcpy(&bits[MAX_ROWS], second.bits.data(), sizeof second.bits);
      addPair(symbols.data(), bits.data());
    }
  }
  firstTwoReels.push_back({0, static_cast<std::uint32_t>(thirdCellTests.size())});
}

void SlotsMaths::Windows::addPair(const int* symbols, const PayTableLookups::SymbolBits* bits) {
  const auto& lookups = table->lookups();
  FirstTwoReels pair{0, static_cast<std::uint32_t>(thirdCellTests.size())};
  for (int number = 0; number < lookups.lineCount(); ++number) {
    const auto first = lookups.firstCells(symbols, bits, lookups.line(number));
    if (first.reach == PayTableLookups::FirstCells::MAY_PAY) continue;
    const std::uint64_t bit = std::uint64_t{1} << number;
    pair.linesOut |= bit;
    if (first.reach != PayTableLookups::FirstCells::ON_THIRD_CELL) continue;
    const auto test = std::find_if(thirdCellTests.begin() + pair.firstTest, thirdCellTests.end(), [&](const ThirdCellTest& known) {
      return known.symbol == first.symbol && known.takesWild == first.takesWild;
    });
    if (test != thirdCellTests.end())
      test->lines |= bit;
    else
      thirdCellTests.push_back({bit, first.symbol, first.takesWild});
  }
  firstTwoReels.push_back(pair);
}

// The survey goes straight to the row lines: each visible cell is the cell of the line that runs
// along its row. The bonus cells come reel by reel here; each is kept in a slot by line and reel,
// and the slots are listed in that order, as the survey of the lines one by one lists them.
void SlotsMaths::readScreen(Screen& screen, ScreenSymbols& survey) {
  const auto& lookups = _paytable->lookups();
  const auto& set = _paytable->currentReels();
  const int reels = std::min(lookups.reels(), Screen::MAX_REELS);
  const int rows = lookups.rows();
  // Positions on another set, or that map their cells otherwise, are read cell by cell.
  const int* tops = lookups.surveyLinesAreRows() && _reelPosition->reelStrip() == set ? _reelPosition->topStops(reels) : nullptr;
  bool fromWindows = tops != nullptr;
  if (fromWindows && !(_windows && _windows->show(_paytable, set)))
    _windows = std::make_shared<const Windows>(_paytable, set, reels, rows);
  // Every stop on its reel, tested together: a stop beyond the reel (left by a set with longer
  // reels) sends the whole screen to the cell-by-cell read.
  bool outside = false;
  if (fromWindows)
    for (int reel = 0; reel < reels; ++reel)
      outside |= static_cast<std::size_t>(tops[reel]) >= _windows->lengths[static_cast<std::size_t>(reel)];
  fromWindows = fromWindows && !outside;
  if (!fromWindows) {
    readScreen(screen);
    symbolsOnScreen(screen, survey);
    return;
  }
  screen.reels = reels;
  screen.rows = rows;
  if (!_windows->firstTwoReels.empty()) {
    const std::size_t pair = static_cast<std::size_t>(tops[0]) * _windows->lengths[1] + static_cast<std::size_t>(tops[1]);
    const auto* rules = &_windows->firstTwoReels[pair];
    screen.linesOut = rules[0].linesOut;
    screen.thirdCellTests = _windows->thirdCellTests.data() + rules[0].firstTest;
    screen.thirdCellTestsEnd = _windows->thirdCellTests.data() + rules[1].firstTest;
    screen.knowsFirstTwoReels = true;
  }
  setSize(survey.screenLines, static_cast<std::size_t>(rows));
  std::array<const Windows::Window*, Screen::MAX_REELS> shown{};
  std::uint32_t bonusSlots = 0;
  std::size_t bonusCells = 0;
  std::uint64_t counts = 0;
  std::uint8_t seen = 0;
  int hideables = 0;
  bool untyped = false;
  // No branch on what the windows show: every figure of the survey is or-ed or added from them.
  for (int reel = 0; reel < reels; ++reel) {
    const auto& window = _windows->reels[static_cast<std::size_t>(reel)][static_cast<std::size_t>(tops[reel])];
    const auto first = static_cast<std::size_t>(PayTableLookups::cellIndex(reel, 0));
    // A reel's cells are MAX_ROWS neighbours in the flat screen: each array is one block copy.
    std::memcpy(&screen.symbols[first], window.symbols.data(), sizeof window.symbols);
    std::memcpy(&screen.stops[first], window.stops.data(), sizeof window.stops);
    std::memcpy(&screen.bits[first], window.bits.data(), sizeof window.bits);
    seen |= window.flags;
    hideables += window.hideables;
    untyped |= window.untyped;
    bonusSlots |= window.bonusSlots;
    bonusCells += window.bonusCells;
    counts += window.screenCounts;
    shown[static_cast<std::size_t>(reel)] = &window;
  }
  screen.blankFrom(reels, lookups.blankScreenBits());
  screen.seen = seen;
  screen.knowsScreenCounts = _windows->countsEveryId;
  screen.screenCounts = counts;
  // As a cell-by-cell read, a symbol without a type fails once the whole screen is read.
  if (untyped) PayTableLookups::unknownType();
  // Each row line is written in one pass along its row, from the windows' ready-made cells.
  std::array<int, Screen::MAX_ROWS> rowOfLine{};
  for (int row = 0; row < rows; ++row) {
    const auto r = static_cast<std::size_t>(row);
    const int number = lookups.lineOfRow(row);
    rowOfLine[static_cast<std::size_t>(number)] = row;
    ScreenLine& line = survey.screenLines[static_cast<std::size_t>(number)];
    line.number = number;
    setSize(line.symbols, static_cast<std::size_t>(reels));
    setSize(line.stops, static_cast<std::size_t>(reels));
    // Five reels, as nearly every machine has: a copy of fixed length, laid out in full.
    if (reels == Screen::MAX_REELS)
      copyRow(shown, r, Screen::MAX_REELS, line);
    else
      copyRow(shown, r, static_cast<std::size_t>(reels), line);
  }
  setSize(survey.allSymbols, bonusCells);
  BonusSymbolCell* cell = survey.allSymbols.data();
  for (; bonusSlots != 0; bonusSlots &= bonusSlots - 1, ++cell) {
    const int slot = std::countr_zero(bonusSlots);
    const int line = slot / Screen::MAX_REELS;
    const int reel = slot % Screen::MAX_REELS;
    *cell = {shown[static_cast<std::size_t>(reel)]->symbols[static_cast<std::size_t>(rowOfLine[static_cast<std::size_t>(line)])], line, reel};
  }
  survey.stickyOnScreen = (seen & PayTableLookups::STICKY) != 0;
  survey.mainScatterOnScreen = (seen & PayTableLookups::MAIN_SCATTER) != 0;
  survey.hideablesOnScreen = hideables;
}

}  // namespace vt
