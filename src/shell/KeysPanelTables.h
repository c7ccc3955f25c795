#pragma once
#include <string>
#include <vector>

namespace vt {

// The key labels of the developer key grid, row by row.
const std::vector<std::vector<std::string>>& keysPanelRows();

}  // namespace vt
