#pragma once
#include <memory>
#include <vector>

#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "slots/wins/IWinLines.h"

namespace vt {

class IAssetAccess;
class PayTable;

// This machine's pay-line layer over the reels: one picture per pay line, all hidden at rest. It
// shows the played lines for a while after the bet changes, previews the last selected line when
// the line count changes, shows all or one winning line while wins are presented, and can blink a
// set of lines. Every request first hides everything and cancels every timer, so the newest
// request wins and no late tick undoes it. Line numbers are 0-based; counts are numbers of lines.
class MainSlotsLines : public Container, public IWinLines {
 public:
  static constexpr Millis LINE_SET_TIME_MS = 2000;
  static constexpr Millis SINGLE_LINE_TIME_MS = 750;
  static constexpr Millis FLASH_PERIOD_MS = 250;
  static constexpr int FLASH_TICKS = 40;

  // Where each line's picture sits (its top-left corner), in line order.
  struct Position {
    double x, y;
  };
  static const std::vector<Position>& LinePositions();

  MainSlotsLines(IAssetAccess& assets, const PayTable& payTable);
  ~MainSlotsLines() override;

  // Lines 1..n for 2000 ms.
  void showLines(int numLinesSelected);
  // Line n (1-based) alone for 750 ms, then lines 1..n for 2000 ms.
  void showUsersLines(int numLineSelected);
  // Only that line, until the next request.
  void showSingleLine(int lineNum) override;
  // Exactly the listed lines, until the next request.
  void showLinesSet(const std::vector<int>& lines) override;
  // Blinks the listed lines for 10 s.
  void flashLines(const std::vector<int>& lines) override;
  void hideAllLines() override;
  // This machine's layer has no tabs: these change nothing.
  void resetTabs() override {}
  void showTab(int /*lineNum*/, bool /*visState*/) {}

  int numLineSelected() const { return _NumOfLineSelected; }
  const std::vector<BitmapPtr>& linePictures() const { return _lines; }

  void dispose();

 private:
  void showLine(int index);

  int _MaxLines;
  int _NumOfLineSelected;
  std::vector<BitmapPtr> _lines;
  std::unique_ptr<Timer> _lineSetTime;
  std::unique_ptr<Timer> _singleLineTimer;
  std::shared_ptr<Timer> _flashTime;
  bool _disposed = false;
};

}  // namespace vt
