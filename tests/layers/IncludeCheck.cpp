#include "IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "platform/clip/Json.h"

namespace vt::layers {

namespace {

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The words of a command line as a POSIX shell splits them (quotes and backslashes).
std::vector<std::string> shellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote == '\'') {
      if (c == '\'') quote = 0;
      else word += c;
    } else if (quote == '"') {
      if (c == '"') quote = 0;
      else if (c == '\\' && i + 1 < line.size() && std::string("\"\\$`").find(line[i + 1]) != std::string::npos) word += line[++i];
      else word += c;
    } else if (c == '\'' || c == '"') {
      quote = c, inWord = true;
    } else if (c == '\\' && i + 1 < line.size()) {
      word += line[++i], inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(word), word.clear(), inWord = false;
    } else {
      word += c, inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

CompileCommand commandOf(const JsonValue& entry, const std::vector<fs::path>& compilerDirs) {
  const fs::path directory = entry.find("directory") ? entry.find("directory")->asString() : std::string();
  std::vector<std::string> words;
  if (const JsonValue* arguments = entry.find("arguments")) {
    for (const JsonValue& word : arguments->asArray()) words.push_back(word.asString());
  } else if (const JsonValue* command = entry.find("command")) {
    words = shellWords(command->asString());
  }
  auto absolute = [&](const std::string& path) { return fs::path(path).is_absolute() ? fs::path(path) : directory / path; };
  CompileCommand command;
  const JsonValue* file = entry.find("file");
  if (!file) throw std::runtime_error("a compile command without its file");
  command.file = absolute(file->asString());
  std::vector<fs::path> includeDirs, systemDirs, afterDirs;
  const std::vector<std::pair<std::string, std::vector<fs::path>*>> flags = {
      {"-iquote", &command.quoteDirs}, {"-isystem", &systemDirs}, {"-idirafter", &afterDirs}, {"-I", &includeDirs}};
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (const auto& [flag, into] : flags) {
      if (words[i].rfind(flag, 0) != 0) continue;
      const std::string rest = words[i].substr(flag.size());
      if (!rest.empty()) into->push_back(absolute(rest));
      else if (i + 1 < words.size()) into->push_back(absolute(words[++i]));
      break;
    }
  }
  for (const std::vector<fs::path>* list : std::initializer_list<const std::vector<fs::path>*>{&includeDirs, &systemDirs, &compilerDirs, &afterDirs})
    command.bracketDirs.insert(command.bracketDirs.end(), list->begin(), list->end());
  return command;
}

bool isWithin(const fs::path& path, const fs::path& folder) {
  const auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

fs::path canonicalOf(const fs::path& path) {
  std::error_code error;
  const fs::path canonical = fs::canonical(path, error);
  return error ? path.lexically_normal() : canonical;
}

// One include line as written.
struct Written {
  int line;
  std::string text;
  bool angled;
  bool macro;
};

std::vector<Written> includeLinesOf(const fs::path& file) {
  static const std::regex named(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
  static const std::regex byMacro(R"(^\s*#\s*include\s+([A-Za-z_][A-Za-z_0-9]*))");
  std::vector<Written> lines;
  std::ifstream in(file);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::smatch match;
    if (std::regex_search(line, match, named)) lines.push_back({number, match[2], match[1] == "<", false});
    else if (std::regex_search(line, match, byMacro)) lines.push_back({number, match[1], false, true});
  }
  return lines;
}

bool isSourceFile(const fs::path& path) {
  const auto extension = path.extension();
  return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc";
}

// The walk of the includes of every command, each file read once per distinct search.
class Walker {
 public:
  Walker(const fs::path& root, const std::vector<std::string>& trees) : _root(canonicalOf(root)) {
    for (const auto& tree : trees) _trees.push_back(_root / tree);
  }

  void walk(const CompileCommand& command) {
    const int search = searchId(command);
    visit(command.file, command, search);
  }
  // The files of the trees that no command reached.
  std::vector<fs::path> unreached() const {
    std::vector<fs::path> files;
    for (const auto& tree : _trees) {
      if (!fs::exists(tree)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(tree))
        if (entry.is_regular_file() && isSourceFile(entry.path()) && !_reached.contains(canonicalOf(entry.path())))
          files.push_back(entry.path());
    }
    return files;
  }
  std::vector<IncludeLine> takeLines() { return std::move(_lines); }

 private:
  int searchId(const CompileCommand& command) {
    std::string key;
    for (const auto& dir : command.quoteDirs) key += dir.string() + '\n';
    key += '\t';
    for (const auto& dir : command.bracketDirs) key += dir.string() + '\n';
    return _searches.emplace(key, int(_searches.size())).first->second;
  }

  bool inTrees(const fs::path& canonical) const {
    return std::any_of(_trees.begin(), _trees.end(), [&](const fs::path& tree) { return isWithin(canonical, tree); });
  }

  // The file an include names, as the compiler finds it: a quoted name beside the including file,
  // then in the quote folders, then as a bracketed one.
  std::optional<fs::path> find(const fs::path& includer, const Written& written, const CompileCommand& command) {
    auto existing = [](const fs::path& candidate) -> std::optional<fs::path> {
      std::error_code error;
      if (fs::is_regular_file(candidate, error)) return candidate;
      return std::nullopt;
    };
    if (!written.angled) {
      if (auto found = existing(includer.parent_path() / written.text)) return found;
      for (const auto& dir : command.quoteDirs)
        if (auto found = existing(dir / written.text)) return found;
    }
    for (const auto& dir : command.bracketDirs)
      if (auto found = existing(dir / written.text)) return found;
    return std::nullopt;
  }

  void visit(const fs::path& reachedAs, const CompileCommand& command, int search) {
    const fs::path file = canonicalOf(reachedAs);
    if (!isWithin(file, _root) || !_visited.insert({file.string(), search}).second) return;
    const bool checked = inTrees(file);
    if (checked) _reached.insert(file);
    for (const Written& written : linesOf(file)) {
      std::optional<fs::path> target;
      std::optional<fs::path> foundAs;
      if (!written.macro && (foundAs = find(reachedAs, written, command))) target = canonicalOf(*foundAs);
      if (checked) {
        const std::string key = file.string() + ':' + std::to_string(written.line) + ':' + (target ? target->string() : "");
        if (_listed.insert(key).second)
          _lines.push_back({file, written.line, written.text, written.angled, written.macro, target});
      }
      if (foundAs) visit(*foundAs, command, search);
    }
  }

  const std::vector<Written>& linesOf(const fs::path& file) {
    auto found = _read.find(file.string());
    if (found == _read.end()) found = _read.emplace(file.string(), includeLinesOf(file)).first;
    return found->second;
  }

  fs::path _root;
  std::vector<fs::path> _trees;
  std::unordered_map<std::string, int> _searches;
  std::set<std::pair<std::string, int>> _visited;
  std::unordered_map<std::string, std::vector<Written>> _read;
  std::set<fs::path> _reached;
  std::set<std::string> _listed;
  std::vector<IncludeLine> _lines;
};

std::string where(const fs::path& root, const IncludeLine& include) {
  const std::string written = include.angled ? "<" + include.text + ">" : include.macro ? include.text : "\"" + include.text + "\"";
  return include.file.lexically_relative(canonicalOf(root)).string() + ":" + std::to_string(include.line) + " includes " +
         written;
}

std::string nameOfRank(int rank) { return rank == RankTable::TOP ? "top" : std::to_string(rank); }

}  // namespace

RankTable RankTable::read(const fs::path& file) {
  RankTable table;
  std::istringstream lines(readText(file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string rank;
    if (!(words >> rank)) continue;
    int value = TOP;
    if (rank != "top") {
      std::size_t used = 0;
      try {
        value = std::stoi(rank, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != rank.size() || value < 0) throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": not a rank: " + rank);
    }
    std::string folder;
    bool any = false;
    while (words >> folder) {
      any = true;
      if (!table._ranks.emplace(folder, value).second)
        throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + folder + " is ranked twice");
    }
    if (!any) throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": a rank without folders");
  }
  return table;
}

