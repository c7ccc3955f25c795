// MSTable::multitext reads the host kit's language pack, so it is built with the pack rather than
// with the string table: the application core does not link the host kit.
#include "app/strings/MSTable.h"
#include "core/languages/LanguagePack.h"

namespace vt {

std::optional<MString> MSTable::multitext(std::int32_t id) {
  const LanguagePack& pack = LanguagePack::getInstance();
  if (!pack.languageID()) return std::nullopt;
  const auto phrase = pack.getStatic(std::to_string(id));
  if (!phrase || phrase->qa().empty()) return std::nullopt;
  return MString(MString::Value(phrase->text()), MString::PHRASE);
}

}  // namespace vt
