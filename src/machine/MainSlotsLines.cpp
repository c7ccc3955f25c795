#include "machine/MainSlotsLines.h"

#include <string>

#include "app/log/Loging.h"
#include "assets/IAssetAccess.h"
#include "slots/PayTable.h"

namespace vt {

namespace {
const std::string GROUP = "MainSlots";
}  // namespace

MainSlotsLines::MainSlotsLines(IAssetAccess& assets, const PayTable& payTable)
    : _MaxLines(payTable.MaxLines()),
      _NumOfLineSelected(_MaxLines),
      _lineSetTime(std::make_unique<Timer>(LINE_SET_TIME_MS)),
      _singleLineTimer(std::make_unique<Timer>(SINGLE_LINE_TIME_MS)) {
  setMouseEnabled(false);
  setMouseChildren(false);
  const auto& positions = LinePositions();
  for (int i = 0; i < _MaxLines; ++i) {
    const std::string name = "Line" + std::to_string(i + 1);
    BitmapPtr source = assets.getBitmap(GROUP, name);
    if (!source) Loging::fail("Asked about unknown asset " + GROUP + ":" + name);
    auto line = std::make_shared<Bitmap>(source->bitmapData());
    const std::size_t row = static_cast<std::size_t>(i);
    if (row < positions.size()) {
      line->setX(positions[row].x);
      line->setY(positions[row].y);
    }
    line->setVisible(false);
    _lines.push_back(line);
    addChild(line);
  }
  _lineSetTime->addEventListener(Timer::TIMER, [this](Event&) { hideAllLines(); }, {this, "lineSet"});
  _singleLineTimer->addEventListener(Timer::TIMER, [this](Event&) { showLines(_NumOfLineSelected); },
                                     {this, "singleLine"});
}

MainSlotsLines::~MainSlotsLines() = default;

void MainSlotsLines::hideAllLines() {
  if (_disposed) return;
  _lineSetTime->reset();
  _singleLineTimer->reset();
  if (_flashTime) {
    _flashTime->stop();
    _flashTime->removeAllEventListeners();
    // Freed at the end of the tick: this may run inside the blink timer's own tick.
    Scheduler::current().keepAlive(std::move(_flashTime));
    _flashTime = nullptr;
  }
  for (const auto& line : _lines) line->setVisible(false);
}

void MainSlotsLines::showLine(int index) {
  if (index >= 0 && index < static_cast<int>(_lines.size())) _lines[static_cast<std::size_t>(index)]->setVisible(true);
}

void MainSlotsLines::showLines(int numLinesSelected) {
  if (_disposed) return;
  _NumOfLineSelected = numLinesSelected;
  hideAllLines();
  for (int i = 0; i < numLinesSelected && i < static_cast<int>(_lines.size()); ++i) showLine(i);
  resetTabs();
  _lineSetTime->start();
}

void MainSlotsLines::showUsersLines(int numLineSelected) {
  if (_disposed) return;
  showSingleLine(numLineSelected - 1);
  _NumOfLineSelected = numLineSelected;
  _singleLineTimer->start();
}

void MainSlotsLines::showSingleLine(int lineNum) {
  if (_disposed) return;
  hideAllLines();
  resetTabs();
  showLine(lineNum);
  showTab(lineNum, true);
}

void MainSlotsLines::showLinesSet(const std::vector<int>& lines) {
  if (_disposed) return;
  hideAllLines();
  resetTabs();
  for (int line : lines) showLine(line);
}

void MainSlotsLines::flashLines(const std::vector<int>& lines) {
  if (_disposed) return;
  hideAllLines();
  _flashTime = std::make_shared<Timer>(FLASH_PERIOD_MS, FLASH_TICKS);
  _flashTime->addEventListener(
      Timer::TIMER,
      [this, lines](Event&) {
        for (int line : lines)
          if (line >= 0 && line < static_cast<int>(_lines.size())) {
            auto& picture = _lines[static_cast<std::size_t>(line)];
            picture->setVisible(!picture->visible());
          }
      },
      {this, "flash"});
  _flashTime->addEventListener(
      Timer::TIMER_COMPLETE,
      [this](Event&) {
        resetTabs();
        hideAllLines();
      },
      {this, "flashEnd"});
  _flashTime->start();
}

void MainSlotsLines::dispose() {
  if (_disposed) return;
  hideAllLines();
  _disposed = true;
  for (Timer* timer : {_lineSetTime.get(), _singleLineTimer.get()}) timer->removeAllEventListeners();
  // The pictures stay children of the layer; only the layer forgets them.
  _lines.clear();
}

}  // namespace vt
