/*
 * Checks which addresses UrlPolicy lets through and what the browsers do with them. SystemBrowser
 * hands an accepted address to a ProcessLauncher, replaced here by a fake that notes the
 * arguments, and logs a refusal or a failed launch. RecordingBrowser applies the same policy but
 * just remembers addresses, and the last test starts real processes.
 */
#include <gtest/gtest.h>

#include "platform/browser/Browser.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

class FakeLauncher final : public ProcessLauncher {
 public:
  // The calls go to the test's own vector, since the browser takes ownership of the launcher; that
  // vector must outlive both.
  explicit FakeLauncher(std::vector<std::vector<std::string>>& calls) : _calls(calls) {}
  std::string launch(const std::vector<std::string>& argv) override {
    _calls.push_back(argv);
    return failure;
  }
  // Empty means the launch succeeded; other text is the error to report.
  std::string failure;

 private:
  std::vector<std::vector<std::string>>& _calls;
};

// The capital letter is deliberate: the list's "Brevanox.example" has to match "brevanox.example"
// in an address.
UrlPolicy storePolicy() { return UrlPolicy({"store.example.com", "Brevanox.example"}); }

TEST(BrowserTest, OnlyHttpsAddressesOnAllowedHostsReachXdgOpenAsOneArgument) {
  const struct {
    std::string url;
    bool opened;
  } cases[] = {
      {"https://store.example.com/apps/developer?id=Brevanox&hl=en", true},
      {"https://STORE.example.com", true},
      {"HTTPS://brevanox.example:443/more-games#top", true},
      {"https://store.example.com/a%20b%22c", true},
      // wrong scheme
      {"http://store.example.com/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"store.example.com/apps", false},
      {"", false},
      // wrong host
      {"https://evil.example/", false},
      {"https://store.example.com.evil.example/", false},
      {"https://evil.example/?https://store.example.com", false},
      {"https://store.example.com@evil.example/", false},
      {"https://evil.example#@store.example.com", false},
      {"https:///apps", false},
      {"https://store.example.com:44x3/", false},
      // shell and launcher metacharacters
      {"https://store.example.com/$(reboot)", false},
      {"https://store.example.com/`id`", false},
      {"https://store.example.com/a;rm -rf ~", false},
      {"https://store.example.com/a|b", false},
      {"https://store.example.com/a'b", false},
      {"https://store.example.com/a\"b", false},
      {"https://store.example.com/a\\b", false},
      {"https://store.example.com/a b", false},
      {"https://store.example.com/a\nb", false},
      {std::string("https://store.example.com/a\0b", 29), false},
      {"https://store.example.com/%zz", false},
      {"https://store.example.com/" + std::string(UrlPolicy::MAX_LENGTH, 'a'), false},
  };
  for (const auto& c : cases) {
    std::vector<std::vector<std::string>> calls;
    SystemBrowser browser(storePolicy(), std::make_unique<FakeLauncher>(calls));
    LogCapture captured;
    EXPECT_EQ(browser.openUrl(c.url), c.opened) << c.url;
    if (c.opened) {
      // One launch with two arguments, the address keeping its original spelling and case.
      EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}})) << c.url;
    } else {
      EXPECT_TRUE(calls.empty()) << c.url;
      ASSERT_EQ(captured.lines().size(), 1u) << c.url;
      EXPECT_EQ(captured.lines()[0].find('\n'), std::string::npos);  // the address is not echoed into the log
    }
  }
}

TEST(BrowserTest, ALauncherFailureIsLoggedAndReported) {
  std::vector<std::vector<std::string>> calls;
  auto launcher = std::make_unique<FakeLauncher>(calls);
  // Set before the launcher is moved into the browser, after which this pointer is null.
  launcher->failure = "cannot start xdg-open: No such file or directory";
  SystemBrowser browser(storePolicy(), std::move(launcher));
  LogCapture captured;
  EXPECT_FALSE(browser.openUrl("https://store.example.com/"));
  EXPECT_TRUE(captured.contains("cannot start xdg-open"));
}

TEST(BrowserTest, HeadlessRecordsTheAddressesItWouldShow) {
  RecordingBrowser browser(storePolicy());
  EXPECT_TRUE(browser.openUrl("https://store.example.com/1"));
  // A refused address returns false and isn't recorded.
  EXPECT_FALSE(browser.openUrl("https://elsewhere.example/2"));
  EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://store.example.com/1"});
}

TEST(PosixProcessLauncherTest, StartsProgramsFromPathAndReportsMissingOnes) {
  PosixProcessLauncher launcher;
  // An empty string is success. A missing program and an empty argument list must both come back
  // as error text from launch itself.
  EXPECT_EQ(launcher.launch({"true", "https://x/$(id)"}), "");
  EXPECT_NE(launcher.launch({"vt-no-such-program-anywhere"}), "");
  EXPECT_NE(launcher.launch({}), "");
}

}  // namespace
}  // namespace vt
