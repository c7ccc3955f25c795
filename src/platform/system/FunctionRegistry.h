#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt {

// Calling a name that no function was registered under.
class UnknownFunction : public std::runtime_error {
 public:
  explicit UnknownFunction(const std::string& name)
      : std::runtime_error("no function is registered under the name \"" + name + "\"") {}
};

// Checks a dotted function name such as "com.brevanox.vantrello.SupportGame.OnHugeWin": parts
// of letters, digits and "_", not starting with a digit, joined by single dots.
bool isDottedName(const std::string& name);

// A closed table of functions called by dotted name: every callable name is added at start-up,
// and nothing else can be reached through it (no symbol lookup, no loading).
template <class... Args>
class FunctionRegistry {
 public:
  using Function = std::function<void(Args...)>;

  // Throws std::invalid_argument for a name that is not dotted or is registered already.
  void add(const std::string& name, Function function) {
    if (!isDottedName(name)) throw std::invalid_argument("\"" + name + "\" is not a dotted function name");
    if (!function) throw std::invalid_argument("no function given for \"" + name + "\"");
    if (!_functions.emplace(name, std::move(function)).second)
      throw std::invalid_argument("a function is registered under \"" + name + "\" already");
  }

  bool contains(const std::string& name) const { return _functions.count(name) > 0; }

  // Calls the function; UnknownFunction when none has that name. What the function throws passes.
  void call(const std::string& name, Args... args) const {
    auto found = _functions.find(name);
    if (found == _functions.end()) throw UnknownFunction(name);
    found->second(std::forward<Args>(args)...);
  }

  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& [name, function] : _functions) result.push_back(name);
    return result;
  }

 private:
  std::map<std::string, Function> _functions;
};

}  // namespace vt
