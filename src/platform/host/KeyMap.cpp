#include "platform/host/KeyMap.h"

#include "platform/host/KeyMapTables.h"

namespace vt {

namespace {

bool isLower(std::int32_t c) { return c >= 'a' && c <= 'z'; }
bool isPrintable(std::int32_t c) { return c > ' ' && c < 0x7F; }

}  // namespace

std::optional<KeyCodes> keyCodesForSdlKey(std::int32_t sdlKey) {
  for (const auto& key : namedKeys()) {
    if (key.sdlKey == sdlKey) return key.codes;
  }
  if (isLower(sdlKey)) {
    const auto upper = static_cast<unsigned>(sdlKey - 'a' + 'A');
    return KeyCodes{upper, upper};
  }
  if (isPrintable(sdlKey)) return KeyCodes{static_cast<unsigned>(sdlKey), static_cast<unsigned>(sdlKey)};
  return std::nullopt;
}

std::optional<KeyCodes> keyCodesForName(std::string_view name) {
  for (const auto& key : namedKeys()) {
    if (key.name == name) return key.codes;
  }
  if (name.size() != 1 || !isPrintable(static_cast<unsigned char>(name[0]))) return std::nullopt;
  const auto c = static_cast<unsigned char>(name[0]);
  const unsigned keyCode = isLower(c) ? c - 'a' + 'A' : c;
  return KeyCodes{c, keyCode};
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
