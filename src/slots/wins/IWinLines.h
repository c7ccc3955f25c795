#pragma once
#include <vector>

namespace vt {

// What the win presentations ask of the pay-line layer. Line numbers are 0-based.
class IWinLines {
 public:
  virtual ~IWinLines() = default;

  // Exactly the listed lines, until the next request.
  virtual void showLinesSet(const std::vector<int>& lines) = 0;
  // Only that line, until the next request.
  virtual void showSingleLine(int lineNum) = 0;
  // Blinks the listed lines.
  virtual void flashLines(const std::vector<int>& lines) = 0;
  virtual void hideAllLines() = 0;
  virtual void resetTabs() = 0;
};

}  // namespace vt
