#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "slots/LineTabs.h"
#include "slots/wins/IWinLines.h"

namespace vt {

class IAssetAccess;
class PayTable;

// The pay-line layer over the reels: one picture per pay line, all hidden at rest, and optionally
// numbered tabs beside the reels. It shows the played lines for a while after the bet changes,
// previews the last selected line when the line count changes, shows all or one winning line
// while wins are presented, and can blink a set of lines. Every request first hides every line
// and cancels every timer, so the newest request wins and no late tick undoes it. Line numbers are
// 0-based; counts are numbers of lines.
//
// Built with the public constructor, the layer is the template machine's: pictures of group
// "slot" that each carry their line at its place (all at the origin), tabs, and a preview that
// ends with nothing shown. A machine's own layer passes its Style to the protected constructor.
class Lines : public Container, public IWinLines {
 public:
  static constexpr Millis LINE_SET_TIME_MS = 2000;
  static constexpr Millis SINGLE_LINE_TIME_MS = 750;
  static constexpr Millis FLASH_PERIOD_MS = 250;
  static constexpr int FLASH_TICKS = 40;

  // Where a line's picture sits (its top-left corner).
  struct Position {
    double x, y;
  };
  // What differs between the machines' layers.
  struct Style {
    std::string group;
    // Per line, in line order; a line beyond the list stands at the origin.
    std::vector<Position> linePositions;
    bool withTabs = false;
    // When the 750-ms preview ends: true shows lines 1..n for 2000 ms; false resets the tabs and
    // hides every line.
    bool previewEndsInLineSet = false;
  };

  Lines(IAssetAccess& assets, const PayTable& payTable);
  ~Lines() override;

  // Lines 1..n for 2000 ms.
  void showLines(int numLinesSelected);
  // Line n (1-based) alone for 750 ms, then what the style says.
  void showUsersLines(int numLineSelected);
  // Only that line, until the next request.
  void showSingleLine(int lineNum) override;
  // Exactly the listed lines, until the next request.
  void showLinesSet(const std::vector<int>& lines) override;
  // Blinks the listed lines for 10 s.
  void flashLines(const std::vector<int>& lines) override;
  void hideAllLines() override;
  // Every tab dim, then the tabs of lines 1..the selected count bright.
  void resetTabs() override;
  // The line's tab (or both of them) visible, bright or dim.
  void showTab(int lineNum, bool visState);

  int numLineSelected() const { return _NumOfLineSelected; }
  const std::vector<BitmapPtr>& linePictures() const { return _lines; }
  const LineTabs& tabs() const { return _tabs; }

  void dispose();

  // The shared conversion between screen rows and horizontal pay lines. The first pay lines of
  // every pay table are its horizontal lines: on three rows the middle, top and bottom row; on
  // four rows rows 1, 2, 0 and 3. With screenLineToWinLine, `line` is a screen row (0 = top) and
  // the answer its horizontal line's index; otherwise the reverse. An index outside the table
  // gives 0.
  static int lineMap(int line, int numRows, bool screenLineToWinLine = true);

 protected:
  Lines(IAssetAccess& assets, const PayTable& payTable, Style style);

 private:
  static Style templateStyle();
  bool valid(int line) const { return line >= 0 && line < static_cast<int>(_lines.size()); }
  void showLine(int line);
  void flipLine(int line);
  void endPreview();

  static const int ROW_TO_LINE_4[4];
  static const int LINE_TO_ROW_4[4];
  static const int ROW_TO_LINE_3[3];
  static const int LINE_TO_ROW_3[3];

  Style _style;
  int _MaxLines;
  int _NumOfLineSelected;
  std::vector<BitmapPtr> _lines;
  LineTabs _tabs;
  std::unique_ptr<Timer> _lineSetTime;
  std::unique_ptr<Timer> _singleLineTimer;
  std::shared_ptr<Timer> _flashTime;
  bool _disposed = false;
};

}  // namespace vt
