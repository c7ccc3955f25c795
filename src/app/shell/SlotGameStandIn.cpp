/*
 * Builds a screen of one backdrop with a text field over it, whose text is rebuilt from the maths
 * object at construction and by each later call of updateDisplay.
 */
#include "app/shell/SlotGameStandIn.h"

#include "app/money/MoneyFormatting.h"
#include "assets/IAssetAccess.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace vt {

// The maths pointer is handed on to the base before the body runs, so the body reads it back
// through this->maths(); the plain name would find the parameter.
SlotGameStandIn::SlotGameStandIn(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Money)
    : GameBase(std::move(maths)), _status(std::make_shared<TextField>()) {
  const double width = GameSize.x, height = GameSize.y;
  // The backdrop of the player's level, as the slot screen shows it.
  const std::string backdropName = "GameLevelBackgrounds" + std::to_string(this->maths()->gameLevel());
  // With no asset source, or no bitmap for this level, a drawn rectangle of the full game size
  // takes its place.
  if (assets && assets->containsBitmap("Common", backdropName)) {
    addChild(assets->getBitmap("Common", backdropName));
  } else {
    auto backdrop = std::make_shared<Shape>();
    backdrop->graphics().beginFill(0x0B3D2E);
    backdrop->graphics().drawRect(0, 0, width, height);
    backdrop->graphics().endFill();
    addChild(backdrop);
  }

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
  _status->setY(height / 2 + 40);
  addChild(_status);
  updateDisplay();
}

void SlotGameStandIn::returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) {
  GameBase::returnToGame(finalWin, resultTable, std::move(maths));
  // After the base call, so that the text shows what maths() answers once the round is handed
  // back.
  updateDisplay();
}

void SlotGameStandIn::updateDisplay() {
  _status->setText("VANTRELLO\nBALANCE " + MoneyFormatting::format(maths()->balance()) + "\nLEVEL " +
                   std::to_string(maths()->gameLevel()));
}

}  // namespace vt
