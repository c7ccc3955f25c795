#include "shell/KeysPanelTables.h"

namespace vt {

// An empty label marks an empty place: it takes the room of a cell but shows nothing.
const std::vector<std::vector<std::string>>& keysPanelRows() {
  static const std::vector<std::vector<std::string>> rows = {
      {"", "", "+", "-", "*", "^", "?", ">", "!"},
      {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
      {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
      {"k", "l", "m", "n", "o", "p", "q", "r", "s", "t"},
      {"", "", "u", "v", "w", "x", "y", "z"}};
  return rows;
}

}  // namespace vt
