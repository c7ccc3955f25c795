/*
 * Runs a win presentation as a small state machine driven by one timer: each tick calls onStep,
 * which picks the next step from _currentState. The usual path is startWinDisplay, allLinesPhase,
 * lineStep once per line, scatterStep, exitStep and finish, and phases with nothing to show are
 * passed over within the same call. Steps dispatch events whose listeners may start or skip a
 * presentation, so the state is set before an event goes out and may have changed when the
 * dispatch returns.
 */
#include "slots/wins/WinSequence.h"

#include <algorithm>
#include <cmath>

#include "slots/wins/WinDisplayEvents.h"

namespace vt {

// The listener captures this and is registered under this as owner, which is how dispose can
// remove it.
std::unique_ptr<Timer> WinSequence::makeStepTimer() {
  auto timer = std::make_unique<Timer>(ALL_LINE_DISPLAY);
  timer->addEventListener(Timer::TIMER, [this](Event&) { onStep(); }, {this, "step"});
  return timer;
}

WinSequence::~WinSequence() = default;

void WinSequence::restartStepTimer(double delay) {
  _stepTimer->stop();
  _stepTimer->setDelay(static_cast<Millis>(std::max(delay, 0.0)));
  _stepTimer->start();
}

void WinSequence::startWinDisplay(const std::vector<WinLine>& winLines, double postWinDelayTime, Money,
                                  const ScattersInfo* scatters) {
  // Must run before the new lines and scatters are stored, because the end mode is applied to
  // those of the presentation being ended.
  endRoutine();
  _postWinDelayTime = postWinDelayTime;
  _winLines = winLines;
  // Only the kept copy is sorted, and lines of equal win stay in the caller's order: wins 50, 10,
  // 10 play as 10, 10, 50.
  if (linesByValue())
    std::stable_sort(_winLines.begin(), _winLines.end(),
                     [](const WinLine& a, const WinLine& b) { return sortOnWinValue(a, b) < 0; });
  _scatters = scatters ? std::optional<ScattersInfo>(*scatters) : std::nullopt;
  _currentLine = NO_WIN_LINE;
  // When the hook answers true, nothing is scheduled here; the subclass has to call allLinesPhase
  // itself later.
  if (!beforeAllLines()) allLinesPhase();
}

void WinSequence::onStep() {
  switch (_currentState) {
    case ALL_LINES:
    case SINGLE_LINE_WINS: lineStep(); break;
    case SCATTER_WINS: exitStep(); break;
    case EXIT_WIN_DISPLAY: finish(); break;
    case FINAL_WIN_DISPLAY: stop(); break;
    case NO_DISPLAY: endRoutine(); break;
    default: otherStep(_currentState); break;
  }
}

void WinSequence::allLinesPhase() {
  if (_winLines.empty()) {
    scatterStep();
    return;
  }
  enableSkip();
  restartStepTimer(ALL_LINE_DISPLAY);
  if (defaultLowLines()) moveLineZ(LayerPosition::TOP);
  _currentState = ALL_LINES;
  showWinLines(_winLines);
  playWinSound();
}

void WinSequence::dimOnce() {
  // The flag keeps the answer of dimReels, so a dim that answered false is tried again at the next
  // step.
  if (!_reelsDimmed && mayDim()) _reelsDimmed = dimReels(true);
}

void WinSequence::lineStep() {
  _currentState = SINGLE_LINE_WINS;
  dimOnce();
  // The index starts at -1. With two lines, successive calls reach 0 and 1, then 2, which resets
  // it and moves on to the scatters.
  ++_currentLine;
  if (_currentLine >= static_cast<int>(_winLines.size())) {
    _currentLine = NO_WIN_LINE;
    scatterStep();
    return;
  }
  const WinLine line = _winLines[static_cast<std::size_t>(_currentLine)];
  if (defaultLowLines()) moveLineZ(LayerPosition::BOTTOM);
  stopWinAnimation();
  const int t = animateLineSymbols(cellsOf(line), ANIMATE_AS_WIN_SYMBOL);
  hideNormalSymbols();
  if (defaultAnimOverReelOverlayZero()) moveReelOverlayZ(LayerPosition::BOTTOM);
  showLineAlone(line);
  playSymbolSound(line.winSymbol);
  // A listener may move the presentation on (a new start, a skip): the wait belongs to this line
  // only while the presentation still stands on it.
  const int lineIndex = _currentLine;
  dispatchEvent(PartWinDisplayedEvent(line.win, line.number, t));
  if (_currentState == SINGLE_LINE_WINS && _currentLine == lineIndex) restartStepTimer(t);
}

void WinSequence::scatterStep() {
  const ScattersInfo* scatters = shownScatters();
  // A scatter record without a win is still shown when it is set for animation.
  if (!scatters || (scatters->totalScatterWin == 0 && !scatters->setForAnimate)) {
    stopWinAnimation();
    exitStep();
    return;
  }
  dimOnce();
  disableSkip();
  hideLinesAndResetTabs();
  stopWinAnimation();
  _currentState = SCATTER_WINS;
  const int t = animateScatterWins(*scatters);
  hideNormalSymbols();
  if (defaultAnimOverReelOverlayZero()) moveReelOverlayZ(LayerPosition::BOTTOM);
  // Started before the event, so a listener that begins another presentation sets its own delay
  // last.
  restartStepTimer(t);
  dispatchEvent(PartWinDisplayedEvent(Money(scatters->totalScatterWin), std::nan(""), t));
}

void WinSequence::exitStep() {
  dimReels(false);
  _reelsDimmed = false;
  _currentState = EXIT_WIN_DISPLAY;
  winsDisplayed();
  if (_currentState != EXIT_WIN_DISPLAY) return;  // a listener moved the presentation on
  if (_postWinDelayTime == 0)
    finish();
  else
    restartStepTimer(_postWinDelayTime);
}

void WinSequence::finish() {
  // The teardown comes first, so a presentation started during winFinished is not ended by it.
  stop();
  winFinished();
}

void WinSequence::stop() {
  moveLineZ(LayerPosition::DEFAULT);
  endRoutine();
}

void WinSequence::endRoutine() {
  _stepTimer->stop();
  stopSound();
  if (defaultAnimOverReelOverlayZero()) moveReelOverlayZ(LayerPosition::DEFAULT);
  stopWinAnimation(true);
  static const std::vector<WinLine> noLines;
  doPostWinDisplay(endModeUsesLines() ? _winLines : noLines, shownScatters());
  _currentState = NO_DISPLAY;
}

void WinSequence::startFinalWinDisplay(const std::vector<WinLine>& winLines, const ScattersInfo* scatters) {
  _winLines = winLines;
  _scatters = scatters ? std::optional<ScattersInfo>(*scatters) : std::nullopt;
  dimReels(false);
  _reelsDimmed = false;
  if (_winLines.empty()) {
    stop();
    return;
  }
  restartStepTimer(ALL_LINE_DISPLAY);
  _currentState = FINAL_WIN_DISPLAY;
  if (defaultLowLines()) moveLineZ(LayerPosition::BOTTOM);
  showWinLines(_winLines);
}

void WinSequence::skipWinDisplay() {
  // A skip during the scatter part or with no display running does nothing, unless skipsToScatters
  // claims that state.
  if (_currentState == ALL_LINES || _currentState == SINGLE_LINE_WINS || skipsToScatters(_currentState)) {
    _currentLine = NO_WIN_LINE;
    scatterStep();
  } else if (_currentState == FINAL_WIN_DISPLAY || _currentState == EXIT_WIN_DISPLAY) {
    finish();
  }
}

void WinSequence::dispose() {
  WinDisplays::dispose();
  _currentState = NO_DISPLAY;
  _stepTimer->stop();
  _stepTimer->removeListenersOf(this);
}

}  // namespace vt
