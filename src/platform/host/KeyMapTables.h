#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/host/KeyMap.h"

namespace vt {

struct NamedKey {
  std::string_view name;
  std::int32_t sdlKey;
  KeyCodes codes;
};

const std::vector<NamedKey>& namedKeys();

}  // namespace vt
