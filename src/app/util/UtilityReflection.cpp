#include <algorithm>

#include "app/strings/Utf16.h"
#include "app/util/Utility.h"
#include "app/util/UtilityPropertyTables.h"
#include "platform/display/DisplayObject.h"
#include "platform/system/PlainData.h"

namespace vt {

namespace {

std::string readOrEmpty(const std::function<std::string()>& read) {
  try {
    return read ? read() : std::string();
  } catch (...) {
    return {};  // a property that cannot be read lists as the empty text
  }
}

void addDeclared(std::vector<PropertyRecord>& list, const PropertyReflection& object) {
  for (const auto& p : object.declaredAccessors())
    list.push_back({p.name, p.type, p.access, p.declaredBy, readOrEmpty(p.read)});
  for (const auto& p : object.declaredVariables()) list.push_back({p.name, p.type, "readwrite", "", readOrEmpty(p.read)});
}

// Sorted by name in the order of its 16-bit units, as the listing has always been ordered.
std::vector<PropertyRecord> sortedByName(std::vector<PropertyRecord> list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const PropertyRecord& a, const PropertyRecord& b) { return toUtf16(a.name) < toUtf16(b.name); });
  return list;
}

}  // namespace

void Utility::deleteDynamicObject(PlainData& record) {
  if (record.kind() == PlainData::Kind::Object) {
    auto& fields = record.asObject();
    while (!fields.empty()) {
      deleteDynamicObject(fields.begin()->second);
      fields.erase(fields.begin());
    }
  } else if (record.kind() == PlainData::Kind::Array) {
    auto& items = record.asArray();
    while (!items.empty()) {
      deleteDynamicObject(items.back());
      items.pop_back();
    }
  }
}

std::vector<PropertyRecord> Utility::getProperties(const DisplayObject& object) {
  std::vector<PropertyRecord> list;
  for (const auto& p : DISPLAY_OBJECT_PROPERTIES)
    list.push_back({p.name, p.type, p.access, "DisplayObject", readOrEmpty([&] { return p.read(object); })});
  if (const auto* declared = dynamic_cast<const PropertyReflection*>(&object)) addDeclared(list, *declared);
  return sortedByName(std::move(list));
}

}  // namespace vt
