/*
 * Keeps the one table of shared levels and finds them by position or by name. The table is built
 * on first use, so code that runs during static initialization can already ask for a level. After
 * destroyAll has emptied the slots nothing fills them again, so the accessors and toLevel give
 * null from then on.
 */
#include <array>
#include <cctype>

#include "core/debugging/Level.h"

namespace vt {

namespace {

// Must keep the order of the table's rows, because the accessors index by it. COUNT stays last,
// since it sizes the array.
enum Index { OFF_I, FATAL_I, ERROR_I, COM_I, WARN_I, SEQUENCE_I, INFO_I, DEBUG_I, ALL_I, COUNT };

std::array<Level::Ptr, COUNT>& levels() {
  static std::array<Level::Ptr, COUNT> table = {
      std::make_shared<Level>(Priority::OFF_INT, "OFF"),
      std::make_shared<Level>(Priority::FATAL_INT, "FATAL"),
      std::make_shared<Level>(Priority::ERROR_INT, "ERROR"),
      std::make_shared<Level>(Priority::COM_INT, "COM"),
      std::make_shared<Level>(Priority::WARN_INT, "WARN"),
      std::make_shared<Level>(Priority::SEQUENCE_INT, "SEQUENCE"),
      std::make_shared<Level>(Priority::INFO_INT, "INFO"),
      std::make_shared<Level>(Priority::DEBUG_INT, "DEBUG"),
      std::make_shared<Level>(Priority::ALL_INT, "ALL"),
  };
  return table;
}

}  // namespace

Level::Ptr Level::OFF() { return levels()[OFF_I]; }
Level::Ptr Level::FATAL() { return levels()[FATAL_I]; }
Level::Ptr Level::ERROR() { return levels()[ERROR_I]; }
Level::Ptr Level::COM() { return levels()[COM_I]; }
Level::Ptr Level::WARN() { return levels()[WARN_I]; }
Level::Ptr Level::SEQUENCE() { return levels()[SEQUENCE_I]; }
Level::Ptr Level::INFO() { return levels()[INFO_I]; }
Level::Ptr Level::DEBUG() { return levels()[DEBUG_I]; }
Level::Ptr Level::ALL() { return levels()[ALL_I]; }

Level::Ptr Level::toLevel(const std::string& name) {
  std::string upper;
  // The cast matters: toupper is undefined for a negative char.
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& level : levels())
    if (level && level->toString() == upper) return level;
  return nullptr;
}

void Level::destroyAll() {
  // A message that still holds a level keeps it alive; only the table's reference goes.
  for (auto& level : levels()) level.reset();
}

}  // namespace vt
