/*
 * Compares plain records field by field and prints them as text. Printing goes one level deep:
 * arrays are written out item by item, but a record inside a record is only named by a fixed text.
 */
#include "core/utilities/ObjectUtils.h"

#include "platform/text/NumberText.h"

namespace vt {

namespace {

std::string valueText(const PlainData& value) {
  switch (value.kind()) {
    case PlainData::Kind::Null: return "null";
    case PlainData::Kind::Bool: return value.asBool() ? "true" : "false";
    case PlainData::Kind::Number: return numberText(value.asNumber());
    case PlainData::Kind::String: return value.asString();
    // Nested arrays run together through the recursion: [1, [2, 3]] gives "1,2,3".
    case PlainData::Kind::Array: {
      std::string text;
      for (const auto& item : value.asArray()) text += (text.empty() ? "" : ",") + valueText(item);
      return text;
    }
    case PlainData::Kind::Object: return "[object Object]";
  }
  return {};
}

}  // namespace

bool ObjectUtils::equals(const PlainData& a, const PlainData& b) {
  if (a.kind() != PlainData::Kind::Object || a.asObject().empty()) return false;
  for (const auto& [name, value] : a.asObject())
    if (!(b.get(name) == value)) return false;
  return true;
}

std::string ObjectUtils::toStringObject(const PlainData& object) {
  std::string text = "{";
  // Anything but a record, such as null or a number, prints like a record without fields.
  if (object.kind() == PlainData::Kind::Object)
    for (const auto& [name, value] : object.asObject()) text += "\n\t" + name + " : " + valueText(value);
  return text + "\n}";
}

}  // namespace vt
