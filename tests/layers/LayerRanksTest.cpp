// The folders of src/ form layers, bottom up. A file may include files of its own layer and of the
// layers below, never of one above; tests/ mirrors src/ and follows the same ranks. This test reads
// every quoted include of both trees and fails on one that runs up the layers, on a folder that
// has no rank yet, and on two folders of one layer that include each other round a loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vt {
namespace {

namespace fs = std::filesystem;

// The ranks, bottom up; README's Layout section names the same layers in the same order.
const std::map<std::string, int> RANKS = {
    {"platform", 0},                                                          // the platform layer
    {"app", 1},                                                               // the application core
    {"assets", 2},                                                            // the asset catalogue
    {"widgets", 3},                                                           // windows, buttons, bars, sound
    {"effects", 4},                                                           // text overlays, particles, effect engine
    {"slots", 5},     {"superpick", 5}, {"pickThree", 5}, {"poker", 5},       // slot engine and pick rules
    {"machine", 6},                                                           // this machine
    {"games", 7},     {"screens", 7},   {"journey", 7},   {"core", 7}, {"bridge", 7},  // games, screens, host kit
    {"shell", 8},                                                             // the application shell
    {"cli", 9},                                                               // the process entry
};
// src/main.cpp, the whole-game tests, the fuzz tests of every outside input and this check sit
// above everything.
constexpr int TOP = 10;
const std::set<std::string> TOP_TEST_FOLDERS = {"e2e", "fuzz", "layers"};

const fs::path ROOT = VT_SOURCE_DIR;

struct Include {
  fs::path file;
  int line;
  std::string text;
  std::string folder;  // the layer folder of the included file; empty outside src/ and tests/
};

// The first folder under src/ or tests/ of a path inside the project, or empty.
std::string layerFolderOf(const fs::path& path) {
  const fs::path relative = path.lexically_normal().lexically_relative(ROOT);
  auto part = relative.begin();
  if (part == relative.end() || (*part != "src" && *part != "tests")) return {};
  const fs::path tree = *part;
  if (++part == relative.end()) return {};
  const fs::path next = std::next(part) == relative.end() ? fs::path() : *part;
  return next.empty() ? tree.string() + "/" : next.string();
}

std::optional<int> rankOf(const std::string& folder) {
  if (auto found = RANKS.find(folder); found != RANKS.end()) return found->second;
  if (folder == "src/" || TOP_TEST_FOLDERS.count(folder)) return TOP;
  return std::nullopt;
}

// Where an include line points: beside the including file first, then from src/ or tests/ (the
// include roots), else outside the layers (a system header or the media generator's own).
std::string includedFolder(const fs::path& file, const std::string& text) {
  const fs::path beside = file.parent_path() / text;
  if (fs::exists(beside)) return layerFolderOf(beside);
  for (const char* base : {"src", "tests"})
    if (fs::exists(ROOT / base / text)) return layerFolderOf(ROOT / base / text);
  return {};
}

std::vector<Include> allIncludes() {
  static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> found;
  for (const char* base : {"src", "tests"}) {
    for (const auto& entry : fs::recursive_directory_iterator(ROOT / base)) {
      if (!entry.is_regular_file()) continue;
      const auto extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".h") continue;
      std::ifstream in(entry.path());
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        if (std::regex_search(line, match, includeLine))
          found.push_back({entry.path(), number, match[1], includedFolder(entry.path(), match[1])});
      }
    }
  }
  return found;
}

std::string where(const Include& include) {
  return include.file.lexically_relative(ROOT).string() + ":" + std::to_string(include.line) + " includes \"" +
         include.text + "\"";
}

TEST(LayerRanks, EveryFolderOfBothTreesHasARank) {
  for (const char* base : {"src", "tests"}) {
    for (const auto& entry : fs::directory_iterator(ROOT / base)) {
      if (!entry.is_directory()) continue;
      EXPECT_TRUE(rankOf(entry.path().filename().string()).has_value())
          << base << "/" << entry.path().filename().string() << " has no layer rank: give it one in this test";
    }
  }
}

TEST(LayerRanks, NoIncludeRunsUpTheLayers) {
  const auto includes = allIncludes();
  ASSERT_GT(includes.size(), 1000u) << "the include lines were not found under " << ROOT;
  for (const auto& include : includes) {
    if (include.folder.empty()) continue;
    const auto from = rankOf(layerFolderOf(include.file));
    const auto to = rankOf(include.folder);
    if (!from || !to) continue;  // reported by the test above
    EXPECT_LE(*to, *from) << where(include) << ": " << include.folder << " lies above "
                          << layerFolderOf(include.file);
  }
}

// Within one layer folders may use each other, but not both ways round: a loop would make the two
// one subsystem in all but name.
TEST(LayerRanks, NoLoopBetweenFoldersOfOneLayer) {
  std::map<std::string, std::set<std::string>> uses;
  for (const auto& include : allIncludes()) {
    const std::string from = layerFolderOf(include.file);
    if (include.file.lexically_relative(ROOT).begin()->string() != "src") continue;
    if (!include.folder.empty() && include.folder != from && RANKS.count(from) && RANKS.count(include.folder))
      uses[from].insert(include.folder);
  }
  std::set<std::string> done;
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    if (auto loop = std::find(path.begin(), path.end(), folder); loop != path.end()) {
      std::string text;
      for (auto at = loop; at != path.end(); ++at) text += *at + " -> ";
      ADD_FAILURE() << "the folders include each other round a loop: " << text << folder;
      return;
    }
    if (done.count(folder)) return;
    path.push_back(folder);
    for (const auto& used : uses[folder]) visit(used);
    path.pop_back();
    done.insert(folder);
  };
  for (const auto& [folder, rank] : RANKS) visit(folder);
}

}  // namespace
}  // namespace vt