std::optional<int> RankTable::rankOf(const std::string& folder) const {
  if (auto found = _ranks.find(folder); found != _ranks.end()) return found->second;
  return std::nullopt;
}

bool RankTable::ranksAreasOf(const std::string& folder) const {
  const auto next = _ranks.lower_bound(folder + "/");
  return next != _ranks.end() && next->first.rfind(folder + "/", 0) == 0;
}

std::vector<CompileCommand> readCompileCommands(const fs::path& database, const std::vector<fs::path>& compilerDirs) {
  std::vector<CompileCommand> commands;
  const JsonValue document = parseJson(readText(database));
  for (const JsonValue& entry : document.asArray()) commands.push_back(commandOf(entry, compilerDirs));
  return commands;
}

std::vector<IncludeLine> resolveIncludes(const fs::path& root, const std::vector<std::string>& trees,
                                         const std::vector<CompileCommand>& commands) {
  Walker walker(root, trees);
  for (const auto& command : commands) walker.walk(command);
  // A file no command reaches is read as the commands of the nearest folder with one would read it.
  for (const fs::path& file : walker.unreached()) {
    for (fs::path folder = canonicalOf(file).parent_path(); isWithin(folder, canonicalOf(root)); folder = folder.parent_path()) {
      bool found = false;
      for (const auto& command : commands) {
        if (canonicalOf(command.file).parent_path() != folder) continue;
        CompileCommand borrowed = command;
        borrowed.file = file;
        walker.walk(borrowed);
        found = true;
        break;
      }
      if (found || folder == folder.parent_path()) break;
    }
  }
  return walker.takeLines();
}

