/*
 * Turns a key into plain ASCII by its UTF-16 units, so that "a b-c" becomes "a-20-b--c".
 */
#include "app/strings/MSTable.h"

#include <cstdio>

#include "app/strings/Utf16.h"

namespace vt {

namespace {
bool keyCharacter(char16_t unit) {
  return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') ||
         unit == u'_' || unit == u'-';
}
}  // namespace

std::string MSTable::escapekey(const std::string& key) {
  std::string escaped;
  for (const char16_t unit : toUtf16(key)) {
    // Tested before keyCharacter, which also accepts the hyphen and would let it through
    // undoubled.
    if (unit == u'-') {
      escaped += "--";
    } else if (keyCharacter(unit)) {
      escaped += static_cast<char>(unit);
    } else {
      // The longest code, "-ffff-", takes seven bytes with its terminator.
      char code[8];
      std::snprintf(code, sizeof code, "-%x-", static_cast<unsigned>(unit));
      escaped += code;
    }
  }
  return escaped;
}

}  // namespace vt
