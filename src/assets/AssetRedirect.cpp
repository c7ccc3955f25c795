#include "assets/AssetRedirect.h"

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

}  // namespace vt
