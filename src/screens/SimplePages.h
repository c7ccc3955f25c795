#pragma once
#include <string>
#include <vector>

#include "screens/SimpleScreenSettings.h"

namespace vt {

// The records of the nine help, story and hub pages, by game name.
class SimplePages {
 public:
  SimplePages() = delete;

  // The page's record, or none for a name that is not a page.
  static const SimpleScreenSettings* find(const std::string& gameName);
  static std::vector<std::string> names();

  // The setting of the string table that holds the "More Games" address.
  static inline const std::string MORE_GAMES_ADDRESS = "MORE_GAMES_URL";

  // Each table file supplies its pages.
  static std::vector<SimpleScreenSettings> helpPages();
  static SimpleScreenSettings hubPage();
  static std::vector<SimpleScreenSettings> storyPages();
};

}  // namespace vt
