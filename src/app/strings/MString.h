#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/strings/MultilingualPhrase.h"
#include "platform/text/NumberText.h"

namespace vt {

// A display string: a plain text, or a phrase of a language pack, with "{0}", "{1}" placeholders.
// The text widgets accept it. It is mutable: substitute, append and setString change it in place
// and return the same object.
class MString {
 public:
  static inline const std::string STRING = "string";
  static inline const std::string PHRASE = "phrase";
  static inline const std::string UNSET = "?";

  using Value = std::variant<std::monostate, std::string, std::shared_ptr<MultilingualPhrase>>;

  // The empty plain text: a missing message shows nothing.
  MString() = default;
  // A plain text of kind "string".
  explicit MString(std::string text) : _kind(STRING), _text(std::move(text)) {}
  // Kind "phrase" takes a phrase, or makes one from a text; kind "string" takes a text; any other
  // kind stays unset ("?"): no text, and the first assignment decides its kind. A value that does
  // not fit the kind is a failure.
  MString(Value value, const std::string& type);

  const std::string& type() const { return _kind; }
  // The plain text, or the phrase's text; none while the kind is unset.
  std::optional<std::string> string() const;
  void setString(const std::string& text);
  std::shared_ptr<MultilingualPhrase> phrase() const { return _kind == PHRASE ? _phrase : nullptr; }
  void setPhrase(std::shared_ptr<MultilingualPhrase> phrase);
  // The length in 16-bit units, as the text widgets count characters.
  std::size_t length() const;
  std::string toString() const { return string().value_or(""); }

  // Puts the arguments into the placeholders: "{i}" becomes the text of argument i, wherever it
  // occurs; placeholders without an argument stay. Numbers appear in their shortest form.
  MString& substitute(const std::vector<std::string>& arguments);
  // Any mix of texts, numbers and MStrings; a single list of texts stands for its elements.
  template <class... Args>
  MString& substitute(const Args&... args) {
    return substitute(std::vector<std::string>{argumentText(args)...});
  }
  MString& append(const MString& addition);

  static std::string argumentText(const std::string& text) { return text; }
  static std::string argumentText(const char* text) { return text; }
  static std::string argumentText(const MString& text) { return text.toString(); }
  template <class N>
    requires std::integral<N> || std::floating_point<N>
  static std::string argumentText(N number) {
    return numberText(static_cast<double>(number));
  }

 private:
  void store(const std::string& text);

  std::string _kind = STRING;
  std::string _text;
  std::shared_ptr<MultilingualPhrase> _phrase;
};

}  // namespace vt
