#include "widgets/M2TextField.h"

#include "app/log/Loging.h"

namespace vt {

M2TextField::M2TextField(bool /*suppressZarv*/) { addChild(_field); }

void M2TextField::setText(const std::optional<MString>& text) {
  if (!text) {
    setPlainText("");
    return;
  }
  if (text->type() != MString::STRING && text->type() != MString::PHRASE) Loging::fail(INVALID_TEXT_ERROR);
  setPlainText(text->toString());
}

MString M2TextField::text() const { return MString(_field->text()); }

int M2TextField::length() const {
  int units = 0;
  for (unsigned char c : _field->text()) {
    if ((c & 0xC0) != 0x80) ++units;  // a character starts here
    if ((c & 0xF8) == 0xF0) ++units;  // beyond the 16-bit range: a surrogate pair
  }
  return units;
}

}  // namespace vt
