#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/strings/MString.h"
#include "app/strings/STable.h"
#include "app/strings/TString.h"

namespace vt {

// Every visible text passes through here: the source text is translated by the string table and
// the arguments are put into its placeholders.
class MSTable {
 public:
  MSTable() = delete;

  // A single list argument stands for its elements.
  template <class... Args>
  static MString translate(const TString& translationKey, const Args&... args) {
    MString text(STable::translate(translationKey.string()));
    text.substitute(args...);
    return text;
  }

  // The static text with this control id from the host kit's language pack, as a phrase string;
  // none while the pack has no language, or when the entry is missing or has no review mark.
  // It lives with the language pack in the host kit library (vt_core), which sits above this one.
  static std::optional<MString> multitext(std::int32_t id);

 private:
  friend struct MSTableKeyAccess;
  // A key in a form made only of letters, digits, "_" and "-": each "-" is doubled, and every
  // other character becomes "-", its code in lower-case hexadecimal, and "-".
  static std::string escapekey(const std::string& key);
};

}  // namespace vt
