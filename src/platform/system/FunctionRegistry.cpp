/*
 * Checks a dotted name in one pass, with one flag telling whether the current part is still empty.
 */
#include "platform/system/FunctionRegistry.h"

namespace vt {

bool isDottedName(const std::string& name) {
  bool partStart = true;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (c == '.') {
      if (partStart) return false;  // an empty part
      partStart = true;
    } else if (letter || (digit && !partStart)) {
      partStart = false;
    } else {
      return false;
    }
  }
  // Refuses "" and "a.", whose last part is empty.
  return !partStart;
}

}  // namespace vt
