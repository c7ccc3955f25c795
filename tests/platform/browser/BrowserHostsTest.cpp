/*
 * Checks how browserAllowedHosts turns the value of its setting into a list of hosts, using a
 * lookup function supplied by the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/browser/BrowserHosts.h"

namespace vt {
namespace {

TEST(BrowserHostsTest, ReadsTheHostListFromItsSetting) {
  const struct {
    const char* value;
    std::vector<std::string> hosts;
  } cases[] = {
      {nullptr, {}},
      {"", {}},
      {"store.example.com", {"store.example.com"}},
      {" store.example.com, games.example.org ,,", {"store.example.com", "games.example.org"}},
  };
  // An unset value and an empty one both give no hosts; spaces and empty entries between commas
  // are dropped.
  for (const auto& c : cases) {
    std::string asked;
    const auto hosts = browserAllowedHosts([&](const char* name) {
      asked = name;
      return c.value;
    });
    EXPECT_EQ(asked, "VANTRELLO_BROWSER_HOSTS");
    EXPECT_EQ(hosts, c.hosts) << (c.value ? c.value : "(unset)");
  }
}

}  // namespace
}  // namespace vt
