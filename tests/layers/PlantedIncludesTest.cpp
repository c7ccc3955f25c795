// The layer check on a small tree of its own, with the real rank table: each way an include can run
// up the layers or hide where it leads is planted in one file, and the check names that file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../platform/store/TempFolder.h"
#include "IncludeCheck.h"

namespace vt::layers {
namespace {

// The expected messages in PLANTED quote ranks from this table, such as shell 8 and app 1, so
// changing a rank in src/LayerRanks.txt means changing them here too.
const fs::path REAL_TABLE = fs::path(VT_SOURCE_DIR) / "src" / "LayerRanks.txt";

// Which include folders a planted file is compiled with.
enum class Search {
  WholeSource,   // -I src: every folder in sight, as when every library exported all of src/
  PlatformRoot,  // -I a root holding only platform/, as the build gives the platform layer
  GamesFolder,   // -I src and -I src/games: a second root that reaches into the games folder
  BenchFolder,   // -I src and -I bench: a root outside the trees
};

// One case: `text` becomes the whole content of `file`, replacing what the fixture wrote there,
// and the check must then report that file once, with `problem` somewhere in the message.
struct Planted {
  const char* name;
  const char* file;  // relative to the tree's root
  const char* text;
  Search search;
  const char* problem;  // what the check must say about it
};

// Each row must break one rule on one line only. The shell header planted in platform leads on to
// games and then app, but those steps run down from rank 8 to 7 to 1, so only the planted line is
// reported.
const Planted PLANTED[] = {
    {"an angle-bracket include of the shell in platform", "src/platform/core/Planted.cpp",
     "#include <shell/VantrelloMain.h>\n", Search::WholeSource, "shell (rank 8) lies above platform (rank 0)"},
    {"the same where only the platform layer is in sight", "src/platform/core/Planted.cpp",
     "#include <shell/VantrelloMain.h>\n", Search::PlatformRoot, "resolves to no file"},
    {"a macro include of a game in app", "src/app/Planted.cpp",
     "#define PLANTED \"games/Game.h\"\n#include PLANTED\n", Search::WholeSource, "an include by macro"},
    {"a quoted include found only through another include root", "src/app/Planted.cpp", "#include \"Game.h\"\n",
     Search::GamesFolder, "games (rank 7) lies above app (rank 1)"},
    {"a quoted include in a header reached from a clean file", "src/app/Planted.h", "#include \"Game.h\"\n",
     Search::GamesFolder, "games (rank 7) lies above app (rank 1)"},
    {"an include of a file outside the trees", "src/app/Planted.cpp", "#include \"frames/Sessions.h\"\n",
     Search::BenchFolder, "a file of src/ includes bench/"},
    {"a test reaching outside the trees", "tests/e2e/Planted.cpp", "#include \"frames/Sessions.h\"\n",
     Search::BenchFolder, "bench/ has no rank"},
    {"an area of platform including one above it", "src/platform/display/Planted.cpp",
     "#include \"platform/render/Renderer.h\"\n", Search::WholeSource,
     "platform/render (rank 3) lies above platform/display (rank 2)"},
    {"an include that names no file", "src/app/Planted.cpp", "#include \"app/Nowhere.h\"\n", Search::WholeSource,
     "resolves to no file"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.name; }

// Opening the stream truncates an existing file, and the temporary closes at the end of the
// statement, so the text is on disk before the check reads it.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A tree whose files include only down the layers, and the commands that compile it.
class PlantedIncludesTest : public ::testing::TestWithParam<Planted> {
 protected:
  PlantedIncludesTest() {
    fs::create_directories(root() / "src");
    // Without an overwrite option copy_file throws if the target exists, so the fixture relies on
    // starting in an empty folder.
    fs::copy_file(REAL_TABLE, root() / "src" / "LayerRanks.txt");
    write(root() / "src/platform/core/Low.h", "#pragma once\n#include <stdio.h>\n");
    write(root() / "src/platform/render/Renderer.h", "#pragma once\n#include \"platform/core/Low.h\"\n");
    // The second include makes src/app/Planted.h reachable from a source, which the case that
    // plants into that header depends on.
    write(root() / "src/app/Core.cpp", "#include \"platform/core/Low.h\"\n#include \"Planted.h\"\n");
    write(root() / "src/app/Planted.h", "#pragma once\n");
    write(root() / "src/games/Game.h", "#pragma once\n#include \"app/Planted.h\"\n");
    write(root() / "src/games/Game.cpp", "#include \"Game.h\"\n#include \"platform/render/Renderer.h\"\n");
    // Neither command below reaches this header, so its line is read under the commands of the
    // nearest folder that has one.
    write(root() / "src/shell/VantrelloMain.h", "#pragma once\n#include \"games/Game.h\"\n");
    write(root() / "bench/frames/Sessions.h", "#pragma once\n");
    fs::create_directories(root() / "roots/platform");
    // The link gives a root where "platform/..." resolves but no other layer does. Targets are
    // compared as canonical paths, so a file found through it still counts as one of src/platform.
    fs::create_directory_symlink(root() / "src/platform", root() / "roots/platform/platform");
    for (const char* file : {"src/app/Core.cpp", "src/games/Game.cpp"}) commands.push_back(command(file, Search::WholeSource));
  }

  const fs::path& root() const { return folder.path(); }

  // The quote folders stay empty, so a quoted include is looked for beside the including file and
  // then in the bracket folders, in the order they are added here.
  CompileCommand command(const std::string& file, Search search) const {
    CompileCommand command{root() / file, {}, {}};
    // This root replaces src/ instead of joining it; with both in the list the shell header would
    // be found and the case would report a rank, not a missing file.
    if (search == Search::PlatformRoot) command.bracketDirs = {root() / "roots/platform"};
    else command.bracketDirs = {root() / "src"};
    // With this second root a bare "Game.h" in src/app is found in src/games, although the
    // include's text names no folder.
    if (search == Search::GamesFolder) command.bracketDirs.push_back(root() / "src/games");
    if (search == Search::BenchFolder) command.bracketDirs.push_back(root() / "bench");
    // Low.h includes stdio.h, which needs a system folder to resolve; otherwise even the unplanted
    // tree would report a problem.
    command.bracketDirs.push_back("/usr/include");
    return command;
  }

  // The files and `commands` are read at the time of the call, so a test plants and adds its
  // command first. The tests/ folder exists only when a case writes into it, and the check has to
  // accept its absence.
  std::vector<std::string> problems() const {
    const auto includes = resolveIncludes(root(), {"src", "tests"}, commands);
    return layerProblems(root(), RankTable::read(root() / "src/LayerRanks.txt"), includes, {});
  }

  test::TempFolder folder;
  std::vector<CompileCommand> commands;
};

// This is the baseline for the planted cases: since the tree alone gives no problem, the single
// one found there comes from the planted line.
TEST_F(PlantedIncludesTest, TheTreeAsWrittenPasses) {
  EXPECT_EQ(problems(), std::vector<std::string>{});
}

// For a header the commands are replaced, not extended. Game.cpp also reaches app/Planted.h, but
// without src/games among its folders, so keeping its command would add a second problem,
// "resolves to no file", for the same line.
TEST_P(PlantedIncludesTest, ThePlantedIncludeIsNamed) {
  const Planted& planted = GetParam();
  write(root() / planted.file, planted.text);
  // A header is compiled with the command of the source that includes it; a source with its own.
  if (fs::path(planted.file).extension() == ".cpp") commands.push_back(command(planted.file, planted.search));
  else commands = {command("src/app/Core.cpp", planted.search)};
  const auto found = problems();
  // The checks below read found[0], so a wrong count has to stop the test here.
  ASSERT_EQ(found.size(), 1u) << planted.name << ::testing::PrintToString(found);
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // message begins with the planted file's path, relative to the root, and a colon.
  EXPECT_EQ(found[0].rfind(std::string(planted.file) + ":", 0), 0u) << found[0];
  EXPECT_NE(found[0].find(planted.problem), std::string::npos) << found[0];
}

TEST_F(PlantedIncludesTest, AnAllowedIncludeThatResolvesNowherePasses) {
  write(root() / "src/app/Planted.cpp", "#include \"app/Nowhere.h\"\n");
  commands.push_back(command("src/app/Planted.cpp", Search::WholeSource));
  const auto includes = resolveIncludes(root(), {"src", "tests"}, commands);
  const auto ranks = RankTable::read(root() / "src/LayerRanks.txt");
  EXPECT_EQ(layerProblems(root(), ranks, includes, {{"src/app/Planted.cpp", "app/Nowhere.h"}}), std::vector<std::string>{});
  // The same include text allowed for Core.cpp does not cover Planted.cpp, because both halves of
  // the pair have to match.
  EXPECT_EQ(layerProblems(root(), ranks, includes, {{"src/app/Core.cpp", "app/Nowhere.h"}}).size(), 1u)
      << "the allowance is for one file";
}

// The files themselves form no cycle: Pick.cpp includes Reel.h, which includes Pick.h, which
// includes nothing. Only the folders go round, which is what loopProblems has to see.
TEST_F(PlantedIncludesTest, TwoFoldersOfOneLayerIncludingEachOtherAreALoop) {
  write(root() / "src/slots/Reel.h", "#pragma once\n#include \"superpick/Pick.h\"\n");
  write(root() / "src/superpick/Pick.h", "#pragma once\n");
  write(root() / "src/superpick/Pick.cpp", "#include \"slots/Reel.h\"\n");
  // One command is enough, as Pick.cpp leads to Reel.h and from there to Pick.h.
  commands.push_back(command("src/superpick/Pick.cpp", Search::WholeSource));
  const auto ranks = RankTable::read(root() / "src/LayerRanks.txt");
  const auto includes = resolveIncludes(root(), {"src", "tests"}, commands);
  EXPECT_EQ(layerProblems(root(), ranks, includes, {}), std::vector<std::string>{}) << "one rank, so no include runs up";
  const auto loops = loopProblems(root(), ranks, includes);
  ASSERT_EQ(loops.size(), 1u) << ::testing::PrintToString(loops);
  EXPECT_NE(loops[0].find("slots -> superpick -> slots"), std::string::npos) << loops[0];
}

TEST(RankTableTest, AMalformedLineIsRefusedWithItsNumber) {
  test::TempFolder folder;
  for (const auto& [text, problem] : std::vector<std::pair<std::string, std::string>>{
           {"0 platform\nfive app\n", ":2: not a rank: five"},
           {"0 platform\n1 app platform\n", ":2: platform is ranked twice"},
           {"# ranks\n3\n", ":2: a rank without folders"}}) {
    write(folder / "LayerRanks.txt", text);
    try {
      RankTable::read(folder / "LayerRanks.txt");
      // Reached only when read() did not throw; the failure is not fatal, so the remaining texts
      // are still tried.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
    }
  }
}

// GoogleTest wants unique parameter names of letters, digits and underscores, so the words of each
// name are joined with capitals: "a macro include of a game in app" becomes
// AMacroIncludeOfAGameInApp. Two names that differ only in punctuation or in the case of a word's
// first letter would collide.
INSTANTIATE_TEST_SUITE_P(Includes, PlantedIncludesTest, ::testing::ValuesIn(PLANTED),
                         [](const ::testing::TestParamInfo<Planted>& info) {
                           std::string name;
                           bool upper = true;
                           for (const char* c = info.param.name; *c; ++c) {
                             // The cast matters because isalnum is undefined for a negative char.
                             if (!std::isalnum(static_cast<unsigned char>(*c))) {
                               upper = true;
                               continue;
                             }
                             name += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
                             upper = false;
                           }
                           return name;
                         });

}  // namespace
}  // namespace vt::layers
