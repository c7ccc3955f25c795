#include "assets/AssetRedirect.h"

#include "app/log/Loging.h"
#include "app/strings/STable.h"

namespace vt {

Redirect AssetRedirect::read(const std::string& game, const std::string& name, bool sound, const Exists& exists) {
  std::string key = game + "_" + name;
  std::optional<std::string> value = STable::getSetting(key);
  if (!value) return {};
  std::size_t cut = value->find('_');
  if (sound && *value == DO_NOT_PLAY) return {Redirect::Kind::Silenced, game, name, *value};
  if (sound && cut == std::string::npos) return {Redirect::Kind::Malformed, game, name, *value};
  if (cut != std::string::npos) {
    Redirect target{Redirect::Kind::Target, value->substr(0, cut), value->substr(cut + 1), *value};
    if (exists(target.game, target.name)) return target;
  }
  logOnce("Asset redirect " + key + " = " + *value + " names no " + (sound ? "sound" : "picture") +
          " of the catalogue; " + game + ":" + name + " is used as asked.");
  return {Redirect::Kind::Refused, game, name, *value};
}

void AssetRedirect::logOnce(const std::string& line) {
  if (_logged.insert(line).second) Loging::log(line);
}

}  // namespace vt
