#include "shell/FatalErrorPanel.h"

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace vt {

FatalErrorPanel::FatalErrorPanel(const std::string& message, double width, double height)
    : _message(message), _ground(std::make_shared<Shape>()), _field(std::make_shared<TextField>()) {
  _ground->graphics().beginFill(GROUND_COLOR);
  _ground->graphics().drawRect(0, 0, width, height);
  _ground->graphics().endFill();
  addChild(_ground);

  TextFormat format;
  format.size = FONT_SIZE;
  format.color = TEXT_COLOR;
  _field->setDefaultTextFormat(format);
  _field->setMultiline(true);
  // A long message (a file's path, say) wraps at the panel's edge rather than running past it.
  _field->setWordWrap(true);
  _field->setSelectable(false);
  _field->setWidth(width);
  _field->setHeight(height);
  // A blank paragraph and a line break stand above the message.
  _field->setText(" \n\n" + message);
  addChild(_field);
}

}  // namespace vt
