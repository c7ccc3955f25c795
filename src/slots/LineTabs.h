#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace vt {

class IAssetAccess;

// The numbered tabs beside the reels of a pay-line layer: each line has one tab (or, with fewer
// than ten lines, one on each side), labelled with its number. A tab is dim (opacity 0.4) or
// bright; only a blink hides it, while its line is hidden.
class LineTabs {
 public:
  static constexpr double TAB_DIM_LEVEL = 0.4;
  static constexpr double LEFT_X = -25;
  static constexpr double RIGHT_X = 701;
  static constexpr double LABEL_SIZE = 14;
  static inline const std::string LABEL_FONT = "Arial Bold";

  // Makes the tabs of `maxLines` lines from the pictures "LineStart<p>" (left) and "LineEnd<p>"
  // (right) of `group`, and adds them to `layer` above what it holds. A missing picture is the
  // catalogue's fatal error.
  void build(IAssetAccess& assets, const std::string& group, int maxLines, Container& layer);

  void dimAll();
  // The tabs of `line` visible, bright or dim.
  void show(int line, bool bright);
  // Every tab dim, then the tabs of lines 0..count - 1 bright.
  void reset(int count);
  // The tabs of `line` follow its picture during a blink: bright with it, hidden and dim without it.
  void follow(int line, bool lineVisible);
  // Forgets every tab; the pictures stay where they were added.
  void clear();

  // Left tabs first, then the right ones.
  const std::vector<BitmapPtr>& pictures() const { return _tabs; }
  // The 0-based line of each tab, in tab order.
  const std::vector<int>& lineOfTab() const { return _tabLine; }

  // Top edges of the k-th tab of a side: up to 20 lines, and more than 20.
  static std::span<const double> leftRows(int maxLines);
  static std::span<const double> rightRows(int maxLines);

 private:
  // Tabs p = 1..count of one side, for lines firstLine..firstLine + count - 1; no more than the
  // side's table has rows.
  void addSide(IAssetAccess& assets, const std::string& group, bool left, int firstLine, int count,
               std::span<const double> rows, Container& layer);
  void setTabsOf(int line, bool visible, bool bright);
  static BitmapDataPtr labelled(const BitmapData& pixels, const std::string& label, bool left);

  static const double START_SPECIAL[10];
  static const double END_SPECIAL[10];
  static const double START_30[15];
  static const double END_30[15];

  std::vector<BitmapPtr> _tabs;
  std::vector<int> _tabLine;
};

}  // namespace vt
