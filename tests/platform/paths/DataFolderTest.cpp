/*
 * Checks which folder is chosen for the game's data from an override and the environment, and how
 * the folder is made: an empty string answers success and a non-empty one a refusal.
 */
#include <gtest/gtest.h>

#include <map>

#include "../store/TempFolder.h"
#include "platform/paths/DataFolder.h"

namespace vt {
namespace {

TEST(DataFolderTest, OverrideThenAbsoluteXdgDataHomeThenHome) {
  const struct {
    const char* override;
    std::map<std::string, std::string> environment;
    const char* expected;
  } cases[] = {
      {"/games/data", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/games/data"},
      {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/vantrello"},
      {"", {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "/home/p"}}, "/home/p/.local/share/vantrello"},
      {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/vantrello"},
      {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/vantrello"},
  };
  for (const auto& c : cases) {
    // Stands in for getenv: a name missing from the map answers null, so an unset XDG_DATA_HOME
    // and one set to an empty string are separate cases, both falling back to HOME. The pointer
    // leads into the case's own string, which outlives the call.
    const auto environment = [&](const char* name) -> const char* {
      auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(DataFolder::locate(c.override, environment), c.expected) << c.expected;
  }
}

TEST(DataFolderTest, CreatedOnDemandAndRefusedWhenAFileIsInTheWay) {
  test::TempFolder temp;
  EXPECT_EQ(DataFolder::create(temp / "a/b/vantrello"), "");
  EXPECT_TRUE(std::filesystem::is_directory(temp / "a/b/vantrello"));
  EXPECT_EQ(DataFolder::create(temp / "a/b/vantrello"), "");  // already there

  test::writeBytes(temp / "file", "x");
  EXPECT_NE(DataFolder::create(temp / "file"), "");
  // The parent here is a regular file, so no folder can be made below it.
  EXPECT_NE(DataFolder::create(temp / "file/sub"), "");
  EXPECT_NE(DataFolder::create(""), "");
}

}  // namespace
}  // namespace vt