Place placeOf(const fs::path& root, const fs::path& file) {
  const fs::path relative = canonicalOf(file).lexically_relative(canonicalOf(root));
  if (relative.empty() || *relative.begin() == "..") return {};
  std::vector<std::string> parts;
  for (const auto& part : relative) parts.push_back(part.string());
  Place place{parts[0], parts[0], ""};
  if (parts[0] != "src" && parts[0] != "tests") return place;
  if (parts.size() < 3) return {parts[0], "top", ""};
  place.folder = parts[1];
  if (parts.size() >= 4) place.area = parts[1] + "/" + parts[2];
  return place;
}

std::vector<std::string> layerProblems(const fs::path& root, const RankTable& ranks,
                                       const std::vector<IncludeLine>& includes, const AllowedIncludes& unresolvedAllowed) {
  std::vector<std::string> problems;
  for (const IncludeLine& include : includes) {
    const Place from = placeOf(root, include.file);
    if (include.macro) {
      problems.push_back(where(root, include) + ": an include by macro, which the check cannot follow: name the file");
      continue;
    }
    if (!include.target) {
      const std::string file = include.file.lexically_relative(canonicalOf(root)).string();
      if (!unresolvedAllowed.contains({file, include.text}))
        problems.push_back(where(root, include) + ": resolves to no file under the build's include folders");
      continue;
    }
    const Place to = placeOf(root, *include.target);
    if (to.tree.empty()) continue;  // a header of the system or of a library
    if (from.tree == "src" && to.tree != "src") {
      problems.push_back(where(root, include) + ": a file of src/ includes " + to.tree + "/, outside src/");
      continue;
    }
    const auto fromRank = ranks.rankOf(from.folder);
    const auto toRank = ranks.rankOf(to.folder);
    if (!fromRank) continue;  // the folder's own test reports it
    if (!toRank) {
      problems.push_back(where(root, include) + ": " + to.tree + "/" + (to.tree == to.folder ? "" : to.folder + "/") +
                         " has no rank among the layers");
      continue;
    }
    if (*toRank > *fromRank) {
      problems.push_back(where(root, include) + ": " + to.folder + " (rank " + nameOfRank(*toRank) + ") lies above " +
                         from.folder + " (rank " + nameOfRank(*fromRank) + ")");
      continue;
    }
    if (from.folder == to.folder && ranks.ranksAreasOf(from.folder) && !from.area.empty() && !to.area.empty()) {
      const auto fromArea = ranks.rankOf(from.area), toArea = ranks.rankOf(to.area);
      if (!fromArea || !toArea)
        problems.push_back(where(root, include) + ": " + (fromArea ? to.area : from.area) + " has no rank among the areas of " +
                           from.folder);
      else if (*toArea > *fromArea)
        problems.push_back(where(root, include) + ": " + to.area + " (rank " + std::to_string(*toArea) + ") lies above " +
                           from.area + " (rank " + std::to_string(*fromArea) + ")");
    }
  }
  return problems;
}

std::vector<std::string> loopProblems(const fs::path& root, const RankTable& ranks,
                                      const std::vector<IncludeLine>& includes) {
  // Folder -> the folders it includes, for the folders of src/ and for the ranked areas of each.
  std::map<std::string, std::set<std::string>> uses;
  for (const IncludeLine& include : includes) {
    if (!include.target) continue;
    const Place from = placeOf(root, include.file), to = placeOf(root, *include.target);
    if (from.tree != "src" || to.tree != "src") continue;
    if (from.folder != to.folder) {
      if (ranks.rankOf(from.folder) && ranks.rankOf(to.folder)) uses[from.folder].insert(to.folder);
    } else if (from.area != to.area && ranks.rankOf(from.area) && ranks.rankOf(to.area)) {
      uses[from.area].insert(to.area);
    }
  }
  std::vector<std::string> problems;
  std::set<std::string> done;
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    if (auto loop = std::find(path.begin(), path.end(), folder); loop != path.end()) {
      std::string text;
      for (auto at = loop; at != path.end(); ++at) text += *at + " -> ";
      problems.push_back("the folders include each other round a loop: " + text + folder);
      return;
    }
    if (done.contains(folder)) return;
    path.push_back(folder);
    for (const auto& used : uses[folder]) visit(used);
    path.pop_back();
    done.insert(folder);
  };
  for (const auto& [folder, rank] : ranks.ranks()) visit(folder);
  return problems;
}

}  // namespace vt::layers
