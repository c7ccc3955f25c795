/*
 * Turns commas into blanks and lets stream extraction split the words, so doubled or trailing
 * separators give no empty host: "one,, two," yields two entries.
 */
#include "platform/browser/BrowserHosts.h"

#include <cstdlib>
#include <sstream>

namespace vt {

std::vector<std::string> browserAllowedHosts(const std::function<const char*(const char*)>& environment) {
  const char* const NAME = "VANTRELLO_BROWSER_HOSTS";
  const char* value = environment ? environment(NAME) : std::getenv(NAME);
  std::string list = value ? value : "";
  for (char& c : list)
    if (c == ',') c = ' ';
  std::vector<std::string> hosts;
  std::istringstream words(list);
  for (std::string host; words >> host;) hosts.push_back(host);
  return hosts;
}

}  // namespace vt
