// The folders of src/ form layers, bottom up (src/LayerRanks.txt). A file may include files of its
// own layer and of the layers below, never of one above; tests/ mirrors src/ and follows the same
// ranks. This test resolves every include line of both trees as the build's compiler does (the
// include folders of each command in the build's compile_commands.json), and fails on one that runs
// up the layers, leaves the trees, names its file by a macro or resolves nowhere; on a folder that
// has no rank; and on two folders of one layer that include each other round a loop.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "IncludeCheck.h"

namespace vt::layers {
namespace {

const fs::path ROOT = VT_SOURCE_DIR;
const fs::path DATABASE = fs::path(VT_BINARY_DIR) / "compile_commands.json";

// The includes that may resolve nowhere under the build's compile commands, each with the reason.
const AllowedIncludes UNRESOLVED_ALLOWED = {
    // The probe that the compiler refuses an include up the layers (tests/layers/CMakeLists.txt):
    // no compile command holds it, and with the include folders of the platform layer it must not
    // resolve.
    {"tests/layers/upward/IncludesTheShell.cpp", "shell/VantrelloMain.h"},
};

std::vector<fs::path> compilerDirs() {
  std::vector<fs::path> dirs;
  std::istringstream list(VT_COMPILER_INCLUDE_DIRS);
  for (std::string dir; std::getline(list, dir, ':');)
    if (!dir.empty()) dirs.push_back(dir);
  return dirs;
}

const std::vector<IncludeLine>& treeIncludes() {
  static const std::vector<IncludeLine> includes =
      resolveIncludes(ROOT, {"src", "tests"}, readCompileCommands(DATABASE, compilerDirs()));
  return includes;
}

const RankTable& ranks() {
  static const RankTable table = RankTable::read(ROOT / "src" / "LayerRanks.txt");
  return table;
}

std::string lines(const std::vector<std::string>& problems) {
  std::string text;
  for (const auto& problem : problems) text += "\n  " + problem;
  return text;
}

TEST(LayerRanks, EveryFolderOfBothTreesHasARank) {
  for (const char* tree : {"src", "tests"}) {
    for (const auto& entry : fs::directory_iterator(ROOT / tree)) {
      if (!entry.is_directory()) continue;
      const std::string folder = entry.path().filename().string();
      EXPECT_TRUE(ranks().rankOf(folder).has_value())
          << tree << "/" << folder << " has no layer rank: give it one in src/LayerRanks.txt";
      if (!ranks().ranksAreasOf(folder)) continue;
      for (const auto& area : fs::directory_iterator(entry.path())) {
        if (!area.is_directory()) continue;
        EXPECT_TRUE(ranks().rankOf(folder + "/" + area.path().filename().string()).has_value())
            << tree << "/" << folder << "/" << area.path().filename().string()
            << " has no rank among the areas of " << folder << ": give it one in src/LayerRanks.txt";
      }
    }
  }
}

TEST(LayerRanks, NoIncludeRunsUpTheLayersOrLeavesThem) {
  ASSERT_TRUE(fs::exists(DATABASE)) << DATABASE << " is missing: the build writes it (CMAKE_EXPORT_COMPILE_COMMANDS)";
  const auto& includes = treeIncludes();
  ASSERT_GT(includes.size(), 5000u) << "the include lines were not found under " << ROOT;
  const auto problems = layerProblems(ROOT, ranks(), includes, UNRESOLVED_ALLOWED);
  EXPECT_TRUE(problems.empty()) << problems.size() << " include lines break the layers:" << lines(problems);
}

// Within one layer folders may use each other, but not both ways round: a loop would make the two
// one subsystem in all but name. The same holds for the areas of a folder.
TEST(LayerRanks, NoLoopBetweenFoldersOfOneLayer) {
  const auto problems = loopProblems(ROOT, ranks(), treeIncludes());
  EXPECT_TRUE(problems.empty()) << lines(problems);
}

}  // namespace
}  // namespace vt::layers
