/*
 * Holds a text in one of two ways, as its own string or inside a shared phrase, or is unset. Edits
 * pass through store, which writes to the place the kind selects. Editing a phrase changes the
 * phrase object itself, so other holders of that pointer see the new text.
 */
#include "app/strings/MString.h"

#include "app/log/Loging.h"
#include "app/strings/Utf16.h"
#include "platform/text/TextTemplate.h"

namespace vt {

MString::MString(Value value, const std::string& type) {
  if (type == PHRASE) {
    // A null phrase pointer is not accepted here and, being no string either, ends in the failure
    // below.
    if (auto* phrase = std::get_if<std::shared_ptr<MultilingualPhrase>>(&value); phrase && *phrase) {
      _phrase = *phrase;
    } else if (auto* text = std::get_if<std::string>(&value)) {
      _phrase = std::make_shared<MultilingualPhrase>(*text);
    } else {
      Loging::fail("MString constructor for phrase not given a MultilingualPhrase or String");
    }
    _kind = PHRASE;
  } else if (type == STRING) {
    auto* text = std::get_if<std::string>(&value);
    if (!text) Loging::fail("MString constructor for string not given a String");
    _kind = STRING;
    _text = *text;
  } else {
    _kind = UNSET;
  }
}

std::optional<std::string> MString::string() const {
  if (_kind == STRING) return _text;
  if (_kind == PHRASE) return _phrase->text();
  return std::nullopt;
}

void MString::setString(const std::string& text) {
  // Only an unset object takes on the string kind; a phrase stays one and has its text replaced.
  if (_kind == UNSET) _kind = STRING;
  store(text);
}

void MString::setPhrase(std::shared_ptr<MultilingualPhrase> phrase) {
  if (_kind == UNSET) _kind = PHRASE;
  if (_kind == PHRASE && phrase) _phrase = std::move(phrase);
}

// Counts UTF-16 units, not bytes: "é" is 1, and a character outside the basic plane is 2.
std::size_t MString::length() const { return _kind == UNSET ? 0 : toUtf16(toString()).size(); }

MString& MString::substitute(const std::vector<std::string>& arguments) {
  if (arguments.empty() || _kind == UNSET) return *this;
  store(vt::substitute(toString(), arguments));
  return *this;
}

MString& MString::append(const MString& addition) {
  // Appending to an unset object does nothing, where setString would give it a kind.
  if (_kind != UNSET) store(toString() + addition.toString());
  return *this;
}

void MString::store(const std::string& text) {
  if (_kind == PHRASE)
    _phrase->setText(text);
  else
    _text = text;
}

}  // namespace vt
