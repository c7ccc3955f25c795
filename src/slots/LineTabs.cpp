#include "slots/LineTabs.h"

#include <cmath>

#include "assets/IAssetAccess.h"
#include "widgets/M2TextField.h"

namespace vt {

namespace {
constexpr std::uint32_t SHADOW_COLOR = 0x000000;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
constexpr double SHADOW_OFFSET = 2;
// Up to this many lines a side uses the ten-row tables; beyond it the fifteen-row ones.
constexpr int SPECIAL_LINES = 20;
// Below this many lines every line has a tab on each side.
constexpr int TWO_TABS_BELOW = 10;
}  // namespace

std::span<const double> LineTabs::leftRows(int maxLines) {
  return maxLines <= SPECIAL_LINES ? std::span<const double>(START_SPECIAL) : std::span<const double>(START_30);
}

std::span<const double> LineTabs::rightRows(int maxLines) {
  return maxLines <= SPECIAL_LINES ? std::span<const double>(END_SPECIAL) : std::span<const double>(END_30);
}

void LineTabs::build(IAssetAccess& assets, const std::string& group, int maxLines, Container& layer) {
  const bool twoPerLine = maxLines < TWO_TABS_BELOW;
  const int leftCount = twoPerLine ? maxLines : (maxLines + 1) / 2;
  addSide(assets, group, true, 0, leftCount, leftRows(maxLines), layer);
  if (twoPerLine)
    addSide(assets, group, false, 0, maxLines, rightRows(maxLines), layer);
  else
    addSide(assets, group, false, leftCount, maxLines / 2, rightRows(maxLines), layer);
}

void LineTabs::addSide(IAssetAccess& assets, const std::string& group, bool left, int firstLine, int count,
                       std::span<const double> rows, Container& layer) {
  const int shown = std::min(count, static_cast<int>(rows.size()));
  for (int p = 1; p <= shown; ++p) {
    const int line = firstLine + p - 1;
    const BitmapPtr source = assets.getBitmap(group, (left ? "LineStart" : "LineEnd") + std::to_string(p));
    auto tab = std::make_shared<Bitmap>(labelled(*source->bitmapData(), std::to_string(line + 1), left));
    tab->setX(left ? LEFT_X : RIGHT_X);
    tab->setY(rows[static_cast<std::size_t>(p - 1)]);
    layer.addChild(tab);
    _tabs.push_back(tab);
    _tabLine.push_back(line);
  }
}

// The label goes into a copy of the picture's pixels: the catalogue's picture may be shared.
BitmapDataPtr LineTabs::labelled(const BitmapData& pixels, const std::string& label, bool left) {
  BitmapDataPtr copy = pixels.clone();
  M2TextField text;
  TextFormat format;
  format.font = LABEL_FONT;
  format.size = LABEL_SIZE;
  text.field().setEmbedFonts(false);
  text.field().setAutoSize(AutoSize::Left);
  const double width = copy->width();
  const double height = copy->height();
  double x = 0, y = 0;
  for (const std::uint32_t color : {SHADOW_COLOR, LABEL_COLOR}) {
    format.color = color;
    text.setDefaultTextFormat(format);
    text.setPlainText(label);
    x = left ? width / 3 - text.textWidth() / 2 : (width - text.textWidth()) / 2;
    y = std::trunc((height - text.textHeight() - 4) / 2);
    const double offset = color == SHADOW_COLOR ? SHADOW_OFFSET : 0;
    copy->draw(text, Matrix::translation(x + offset, y + offset));
  }
  return copy;
}

void LineTabs::dimAll() { reset(0); }

void LineTabs::reset(int count) {
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    _tabs[i]->setVisible(true);
    _tabs[i]->setAlpha(_tabLine[i] < count ? 1.0 : TAB_DIM_LEVEL);
  }
}

void LineTabs::show(int line, bool bright) { setTabsOf(line, true, bright); }

void LineTabs::follow(int line, bool lineVisible) { setTabsOf(line, lineVisible, lineVisible); }

void LineTabs::setTabsOf(int line, bool visible, bool bright) {
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (_tabLine[i] == line) {
      _tabs[i]->setVisible(visible);
      _tabs[i]->setAlpha(bright ? 1.0 : TAB_DIM_LEVEL);
    }
}

void LineTabs::clear() {
  _tabs.clear();
  _tabLine.clear();
}

}  // namespace vt
