#include "slots/Lines.h"

#include <span>

#include "app/log/Loging.h"
#include "assets/IAssetAccess.h"
#include "platform/core/Scheduler.h"
#include "slots/PayTable.h"

namespace vt {

Lines::Style Lines::templateStyle() {
  Style style;
  style.group = "slot";
  style.withTabs = true;
  style.previewEndsInLineSet = false;
  return style;
}

Lines::Lines(IAssetAccess& assets, const PayTable& payTable) : Lines(assets, payTable, templateStyle()) {}

Lines::Lines(IAssetAccess& assets, const PayTable& payTable, Style style)
    : _style(std::move(style)),
      _MaxLines(payTable.MaxLines()),
      _NumOfLineSelected(_MaxLines),
      _lineSetTime(std::make_unique<Timer>(LINE_SET_TIME_MS)),
      _singleLineTimer(std::make_unique<Timer>(SINGLE_LINE_TIME_MS)) {
  setMouseEnabled(false);
  setMouseChildren(false);
  for (int i = 0; i < _MaxLines; ++i) {
    const std::string name = "Line" + std::to_string(i + 1);
    BitmapPtr source = assets.getBitmap(_style.group, name);
    if (!source) Loging::fail("Asked about unknown asset " + _style.group + ":" + name);
    auto line = std::make_shared<Bitmap>(source->bitmapData());
    const std::size_t row = static_cast<std::size_t>(i);
    if (row < _style.linePositions.size()) {
      line->setX(_style.linePositions[row].x);
      line->setY(_style.linePositions[row].y);
    }
    line->setVisible(false);
    _lines.push_back(line);
    addChild(line);
  }
  // The tabs' geometry is that of a three-row reel area of 676 x 400 px, whatever the pay table.
  if (_style.withTabs) _tabs.build(assets, _style.group, _MaxLines, *this);
  _lineSetTime->addEventListener(Timer::TIMER, [this](Event&) { hideAllLines(); }, {this, "lineSet"});
  _singleLineTimer->addEventListener(Timer::TIMER, [this](Event&) { endPreview(); }, {this, "singleLine"});
}

Lines::~Lines() = default;

void Lines::hideAllLines() {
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

void Lines::showLine(int line) {
  if (valid(line)) _lines[static_cast<std::size_t>(line)]->setVisible(true);
}

void Lines::flipLine(int line) {
  if (!valid(line)) return;
  auto& picture = _lines[static_cast<std::size_t>(line)];
  picture->setVisible(!picture->visible());
  _tabs.follow(line, picture->visible());
}

void Lines::resetTabs() {
  if (!_disposed) _tabs.reset(_NumOfLineSelected);
}

void Lines::showTab(int lineNum, bool visState) {
  if (!_disposed) _tabs.show(lineNum, visState);
}

void Lines::showLines(int numLinesSelected) {
  if (_disposed) return;
  _NumOfLineSelected = numLinesSelected;
  hideAllLines();
  for (int i = 0; i < numLinesSelected && valid(i); ++i) showLine(i);
  resetTabs();
  _lineSetTime->start();
}

void Lines::showUsersLines(int numLineSelected) {
  if (_disposed) return;
  showSingleLine(numLineSelected - 1);
  _NumOfLineSelected = numLineSelected;
  _singleLineTimer->start();
}

void Lines::endPreview() {
  if (_style.previewEndsInLineSet) {
    showLines(_NumOfLineSelected);
    return;
  }
  resetTabs();
  hideAllLines();
}

void Lines::showSingleLine(int lineNum) { showLinesSet({lineNum}); }

void Lines::showLinesSet(const std::vector<int>& lines) {
  if (_disposed) return;
  hideAllLines();
  _tabs.dimAll();
  for (int line : lines) {
    showLine(line);
    showTab(line, true);
  }
}

void Lines::flashLines(const std::vector<int>& lines) {
  if (_disposed) return;
  hideAllLines();
  _tabs.dimAll();
  _flashTime = std::make_shared<Timer>(FLASH_PERIOD_MS, FLASH_TICKS);
  _flashTime->addEventListener(
      Timer::TIMER,
      [this, lines](Event&) {
        for (int line : lines) flipLine(line);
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

void Lines::dispose() {
  if (_disposed) return;
  hideAllLines();
  _disposed = true;
  for (Timer* timer : {_lineSetTime.get(), _singleLineTimer.get()}) timer->removeAllEventListeners();
  // The pictures stay children of the layer; only the layer forgets them.
  _lines.clear();
  _tabs.clear();
}

int Lines::lineMap(int line, int numRows, bool screenLineToWinLine) {
  const std::span<const int> table = numRows == 4 ? std::span<const int>(screenLineToWinLine ? ROW_TO_LINE_4 : LINE_TO_ROW_4)
                                                  : std::span<const int>(screenLineToWinLine ? ROW_TO_LINE_3 : LINE_TO_ROW_3);
  return line >= 0 && static_cast<std::size_t>(line) < table.size() ? table[static_cast<std::size_t>(line)] : 0;
}

}  // namespace vt
