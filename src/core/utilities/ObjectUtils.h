#pragma once
#include <string>

#include "platform/system/PlainData.h"

namespace vt {

// Helpers on plain records.
class ObjectUtils {
 public:
  ObjectUtils() = delete;

  // False when `a` has no fields; otherwise true when every field of `a` equals the field of the
  // same name in `b`. Fields that only `b` has are not looked at, so the test is one-sided.
  static bool equals(const PlainData& a, const PlainData& b);
  // "{", then per field a new line, a tab, "name : value", then a new line and "}".
  static std::string toStringObject(const PlainData& object);
};

}  // namespace vt
