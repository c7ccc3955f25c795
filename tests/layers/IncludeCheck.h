#pragma once
// The layer check's machinery: the rank table, the build's compile commands, and every include line
// of the checked trees resolved to a file as the compiler resolves it.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vt::layers {

namespace fs = std::filesystem;

// src/LayerRanks.txt: folder -> rank, and "folder/area" -> rank among the folder's areas.
class RankTable {
 public:
  // Above every rank of the table.
  static constexpr int TOP = 1 << 20;

  // Throws std::runtime_error naming the line of a malformed entry.
  static RankTable read(const fs::path& file);

  std::optional<int> rankOf(const std::string& folder) const;
  // Whether the areas of `folder` are ranked ("platform" has "platform/core", ...).
  bool ranksAreasOf(const std::string& folder) const;
  const std::map<std::string, int>& ranks() const { return _ranks; }

 private:
  std::map<std::string, int> _ranks;
};

// How the compiler looks for the includes of one translation unit.
struct CompileCommand {
  fs::path file;
  std::vector<fs::path> quoteDirs;    // -iquote, searched for "..." after the including file's folder
  std::vector<fs::path> bracketDirs;  // -I, -isystem, the compiler's own, -idirafter: <...> and then "..."
};

// The commands of a compile_commands.json, each given `compilerDirs` (the compiler's built-in
// include folders) after its own. Throws std::runtime_error when the file cannot be read.
std::vector<CompileCommand> readCompileCommands(const fs::path& database, const std::vector<fs::path>& compilerDirs);

// One include line of a checked file, with the file it names under one compile command.
struct IncludeLine {
  fs::path file;  // canonical
  int line = 0;
  std::string text;   // what is between the quotes or brackets, or the macro's name
  bool angled = false;
  bool macro = false;                 // #include NAME: what it names depends on the preprocessor
  std::optional<fs::path> target;     // canonical; none when it resolves nowhere
};

// Every include line of the files under `root`/<tree> for each tree of `trees`, resolved as the
// compiler resolves it under each command that reaches the file (a line that resolves alike under
// several is listed once). A checked file that no command reaches is read under the commands of the
// nearest folder that has one. Files outside the project are not read; files of the project outside
// the trees are followed but their own lines are not listed.
std::vector<IncludeLine> resolveIncludes(const fs::path& root, const std::vector<std::string>& trees,
                                         const std::vector<CompileCommand>& commands);

// Where a file of the project stands in the layers: its tree ("src", "tests", or the first folder
// below the root for a file elsewhere in the project), its folder ("platform", "top" for a file at
// the top of src/ or tests/, or that first folder), and its area within the folder ("platform/core",
// empty when it has none). Empty tree for a file outside the project.
struct Place {
  std::string tree;
  std::string folder;
  std::string area;
};
Place placeOf(const fs::path& root, const fs::path& file);

// What is wrong with the include lines, one message each: an include up the layers (of folders, or
// of areas within a folder), a file of src/ including one outside src/, a test including a file
// outside the ranked folders, a macro include, and an include that resolves nowhere unless it is in
// `unresolvedAllowed` (the including file, relative to the root, and the include's text).
using AllowedIncludes = std::set<std::pair<std::string, std::string>>;
std::vector<std::string> layerProblems(const fs::path& root, const RankTable& ranks,
                                       const std::vector<IncludeLine>& includes, const AllowedIncludes& unresolvedAllowed);

// Folders of src/ (or areas of one folder) that include each other round a loop, one message per loop.
std::vector<std::string> loopProblems(const fs::path& root, const RankTable& ranks,
                                      const std::vector<IncludeLine>& includes);

}  // namespace vt::layers
