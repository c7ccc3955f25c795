#include "app/strings/SettingKeys.h"

#include <algorithm>

#include "app/log/Loging.h"
#include "app/strings/STable.h"

namespace vt {

namespace {
constexpr std::size_t MAX_NAME_LENGTH = 128;

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
}  // namespace

std::optional<std::string> SettingKeys::assetRedirection(const std::string& game, const std::string& asset) {
  const std::string key = game + "_" + asset;
  auto value = STable::getSetting(key);
  if (!value) return std::nullopt;
  if (value->size() <= MAX_NAME_LENGTH && std::all_of(value->begin(), value->end(), isNameChar)) return value;
  Loging::log("Asset redirection " + key + " = \"" + *value + "\" is not a game and asset name; it is ignored");
  return std::nullopt;
}

}  // namespace vt
