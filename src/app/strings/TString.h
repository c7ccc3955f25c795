#pragma once
#include <string>

namespace vt {

// A source text in English, written where it is used and translated when it is shown. The text is
// also the key of its translation, character for character.
class TString {
 public:
  TString() = default;
  explicit TString(std::string text) : _text(std::move(text)) {}

  const std::string& string() const { return _text; }
  bool operator==(const TString&) const = default;

 private:
  std::string _text;
};

}  // namespace vt
