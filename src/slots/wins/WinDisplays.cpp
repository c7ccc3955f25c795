/*
 * Turns line, scatter and wild wins into animation calls on the reels, and passes pay-line, sound
 * and event requests on for the presentations built on it. The animation routines start their
 * symbols together and answer the longest time in ms, so a caller can wait that long before its
 * next step. Cells are reached through reel(), which answers null for a bad index, and such cells
 * are skipped. One playing sound is held at a time, and one timer with a list of waiting redraws
 * serves the reveals of hidden symbols.
 */
#include "slots/wins/WinDisplays.h"

#include <algorithm>

#include "slots/HiddenRevealMode.h"
#include "slots/reels/ISymbolInfo.h"
#include "slots/wins/WinDisplayEvents.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {
constexpr double SOUND_LEVEL = 0.25;
// Only the delay the timer is built with; scheduleRedraws sets its own before it starts the timer.
constexpr Millis REPLACEMENT_DELAY_MS = 500;
constexpr std::size_t WILD_SEEN_FLAGS = 100;
}  // namespace

WinDisplays::WinDisplays(Reels reels, std::vector<bool> mask, std::shared_ptr<IWinLines> winLines,
                         std::shared_ptr<Sound> winSnd, std::shared_ptr<ISymbolInfo> symbolInfo, bool defaultLowLines,
                         int endMode, bool defaultAnimOverReelOverlayZero, int hiddenRevealMode, int stickyRevealMode)
    : _reels(std::move(reels)),
      _useMask(std::move(mask)),
      _winLines(std::move(winLines)),
      _winSnd(std::move(winSnd)),
      _symbolInfo(std::move(symbolInfo)),
      _defaultLowLines(defaultLowLines),
      _defaultAnimOverReelOverlayZero(defaultAnimOverReelOverlayZero),
      _replacementTimer(std::make_unique<Timer>(REPLACEMENT_DELAY_MS, 1)) {
  _endMode = endMode;
  HiddenRevealMode::current = hiddenRevealMode;
  _stickyRevealMode = stickyRevealMode;
  // One reel with a dimmer is enough for dimReels to work on the whole set; empty reel slots are
  // allowed.
  for (const auto& r : _reels)
    if (r && r->reelDimmerExists()) _reelDimmersExist = true;
  _replacementTimer->addEventListener(Timer::TIMER, [this](Event&) { drawPendingRedraws(); });
}

WinDisplays::~WinDisplays() {
  if (_playingSound) _playingSound->stop();
}

int WinDisplays::hiddenRevealMode() { return HiddenRevealMode::current; }

int WinDisplays::tryShowSuperWild(const ScattersInfo&, const SymbolOverlay&, OptionalSymbol, int, int,
                                  const SymbolOverlay&, OptionalSymbol, bool, int, bool, int) {
  return 0;
}

int WinDisplays::tryShowHiddenSymbols(int, const std::vector<std::shared_ptr<Sound>>*) { return 0; }

void WinDisplays::startWinDisplay(const std::vector<WinLine>&, double, Money, const ScattersInfo*) {}

void WinDisplays::startFinalWinDisplay(const std::vector<WinLine>&, const ScattersInfo*) {}

// Redraws still waiting are dropped, not drawn, so a reveal cut off here leaves its cells as they
// are. With the win sound gone, a later playWinSound only silences what is playing.
void WinDisplays::dispose() {
  stopSound();
  _winSnd = nullptr;
  _replacementTimer->reset();
  _pendingRedraws.clear();
}

// A three-way answer, not a yes or no: wins of 5 and 3 give 1, and 3 and 5 give -1. Both convert
// to true, so std::sort needs a wrapper that tests for a value below 0.
double WinDisplays::sortOnWinValue(const WinLine& a, const WinLine& b) {
  if (a.win > b.win) return 1;
  if (a.win < b.win) return -1;
  return 0;
}

int WinDisplays::symbolAnimTime(int symbol) const { return _symbolInfo->getWinLength(symbol); }

bool WinDisplays::maskFlag(int symbol) const {
  // A symbol beyond the machine's list keeps the usual rule: its static picture is hidden.
  if (symbol < 0 || static_cast<std::size_t>(symbol) >= _useMask.size()) return true;
  return _useMask[static_cast<std::size_t>(symbol)];
}

IWinReel* WinDisplays::reel(int reelNum) const {
  if (reelNum < 0 || reelNum >= numReels()) return nullptr;
  return _reels[static_cast<std::size_t>(reelNum)].get();
}

