#pragma once
#include <vector>

#include "slots/SymbolTypes.h"

namespace vt::payTableTexts {

// The rules shown under the tiles (translated when shown).
extern const char* const RULES;

// A symbol's type label: the first entry whose test the symbol's type passes names it.
struct TypeLabel {
  bool (*applies)(const SymbolType&);
  const char* label;
};
const std::vector<TypeLabel>& TYPE_LABELS();

}  // namespace vt::payTableTexts
