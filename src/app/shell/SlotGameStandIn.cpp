#include "app/shell/SlotGameStandIn.h"

#include "app/money/MoneyFormatting.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace vt {

SlotGameStandIn::SlotGameStandIn(std::shared_ptr<IAssetAccess>, std::shared_ptr<GameMaths> maths, Money)
    : GameBase(std::move(maths)), _status(std::make_shared<TextField>()) {
  const double width = GameSize.x, height = GameSize.y;
  auto backdrop = std::make_shared<Shape>();
  backdrop->graphics().beginGradientFill(GradientType::Linear, {0x0B3D2E, 0x062218}, {1, 1}, {0, 255},
                                         Graphics::gradientBox(width, height, 1.5708));
  backdrop->graphics().drawRect(0, 0, width, height);
  backdrop->graphics().endFill();
  addChild(backdrop);

  TextFormat format;
  format.font = "Arial Bold";
  format.size = 30;
  format.color = 0xFFFFFF;
  format.align = TextAlign::Center;
  _status->setDefaultTextFormat(format);
  _status->setMultiline(true);
  _status->setSelectable(false);
  _status->setWidth(width);
  _status->setHeight(160);
  _status->setY(height / 2 - 80);
  addChild(_status);
  updateDisplay();
}

void SlotGameStandIn::returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) {
  GameBase::returnToGame(finalWin, resultTable, std::move(maths));
  updateDisplay();
}

void SlotGameStandIn::updateDisplay() {
  _status->setText("VANTRELLO\nBALANCE " + MoneyFormatting::format(maths()->balance()) + "\nLEVEL " +
                   std::to_string(maths()->gameLevel()));
}

}  // namespace vt
