#include "shell/AboutBox.h"

#include "app/game/GameSettings.h"
#include "app/util/Utility.h"
#include "assets/IAssetAccess.h"
#include "platform/display/Bitmap.h"
#include "widgets/M2TextField.h"
#include "widgets/TextBackgroundBox.h"

namespace vt {

AboutBox::AboutBox(const std::shared_ptr<IAssetAccess>& assets, const std::string& gameName)
    : _text(std::make_shared<M2TextField>()) {
  auto picture = assets->getBitmap(gameName, PICTURE);
  addChild(picture);

  TextFormat format;
  format.font = "Arial";
  format.size = Utility::calculateNewSize(11, true);
  format.color = TEXT_COLOR;
  _text->setDefaultTextFormat(format);
  _text->field().setAutoSize(AutoSize::Left);
  _text->field().setSelectable(false);
  _text->setPlainText(GameSettings::VersionNumber);  // shown as it is, untranslated
  _text->setX(TEXT_X);
  _text->setY(picture->height() - TEXT_ABOVE_BOTTOM);
  addChild(makeTextBackgroundBox(_text->x(), _text->y(), _text->textWidth(), _text->textHeight(), 3, 10, 3, 10, 20));
  addChild(_text);
}

}  // namespace vt