// ---- animations ------------------------------------------------------------------------------

int WinDisplays::lineTime(const LineCells& line, int selector) const {
  // Here the time is the length of the line's winning symbol alone, whatever its cells hold.
  // Otherwise it is the longest among the matching cells: for symbols 3, 5, 3 with lengths 800 and
  // 1200, selector 3 gives 800 and ANIMATE_ALL_SYMBOLS gives 1200.
  if (selector == ANIMATE_AS_WIN_SYMBOL)
    return hasSymbol(line.winSymbol) ? _symbolInfo->getWinLength(static_cast<int>(line.winSymbol)) : 0;
  int longest = 0;
  for (std::size_t i = 0; i < line.stops.size() && i < line.symbols.size(); ++i)
    if (selector == ANIMATE_ALL_SYMBOLS || line.symbols[i] == selector)
      longest = std::max(longest, _symbolInfo->getWinLength(line.symbols[i]));
  return longest;
}

// Cells holding s play as s, and cells holding base play as s too, but for the base symbol's time.
// With s = 9 (1000 ms), base = 4 (600 ms) and cells 4, 9, 2, the first cell shows 9 for 600 ms,
// the second for 1000 ms, the third stays still, and the answer is 1000.
int WinDisplays::animateLineSymbols(const LineCells& line, int s, OptionalSymbol base) {
  const int t = lineTime(line, s);
  const int tb = hasSymbol(base) ? lineTime(line, static_cast<int>(base)) : 0;
  for (std::size_t i = 0; i < line.stops.size() && i < line.symbols.size(); ++i) {
    IWinReel* r = reel(line.stops[i].reel);
    if (!r) continue;
    const int symbol = line.symbols[i];
    const int stop = line.stops[i].stop;
    if (symbol == s || s == ANIMATE_ALL_SYMBOLS)
      r->animateSymbol(stop, symbol, t, maskFlag(symbol));
    else if (s == ANIMATE_AS_WIN_SYMBOL)
      r->animateSymbol(stop, static_cast<int>(line.winSymbol), t, true);
    else if (hasSymbol(base) && symbol == base)
      r->animateSymbol(stop, s, tb, maskFlag(s));
  }
  return std::max(t, tb);
}

int WinDisplays::animateLineWins(const std::vector<WinLine>& winLines, int) {
  int longest = 0;
  for (const auto& line : winLines) longest = std::max(longest, animateLineSymbols(cellsOf(line), ANIMATE_ALL_SYMBOLS));
  return longest;
}

// Goes through every screen row for each bonus symbol and then for the collect symbol. Each one
// shown starts its sound even if the row holds no such cell, and since a new sound stops the one
// before, the last started is the one left playing.
int WinDisplays::animateScatterWins(const ScattersInfo& scatters) {
  int longest = 0;
  auto show = [&](const ScreenLine& line, OptionalSymbol symbol, OptionalSymbol base) {
    if (!hasSymbol(symbol)) return;
    playSymbolSound(static_cast<int>(symbol));
    longest = std::max(longest, animateLineSymbols(cellsOf(line), static_cast<int>(symbol), base));
  };
  auto entry = [](const std::vector<OptionalSymbol>& list, std::size_t id) {
    return id < list.size() ? list[id] : NO_SYMBOL;
  };
  for (const auto& line : scatters.screenLines) {
    for (std::size_t id = 0; id < scatters.bonusSymbolWins.size(); ++id) {
      const double win = scatters.bonusSymbolWins[id];
      const OptionalSymbol replacement = entry(scatters.animateBonusSym, id);
      // A win of 0 or no value is passed over unless a replacement symbol is given; a replacement
      // is animated even without a win.
      if (!(hasSymbol(win) && win != 0) && !hasSymbol(replacement)) continue;
      if (hasSymbol(replacement))
        show(line, replacement, entry(scatters.bonusSymbols, id));
      else
        show(line, entry(scatters.bonusSymbols, id), NO_SYMBOL);
    }
    if (scatters.collectables != 0 && hasSymbol(scatters.collectSymbol)) show(line, scatters.collectSymbol, NO_SYMBOL);
  }
  return longest;
}

