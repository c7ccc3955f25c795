#pragma once
// A record of owed play as a map by field name, and read back field by field as the store would.
#include <cmath>
#include <map>
#include <string>

#include "app/maths/GameMaths.h"

namespace vt {

using Record = std::map<std::string, double>;

inline Record asMap(const GameMaths::PlayRecord& record) { return {record.begin(), record.end()}; }

// The fields of `record` by name; NaN for a field it does not hold.
inline GameMaths::RecordField fields(const Record& record) {
  return [record](const std::string& name) {
    const auto found = record.find(name);
    return found == record.end() ? std::nan("") : found->second;
  };
}

}  // namespace vt
