#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace vt {
namespace {

TEST(CommandLineTest, EveryOptionIsRead) {
  const auto parsed = parseCommandLine({"--headless", "--run-ms", "60000", "--screenshot", "a.png@1500",
                                        "--screenshot=b@c.png@2000", "--click", "480,300@7000", "--key", "S@100",
                                        "--seed", "7", "--data-dir", "/tmp/d", "--media-dir=/tmp", "--real-time"});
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
  EXPECT_EQ(o.mediaDir, "/tmp");
}

TEST(CommandLineTest, MistakesAreReportedInOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"}, {"--run-ms"}, {"--run-ms", "ten"}, {"--run-ms", "-5"}, {"--click", "10@5"},
      {"--click", "1,2"}, {"--screenshot", "@5"}, {"--seed", "x"}, {"--headless=yes"}, {"plain"},
      // Clicks are on the stage's points, and times within what the clock counts to.
      {"--click", "nan,1@5"}, {"--click", "1,inf@5"}, {"--key", "S@9223372036854775807"},
      {"--run-ms", "31536000001"}, {"--screenshot", "a.png@99999999999999"},
      // What was typed is quoted on the one line.
      {"--frobnicate\r\nmore"}, {"--seed", "1\n2"}};
  for (const auto& args : bad) {
    const auto parsed = parseCommandLine(args);
    EXPECT_FALSE(parsed.error.empty()) << args[0];
    EXPECT_EQ(parsed.error.find_first_of("\r\n"), std::string::npos) << args[0];
  }
  EXPECT_EQ(parseCommandLine({"--frobnicate\r"}).error, "unknown option '--frobnicate\\x0d'");
  EXPECT_EQ(parseCommandLine({"--run-ms", "31536000000"}).options.runMs, CommandLine::MAX_MS) << "a year is fine";
}

// A scripted step is checked with the rest of the line: the game starts only on a script it can
// play through, so that a mistake shows before the splash and before any data folder is made.
TEST(CommandLineTest, EveryScriptStepIsCheckedWithTheRestOfTheLine) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // a part of the message; empty when the line is accepted
  };
  const Case cases[] = {
      {{"--headless", "--run-ms", "8000", "--click", "905,525@9000"}, "the --click step at 9000 ms falls after the end"},
      {{"--click", "905,525@9000", "--run-ms", "8000"}, "--run-ms 8000"},  // in either order, in the window too
      {{"--headless", "--screenshot", "x.png@500", "--run-ms", "100"}, "the --screenshot step at 500 ms falls after"},
      {{"--headless", "--run-ms", "100", "--key", "S@101"}, "the --key step at 101 ms"},
      {{"--headless", "--run-ms", "100", "--key", "S@100"}, ""},  // a step at the very end is played
      {{"--click", "-5,5@10"}, "'--click -5,5@10' is off the stage"},
      {{"--click", "5,-0.5@10"}, "off the stage"},
      {{"--click", "5000,5000@10"}, "off the stage"},
      {{"--click", "960,10@10"}, "off the stage"},
      {{"--click", "10,576@10"}, "off the stage"},
      {{"--click", "959.5,575.5@10", "--click", "0,0@10"}, ""},
      {{"--key", "FOO@10"}, "unknown key 'FOO' in '--key FOO@10': give one character, or one of Back, Escape"},
      {{"--key", "\x01@10"}, "unknown key '\\x01'"},
      {{"--key", "Escape@10", "--key", "s@20"}, ""},
      // A screenshot's folder must be there; the file itself is written at its time.
      {{"--screenshot", "/nonexistent-folder/shot.png@10"}, "there is no folder '/nonexistent-folder' for "
                                                             "'--screenshot /nonexistent-folder/shot.png@10'"},
      {{"--screenshot", "/dev/null/shot.png@10"}, "there is no folder '/dev/null'"},
      {{"--screenshot", "/tmp/shot.png@10", "--screenshot", "shot.png@20"}, ""},
      // So must a media folder: the media it was to replace would play without a word.
      {{"--media-dir", "/nonexistent-folder"}, "there is no folder '/nonexistent-folder' for '--media-dir "
                                               "/nonexistent-folder'"},
      {{"--media-dir", "/dev/null"}, "there is no folder '/dev/null'"},
      {{"--media-dir", "/tmp"}, ""},
      // The virtual clock would race through game time without an end.
      {{"--headless"}, "a headless run needs an end: add --run-ms N"},
      {{"--headless", "--real-time"}, ""},
      {{"--headless", "--screenshot", "x.png@500"}, ""},  // ends after its last step
      {{}, ""},                                            // the window plays until it is closed
      {{"--headless", "--help"}, ""},
  };
  for (const auto& c : cases) {
    const auto parsed = parseCommandLine(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    if (c.error.empty()) {
      EXPECT_EQ(parsed.error, "");
    } else {
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
  }
}

TEST(CommandLineTest, ShortHelpIsHelp) {
  EXPECT_TRUE(parseCommandLine({"-h"}).options.help);
  EXPECT_EQ(parseCommandLine({"-x"}).error, "unknown option '-x'");
  EXPECT_NE(usageText().find("-h"), std::string::npos);
}

// The help lists every option, says where the saved game is without --data-dir and where the
// trace and the player's lines go, and keeps each line to a terminal's width.
TEST(CommandLineTest, HelpListsEveryOptionAndWhereThingsGo) {
  const std::string help = usageText();
  for (const char* flag : {"--headless", "--run-ms", "--screenshot", "--click", "--key", "--seed", "--data-dir",
                           "--media-dir", "--version", "--help"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  for (const char* said : {"$XDG_DATA_HOME/vantrello", "~/.local/share/vantrello", "trace goes to standard output",
                           "standard error", "\"vantrello: \""})
    EXPECT_NE(help.find(said), std::string::npos) << said;
  EXPECT_EQ(help.find("logs live"), std::string::npos) << "the data folder holds no log";
  for (std::size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 100u) << help.substr(start, end - start);
}

}  // namespace
}  // namespace vt
