#pragma once
#include <string>
#include <vector>

namespace vt {

class DisplayObject;

// An accessor every display object has, with its reader as text.
struct DisplayObjectProperty {
  const char* name;
  const char* type;
  const char* access;
  std::string (*read)(const DisplayObject&);
};

extern const std::vector<DisplayObjectProperty> DISPLAY_OBJECT_PROPERTIES;

}  // namespace vt
