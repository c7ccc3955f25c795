#include "platform/host/KeyMap.h"

#include "platform/host/KeyMapTables.h"

namespace vt {

namespace {

bool isLower(std::int32_t c) { return c >= 'a' && c <= 'z'; }
bool isPrintable(std::int32_t c) { return c > ' ' && c < 0x7F; }

// A key that is a printable character: a letter as its upper case, whichever case it came in.
std::optional<KeyCodes> characterKey(std::int32_t c) {
  if (isLower(c)) c = c - 'a' + 'A';
  if (!isPrintable(c)) return std::nullopt;
  return KeyCodes{static_cast<unsigned>(c), static_cast<unsigned>(c)};
}

}  // namespace

std::optional<KeyCodes> keyCodesForSdlKey(std::int32_t sdlKey) {
  for (const auto& key : namedKeys()) {
    if (key.sdlKey == sdlKey) return key.codes;
  }
  return characterKey(sdlKey);
}

std::optional<KeyCodes> keyCodesForName(std::string_view name) {
  for (const auto& key : namedKeys()) {
    if (key.name == name) return key.codes;
  }
  if (name.size() != 1) return std::nullopt;
  return characterKey(static_cast<unsigned char>(name[0]));
}

std::string keyNameChoices() {
  std::string text = "one character, or one of";
  const char* separator = " ";
  for (const auto& key : namedKeys()) {
    text += separator;
    text += key.name;
    separator = ", ";
  }
  return text;
}

}  // namespace vt
