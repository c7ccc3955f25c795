#include "machine/paytable/PayTableSymbol.h"

#include "app/game/GameSettings.h"
#include "app/log/Loging.h"
#include "app/strings/MString.h"
#include "app/util/Utility.h"

namespace vt {

namespace {
constexpr int FIVE_REELS_COUNT = 5;
constexpr double TEXT_X = 120;
constexpr int SYMBOL_SIZE = 80;
constexpr double SYMBOL_X = 25;
constexpr double SYMBOL_Y = 14;
}  // namespace

const PayTableSymbol::PayTextLayout& PayTableSymbol::layoutFor(const SymbolPays& wins, int reelCount) {
  if (reelCount != FIVE_REELS_COUNT) return OTHER_REEL_COUNTS;
  return wins.multiplier(2) > 0 ? FIVE_REELS_WITH_PAIRS : FIVE_REELS;
}

PayTableSymbol::PayTableSymbol(const BitmapDataPtr& background, const BitmapPtr& symbol, const SymbolPays& wins,
                               int ReelCount, std::uint32_t TextColor, const std::string& symType)
    : _payText(std::make_shared<M2TextField>()) {
  const double W = GameSettings::GameSize.x;
  const double H = GameSettings::GameSize.y;
  addChild(std::make_shared<Bitmap>(background));

  const PayTextLayout& layout = layoutFor(wins, ReelCount);
  std::vector<std::string> values;
  for (int count : layout.counts) values.push_back(std::to_string(wins.multiplier(count)));
  values.push_back(symType);
  // The template carries figures only: its placeholders are filled, it is not translated.
  MString text(layout.textTemplate);
  text.substitute(values);
  if (ReelCount == FIVE_REELS_COUNT) Loging::log(" paytable text = " + text.toString());

  TextFormat format;
  format.font = "Arial Bold";
  format.size = Utility::calculateNewSize(layout.fontSize, true);
  format.color = TextColor;
  _payText->setDefaultTextFormat(format);
  _payText->field().setMultiline(true);
  _payText->field().setAutoSize(AutoSize::Left);
  _payText->field().setSelectable(false);
  _payText->setText(text);
  _payText->setX(TEXT_X * W / 800);
  _payText->setY(layout.top * H / 600 - layout.lift);
  addChild(_payText);

  if (symbol) {
    const double side = Utility::calculateNewSize(SYMBOL_SIZE);
    symbol->setWidth(side);
    symbol->setHeight(side);
    symbol->setX(SYMBOL_X * W / 800);
    symbol->setY(SYMBOL_Y * H / 600);
    symbol->setSmoothing(true);
    addChild(symbol);
  }
}

}  // namespace vt
