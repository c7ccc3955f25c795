#include "core/languages/FontObject.h"

#include <cctype>

namespace vt {

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool plainPart(const std::string& text) {
  for (char c : text)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-')) return false;
  return true;
}

}  // namespace

FontObject::FontObject(const XmlElement& font, std::string characterSet)
    : _name(font.attribute("name").value_or("")),
      _style(lower(font.attribute("style").value_or("normal"))),
      _weight(lower(font.attribute("weight").value_or("normal"))),
      _characterSet(std::move(characterSet)),
      _id(font.attribute("id").value_or("0")) {}

std::string FontObject::fileName() const {
  return _name + "_" + _style + "_" + _weight + "_" + _characterSet + FILE_EXTENSION;
}

FontFormat FontObject::textFormat() const { return {"_" + _name + "_", _weight == "bold", _style == "italic"}; }

bool FontObject::valid() const {
  return !_name.empty() && plainPart(_name) && plainPart(_style) && plainPart(_weight) && plainPart(_characterSet);
}

std::string FontObject::toString() const {
  return "Font :: id = " + _id + " :: name = " + _name + " :: weight =  " + _weight + " :: style = " + _style +
         " :: character set = " + _characterSet;
}

void FontObject::destroy() {
  _name.clear();
  _style.clear();
  _weight.clear();
  _characterSet.clear();
  _id.clear();
  _fontLoader.reset();
}

}  // namespace vt
