#include "core/languages/FontObject.h"

#include <cctype>

namespace vt {

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A part of a font file name: no "_" or "." (the file name is split back at them), no "/" (it
// would leave the fonts' folder) and no control character. Letters of any script are fine.
bool fileNamePart(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '_' || c == '.' || c == '/' || c < 0x20 || c == 0x7F) return false;
    // U+0080 to U+009F, the second block of control characters, in UTF-8.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return false;
  }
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
  return fileNamePart(_name) && fileNamePart(_style) && fileNamePart(_weight) && fileNamePart(_characterSet);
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