int WinDisplays::animateWildWinSymbols(const std::vector<WinLine>& winLines) {
  std::vector<bool> seen(WILD_SEEN_FLAGS, false);
  int t = 0;
  for (const auto& line : winLines) {
    // A negative run must become 0 before the cast, or it would turn into a huge count.
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(line.run, 0)) && i < line.stops.size(); ++i) {
      IWinReel* r = reel(line.stops[i].reel);
      if (!r || i >= line.winLineWilds.size() || !hasSymbol(line.winLineWilds[i])) continue;
      // Numbers the cell so that a wild shared by several lines is started once: with 5 reels, row
      // 2 and position 1 give 11. Keys past the flag list are not remembered, so such cells may be
      // started again.
      const std::size_t key = static_cast<std::size_t>(numReels() * line.stops[i].row) + i;
      if (key < seen.size() && seen[key]) continue;
      const int wild = static_cast<int>(line.winLineWilds[i]);
      playSymbolSound(wild);
      // The time only grows, and each wild gets the value reached so far: wilds of 600, 900 and
      // 600 ms play for 600, 900 and 900.
      t = std::max(t, lineTime(cellsOf(line), wild));
      r->animateSymbol(line.stops[i].stop, wild, t, maskFlag(wild));
      if (key < seen.size()) seen[key] = true;
    }
  }
  return t;
}

void WinDisplays::stopWinAnimation(bool allDone) {
  for (const auto& r : _reels)
    if (r) r->stopShowingWin(allDone);
}

void WinDisplays::hideNormalSymbols() {
  for (const auto& r : _reels)
    if (r) r->maskSymbol();
}

// Answers whether the reels are now dimmed, which is false without dimmers even when dimming was
// asked for.
bool WinDisplays::dimReels(bool on) {
  if (!_reelDimmersExist) return false;
  for (const auto& r : _reels)
    if (r) r->dimReel(on);
  return on;
}

// ---- pay lines -------------------------------------------------------------------------------

namespace {
std::vector<int> numbersOf(const std::vector<WinLine>& winLines) {
  std::vector<int> numbers;
  for (const auto& line : winLines) numbers.push_back(line.number);
  return numbers;
}
}  // namespace

void WinDisplays::flashWinLines(const std::vector<WinLine>& winLines) { _winLines->flashLines(numbersOf(winLines)); }
void WinDisplays::showWinLine(const WinLine& winLine) { _winLines->showSingleLine(winLine.number); }
void WinDisplays::showWinLines(const std::vector<WinLine>& winLines) { _winLines->showLinesSet(numbersOf(winLines)); }

void WinDisplays::hideLinesAndResetTabs() {
  _winLines->hideAllLines();
  _winLines->resetTabs();
}

void WinDisplays::doPostWinDisplay(const std::vector<WinLine>& winLines, const ScattersInfo*) {
  // SHOW_LINES_AT_END matches neither branch, so the pay-line layer stays as the last step left
  // it. Flashing with no winning lines falls back to hiding.
  if (_endMode == FLASH_LINES_AT_END) {
    if (!winLines.empty())
      flashWinLines(winLines);
    else
      hideLinesAndResetTabs();
  } else if (_endMode == HIDE_LINES_AT_END) {
    hideLinesAndResetTabs();
  }
}

// ---- sounds ----------------------------------------------------------------------------------

void WinDisplays::playSound(const std::shared_ptr<Sound>& sound) {
  // Stopping comes before the null test, so passing no sound is a way to silence the current one;
  // playSymbolSound relies on this for symbols without a sound.
  stopSound();
  if (!sound) return;
  _playingSound = MSoundControl::set_sound(sound, SOUND_LEVEL);
  _playingSound->play();
}

void WinDisplays::playSymbolSound(int symbol) {
  playSound(_symbolInfo->hasSound(symbol) ? _symbolInfo->getSound(symbol) : nullptr);
}

void WinDisplays::playWinSound() { playSound(_winSnd); }

void WinDisplays::playExternalSound(const std::shared_ptr<Sound>& newSound) { playSound(newSound); }

void WinDisplays::stopSound() {
  if (_playingSound) _playingSound->stop();
  _playingSound = nullptr;
}

// ---- events ----------------------------------------------------------------------------------

void WinDisplays::winFinished() { dispatchEvent(Event(WIN_DISPLAY_FINISHED)); }
void WinDisplays::winsDisplayed() { dispatchEvent(Event(WINS_DISPLAYED)); }
void WinDisplays::enableSkip() { dispatchEvent(Event(ENABLE_SKIP)); }
void WinDisplays::disableSkip() { dispatchEvent(Event(DISABLE_SKIP)); }
void WinDisplays::moveLineZ(const std::string& position) { dispatchEvent(MoveLineEvent(position)); }
void WinDisplays::moveReelOverlayZ(const std::string& position) { dispatchEvent(MoveReelOverlayEvent(position)); }

}  // namespace vt
