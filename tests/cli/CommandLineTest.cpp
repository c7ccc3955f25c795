#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace vt {
namespace {

TEST(CommandLineTest, EveryOptionIsRead) {
  const auto parsed = parseCommandLine({"--headless", "--run-ms", "60000", "--screenshot", "a.png@1500",
                                        "--screenshot=b@c.png@2000", "--click", "480,300@7000", "--key", "S@100",
                                        "--seed", "7", "--data-dir", "/tmp/d", "--media-dir=/tmp/m", "--real-time"});
  ASSERT_EQ(parsed.error, "");
  const CommandLine& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.realTime);
  EXPECT_EQ(o.runMs, 60000);
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].file, "a.png");
  EXPECT_EQ(o.screenshots[1].file, "b@c.png");  // split at the last '@'
  EXPECT_EQ(o.screenshots[1].at, 2000);
  ASSERT_EQ(o.clicks.size(), 1u);
  EXPECT_EQ(o.clicks[0].x, 480);
  EXPECT_EQ(o.clicks[0].y, 300);
  EXPECT_EQ(o.clicks[0].at, 7000);
  ASSERT_EQ(o.keys.size(), 1u);
  EXPECT_EQ(o.keys[0].key, "S");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.mediaDir, "/tmp/m");
}

TEST(CommandLineTest, MistakesAreReportedInOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"}, {"--run-ms"}, {"--run-ms", "ten"}, {"--run-ms", "-5"}, {"--click", "10@5"},
      {"--click", "1,2"}, {"--screenshot", "@5"}, {"--seed", "x"}, {"--headless=yes"}, {"plain"}};
  for (const auto& args : bad) {
    const auto parsed = parseCommandLine(args);
    EXPECT_FALSE(parsed.error.empty()) << args[0];
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << args[0];
  }
}

TEST(CommandLineTest, HelpListsEveryOption) {
  const std::string help = usageText();
  for (const char* flag : {"--headless", "--run-ms", "--screenshot", "--click", "--key", "--seed", "--data-dir",
                           "--media-dir", "--version", "--help"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace vt
