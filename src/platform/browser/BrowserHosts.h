#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vt {

// The hosts that the game may open in the system browser, a setting: the environment variable
// VANTRELLO_BROWSER_HOSTS, a list of host names separated by commas or blanks. No hosts when it is
// unset, so by default no link leaves the game.
std::vector<std::string> browserAllowedHosts(const std::function<const char*(const char*)>& environment = nullptr);

}  // namespace vt
