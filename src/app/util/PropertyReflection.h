#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vt {

// One property of an object as Utility::getProperties lists it: its name, its type, how it may be
// used ("readwrite", "readonly", "writeonly"), the class that declares it (empty for a variable)
// and its current value as text.
struct PropertyRecord {
  std::string name;
  std::string type;
  std::string access;
  std::string declaredBy;
  std::string value;

  bool operator==(const PropertyRecord&) const = default;
};

// A property a class declares for listing, with the reader of its value. A reader may throw:
// the listing then shows the empty text for it.
struct DeclaredProperty {
  std::string name;
  std::string type;
  std::string access;
  std::string declaredBy;
  std::function<std::string()> read;
};

// Implemented by a class whose properties should show in Utility::getProperties: its accessor
// properties and its plain variables (listed as "readwrite").
class PropertyReflection {
 public:
  virtual ~PropertyReflection() = default;
  virtual std::vector<DeclaredProperty> declaredAccessors() const = 0;
  virtual std::vector<DeclaredProperty> declaredVariables() const { return {}; }
};

}  // namespace vt
