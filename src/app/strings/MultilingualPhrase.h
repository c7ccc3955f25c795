#pragma once
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/NumberText.h"

namespace vt {

// A phrase of a language pack: its display text with the entry id, the layout adjustments of its
// language, its review state ("false" until reviewed) and the arguments filled into it. The
// stand-alone game loads no pack; display strings can carry a phrase all the same.
class MultilingualPhrase {
 public:
  MultilingualPhrase() = default;
  explicit MultilingualPhrase(std::string text, std::string qa = "false") : _text(std::move(text)), _qa(std::move(qa)) {}

  const std::string& text() const { return _text; }
  void setText(std::string text) { _text = std::move(text); }
  const std::string& qa() const { return _qa; }
  void setQa(std::string qa) { _qa = std::move(qa); }

  const std::optional<std::string>& id() const { return _id; }
  void setId(std::optional<std::string> id) { _id = std::move(id); }
  double adjustSize() const { return _adjustSize; }
  double adjustX() const { return _adjustX; }
  double adjustY() const { return _adjustY; }
  double adjustWidth() const { return _adjustWidth; }
  double adjustHeight() const { return _adjustHeight; }
  double adjustLineSpacing() const { return _adjustLineSpacing; }
  void setAdjustSize(double value) { _adjustSize = value; }
  void setAdjustX(double value) { _adjustX = value; }
  void setAdjustY(double value) { _adjustY = value; }
  void setAdjustWidth(double value) { _adjustWidth = value; }
  void setAdjustHeight(double value) { _adjustHeight = value; }
  void setAdjustLineSpacing(double value) { _adjustLineSpacing = value; }
  // The arguments filled into the text, when the phrase was asked for with some.
  const std::optional<std::vector<std::string>>& args() const { return _args; }
  void setArgs(std::optional<std::vector<std::string>> args) { _args = std::move(args); }

  // Forgets id and review state and makes every adjustment not a number; text and args stay.
  void destroy() {
    _id.reset();
    _qa.clear();
    _adjustSize = _adjustX = _adjustY = _adjustWidth = _adjustHeight = _adjustLineSpacing = NAN;
  }
  // One "name = value" line per field, id first.
  std::string toString() const {
    return "id = " + _id.value_or("null") + "\ntext = " + _text + "\nadjustSize = " + numberText(_adjustSize) +
           "\nadjustX = " + numberText(_adjustX) + "\nadjustY = " + numberText(_adjustY) +
           "\nadjustWidth = " + numberText(_adjustWidth) + "\nadjustHeight = " + numberText(_adjustHeight) +
           "\nadjustLineSpacing = " + numberText(_adjustLineSpacing) + "\nqa = " + _qa;
  }

 private:
  std::string _text;
  std::string _qa = "false";
  std::optional<std::string> _id;
  double _adjustSize = 0, _adjustX = 0, _adjustY = 0, _adjustWidth = 0, _adjustHeight = 0, _adjustLineSpacing = 0;
  std::optional<std::vector<std::string>> _args;
};

}  // namespace vt
