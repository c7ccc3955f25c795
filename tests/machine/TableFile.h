#pragma once
// Reads a table file of the tests: one row a line, a kind and its keys before a colon, its values
// after it, all separated by blanks; "#" starts a comment line. A value "-" reads as none (NaN). A
// value may hold a quoted text ("delay_SF ", label="BIG WIN"): the quotes go, blanks inside stay,
// and \n, \" and \\ stand for a line break, a quote and a backslash.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace vt::test {

struct TableRow {
  std::vector<std::string> keys;
  std::vector<std::string> values;

  int key(std::size_t i = 0) const { return std::stoi(keys.at(i)); }
  double number(std::size_t i) const {
    const std::string& v = values.at(i);
    if (v == "-") return std::numeric_limits<double>::quiet_NaN();
    if (v.starts_with("0x")) return static_cast<double>(std::stoull(v, nullptr, 16));
    return std::stod(v, nullptr);
  }
  std::vector<double> numbers() const {
    std::vector<double> all;
    for (std::size_t i = 0; i < values.size(); ++i) all.push_back(number(i));
    return all;
  }
};

class TableFile {
 public:
  explicit TableFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line.front() == '#') continue;
      const auto colon = line.find(':');
      EXPECT_NE(colon, std::string::npos) << line;
      std::istringstream left(line.substr(0, colon));
      Entry entry;
      left >> entry.kind;
      for (std::string word; left >> word;) entry.row.keys.push_back(word);
      entry.row.values = words(line.substr(colon + 1));
      _entries.push_back(std::move(entry));
    }
  }

  // The rows of one kind, in file order.
  std::vector<TableRow> rows(const std::string& kind) const {
    std::vector<TableRow> found;
    for (const auto& e : _entries)
      if (e.kind == kind) found.push_back(e.row);
    EXPECT_FALSE(found.empty()) << "no rows of kind " << kind;
    return found;
  }
  // The rows of one kind with each of a row's keys made a row of its own.
  std::vector<TableRow> rowsByKey(const std::string& kind) const {
    std::vector<TableRow> found;
    for (const auto& row : rows(kind))
      for (const auto& key : row.keys) found.push_back({{key}, row.values});
    return found;
  }

 private:
  static std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> found;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (quoted && c == '\\' && i + 1 < text.size()) {
        const char next = text[++i];
        word += next == 'n' ? '\n' : next;
      } else if (c == '"') {
        quoted = !quoted;
        inWord = true;
      } else if (!quoted && (c == ' ' || c == '\t')) {
        if (inWord) found.push_back(word);
        word.clear();
        inWord = false;
      } else {
        word += c;
        inWord = true;
      }
    }
    EXPECT_FALSE(quoted) << "unclosed quote in: " << text;
    if (inWord) found.push_back(word);
    return found;
  }

  struct Entry {
    std::string kind;
    TableRow row;
  };
  std::vector<Entry> _entries;
};

// Numbers compare equal when both are none.
inline bool sameNumber(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

}  // namespace vt::test
