/*
 * Exercises the analytics classes: FileAnalytics writes one JSON object per line to a file in a
 * temporary folder, jsonQuoted escapes the texts in it, analyticsKey picks the application key,
 * and RecordingAnalytics keeps calls in memory. The file tests pass in their own clock, which
 * makes whole lines comparable.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "../store/TempFolder.h"
#include "platform/analytics/AnalyticsKey.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/analytics/JsonText.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

// The tests search for the complete key; its first ten characters may appear in the output.
const std::string KEY = "Q7ZK2M9XWB4TRP8C3HNV";

// A newline at the end of the file adds no empty last line, so the size of the result is the
// number of records.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::istringstream in(test::readBytes(file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FileAnalyticsTest, OneJsonLinePerEventAndNeverTheApplicationKey) {
  test::TempFolder folder;
  LogCapture captured;
  {
    // The clock steps by one at each reading. The first record still has the starting value, so
    // setVersion doesn't read it, and the consecutive times show one reading per record.
    std::int64_t now = 1798243200000;
    FileAnalytics analytics(folder.path(), [&] { return now++; });
    analytics.setVersion("Vantrello_BV1.17");
    // Logged before any session has started, hence session 0 in the expected line; startSession
    // then counts up to 1.
    analytics.logEvent("Before", {});
    analytics.startSession(KEY);
    analytics.logEvent("Game Loaded", {{"gameName", "MainSlots"}, {"balance", "20000"}});
    analytics.logEvent("odd \"name\"\n", {{"key", KEY.substr(0, 10)}, {"tab\t", "\x01\xff"}});
    analytics.endSession();
  }
  const std::vector<std::string> expected = {
      R"({"time":1798243200000,"type":"event","version":"Vantrello_BV1.17","session":0,"name":"Before","params":{}})",
      R"({"time":1798243200001,"type":"sessionStart","version":"Vantrello_BV1.17","session":1})",
      R"({"time":1798243200002,"type":"event","version":"Vantrello_BV1.17","session":1,"name":"Game Loaded","params":{"balance":"20000","gameName":"MainSlots"}})",
      R"({"time":1798243200003,"type":"event","version":"Vantrello_BV1.17","session":1,"name":"odd \"name\"\n","params":{"key":"Q7ZK2M9XWB","tab\t":"\u0001\ufffd"}})",
      R"({"time":1798243200004,"type":"sessionEnd","version":"Vantrello_BV1.17","session":1})",
  };
  // Read after the inner block, when the writer has been destroyed.
  EXPECT_EQ(linesOf(folder / FileAnalytics::FILE_NAME), expected);
  EXPECT_EQ(test::readBytes(folder / FileAnalytics::FILE_NAME).find(KEY), std::string::npos);
  for (const std::string& line : captured.lines()) EXPECT_EQ(line.find(KEY), std::string::npos) << line;
}

TEST(FileAnalyticsTest, ARestartAppendsAndAnUnwritableFolderIsReportedOnce) {
  test::TempFolder folder;
  // Each pass destroys its writer at once, so the second opens an existing file; two lines mean it
  // appended. The nested folder doesn't exist beforehand.
  for (int run = 0; run < 2; ++run) FileAnalytics(folder / "new/data", [] { return 0; }).logEvent("Game Exit", {});
  EXPECT_EQ(linesOf(folder / "new/data" / FileAnalytics::FILE_NAME).size(), 2u);

  LogCapture captured;
  test::writeBytes(folder / "in-the-way", "a plain file where the folder should be");
  // A plain file has the folder's name, so nothing can be written; two calls must still log a
  // single message.
  FileAnalytics blocked(folder / "in-the-way", [] { return 0; });
  blocked.startSession(KEY);
  blocked.logEvent("Game Loaded", {});
  EXPECT_EQ(captured.lines().size(), 1u);
  EXPECT_TRUE(captured.contains("cannot write"));
}

TEST(JsonTextTest, EscapesWhatJsonRequiresAndKeepsTheResultValid) {
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
      {"a\nb\rc\td", R"("a\nb\rc\td")"},
      {std::string("nul\0x\x1f", 6), R"("nul\u0000x\u001f")"},
      {"$1,000.00 \xc3\xbc \xe2\x82\xac \xf0\x9f\x8e\xb0", "\"$1,000.00 \xc3\xbc \xe2\x82\xac \xf0\x9f\x8e\xb0\""},
      {"bad \xc3 end", R"("bad \ufffd end")"},
      {"overlong \xc0\xaf", R"("overlong \ufffd\ufffd")"},
      {"surrogate \xed\xa0\x80", R"("surrogate \ufffd\ufffd\ufffd")"},
      {"cut \xf0\x9f\x8e", R"("cut \ufffd\ufffd\ufffd")"},
  };
  for (const auto& c : cases) EXPECT_EQ(jsonQuoted(c.text), c.expected) << c.text;
}

TEST(AnalyticsKeyTest, EnvironmentFirstThenConfiguration) {
  const struct {
    const char* environment;
    const char* configured;
    const char* expected;
  } cases[] = {
      {"ENVKEY", "CONFIGKEY", "ENVKEY"},
      {"", "CONFIGKEY", "CONFIGKEY"},
      {nullptr, "CONFIGKEY", "CONFIGKEY"},
      {nullptr, "", ""},
  };
  for (const auto& c : cases) {
    // Answers for this one variable name; a lookup under another name would get null and fail the
    // first row.
    const auto environment = [&](const char* name) -> const char* {
      return std::string(name) == "VANTRELLO_ANALYTICS_KEY" ? c.environment : nullptr;
    };
    EXPECT_EQ(analyticsKey(c.configured, environment), c.expected);
  }
}

TEST(RecordingAnalyticsTest, KeepsTheCallsInOrder) {
  RecordingAnalytics analytics;
  analytics.setVersion("Vantrello_BV1.17");
  analytics.startSession(KEY);
  analytics.logEvent("Game Loaded", {{"gameLevel", "0"}});
  analytics.endSession();
  // The version and both session calls are counted too, whereas events() leaves them out.
  EXPECT_EQ(analytics.calls().size(), 4u);
  EXPECT_EQ(analytics.events(), (std::vector<RecordingAnalytics::Call>{{"event", "Game Loaded", {{"gameLevel", "0"}}}}));
  EXPECT_TRUE(analytics.lastSessionStartedWith(KEY));
  EXPECT_FALSE(analytics.lastSessionStartedWith("OTHER"));
}

}  // namespace
}  // namespace vt
