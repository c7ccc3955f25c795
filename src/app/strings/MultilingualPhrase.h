#pragma once
#include <string>

namespace vt {

// A phrase of a language pack: its display text and its review state ("false" until reviewed).
// The stand-alone game loads no pack; display strings can carry a phrase all the same.
class MultilingualPhrase {
 public:
  MultilingualPhrase() = default;
  explicit MultilingualPhrase(std::string text, std::string qa = "false") : _text(std::move(text)), _qa(std::move(qa)) {}

  const std::string& text() const { return _text; }
  void setText(std::string text) { _text = std::move(text); }
  const std::string& qa() const { return _qa; }

 private:
  std::string _text;
  std::string _qa = "false";
};

}  // namespace vt
