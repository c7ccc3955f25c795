#include "assets/AssetRedirect.h"

#include "app/log/Loging.h"
#include "app/strings/STable.h"

namespace vt {

Redirect AssetRedirect::read(const std::string& game, const std::string& name) {
  const std::optional<std::string> value = STable::getSetting(game + "_" + name);
  if (!value) return {};
  const std::size_t cut = value->find('_');
  if (cut == std::string::npos)
    return {*value == DO_NOT_PLAY ? Redirect::Kind::Silenced : Redirect::Kind::Malformed, "", *value, *value};
  return {Redirect::Kind::Target, value->substr(0, cut), value->substr(cut + 1), *value};
}

void AssetRedirect::noteUnusable(const std::string& game, const std::string& name, const Redirect& redirect) {
  const std::string line = "Asset redirect " + game + "_" + name + " = " + redirect.value +
                           " names no picture of the catalogue; " + game + ":" + name + " cannot be shown.";
  if (_logged.insert(line).second) Loging::log(line);
}

}  // namespace vt
