#include "shell/DebugModeIndicator.h"

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace vt {

DebugModeIndicator::DebugModeIndicator(std::string message, GameSettings::Rect topBarSize)
    : _message(std::move(message)), _topBar(topBarSize), _label(std::make_shared<TextField>()),
      _box(std::make_shared<Shape>()) {
  TextFormat format;
  format.font = "Arial";
  format.size = FONT_SIZE;
  format.color = 0xFFFFFF;
  _label->setDefaultTextFormat(format);
  _label->setAutoSize(AutoSize::Left);
  _label->setSelectable(false);
  addChild(_box);
  addChild(_label);
  layout();
}

void DebugModeIndicator::setMessage(std::string message) {
  _message = std::move(message);
  layout();
}

void DebugModeIndicator::layout() {
  if (!_label) return;
  _label->setText(_message);
  const double textWidth = _label->textWidth(), textHeight = _label->textHeight();
  _label->setX(GameSettings::GameSize.x - textWidth - RIGHT_MARGIN);
  _label->setY(GameSettings::GameSize.y - textHeight - BOTTOM_MARGIN - _topBar.height);
  auto& g = _box->graphics();
  g.clear();
  g.beginFill(0x000000, 0.4);
  g.drawRoundRect(_label->x() - 2, _label->y(), textWidth + 8, textHeight + 2, CORNER);
  g.endFill();
}

void DebugModeIndicator::dispose() {
  removeChildren();
  _label.reset();
  _box.reset();
}

}  // namespace vt
