#include "assets/AssetRedirect.h"

#include "app/strings/STable.h"
#include "app/strings/SettingsSource.h"

namespace vt {

Redirect AssetRedirect::read(const std::string& game, const std::string& name) {
  const std::optional<std::string> value = STable::getSetting(game + "_" + name);
  if (!value) return {};
  const std::size_t cut = value->find('_');
  if (cut == std::string::npos)
    return {*value == DO_NOT_PLAY ? Redirect::Kind::Silenced : Redirect::Kind::Malformed, "", *value, *value};
  return {Redirect::Kind::Target, value->substr(0, cut), value->substr(cut + 1), *value};
}

std::string AssetRedirect::origin(const std::string& game, const std::string& name, const Redirect& redirect) {
  const std::string& file = SettingsSource::file();
  return "the setting " + game + "_" + name + " = \"" + redirect.value + "\" of " +
         (file.empty() ? std::string("the string table") : "the translation file " + file);
}

}  // namespace vt
