#include "screens/SimplePages.h"

#include <map>

namespace vt {

namespace {
const std::map<std::string, SimpleScreenSettings>& allPages() {
  static const std::map<std::string, SimpleScreenSettings> pages = [] {
    std::map<std::string, SimpleScreenSettings> byName;
    auto add = [&](SimpleScreenSettings page) { byName.emplace(page.gameName, std::move(page)); };
    for (auto& page : SimplePages::helpPages()) add(std::move(page));
    add(SimplePages::hubPage());
    for (auto& page : SimplePages::storyPages()) add(std::move(page));
    return byName;
  }();
  return pages;
}
}  // namespace

const SimpleScreenSettings* SimplePages::find(const std::string& gameName) {
  const auto& pages = allPages();
  const auto found = pages.find(gameName);
  return found == pages.end() ? nullptr : &found->second;
}

std::vector<std::string> SimplePages::names() {
  std::vector<std::string> result;
  for (const auto& [name, page] : allPages()) result.push_back(name);
  return result;
}

}  // namespace vt
