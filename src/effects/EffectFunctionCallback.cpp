/*
 * Splits a callback text into a dotted path and an argument, then runs the function registered
 * under the whole path. Start-up code fills the shared registry; call parses the text, refuses a
 * path without a class part, and otherwise looks it up there, turning ordinary exceptions into log
 * lines so that the effect continues.
 */
#include "effects/EffectFunctionCallback.h"

#include <exception>

#include "app/log/Loging.h"
#include "platform/core/FatalError.h"

namespace vt {
namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

EffectFunctionCallback::Registry& EffectFunctionCallback::registry() {
  // Built on first use, so registration during static initialisation finds it ready.
  static Registry functions;
  return functions;
}

EffectFunctionCallback::Parsed EffectFunctionCallback::parse(const std::string& callbackText) {
  Parsed parsed;
  // For " pkg.Cls.Fn  5 10 " the path is pkg.Cls.Fn, the class path pkg.Cls, the function name Fn
  // and the argument "5 10".
  const std::string text = trimmed(callbackText);
  const auto blank = text.find(' ');
  parsed.path = text.substr(0, blank);
  parsed.argument = blank == std::string::npos ? "" : trimmed(text.substr(blank + 1));
  const auto dot = parsed.path.rfind('.');
  parsed.functionName = dot == std::string::npos ? parsed.path : parsed.path.substr(dot + 1);
  parsed.classPath = dot == std::string::npos ? "" : parsed.path.substr(0, dot);
  return parsed;
}

void EffectFunctionCallback::call(const std::string& callbackText, const std::string& effectText,
                                  const DisplayObjectPtr& item, MTween& player) {
  const Parsed parsed = parse(callbackText);
  const std::string trying = "' functionName " + parsed.functionName;
  if (parsed.classPath.empty()) {
    // Only class-wide functions are offered; an item's own members and global functions are not.
    Loging::log("MTween.handleSpecialFunctionEffect could not do '" + effectText + trying);
    return;
  }
  try {
    registry().call(parsed.path, parsed.argument, item, player);
  } catch (const FatalError&) {
    // Handlers are tried in order, so this one must stay ahead of the general one to let fatal
    // errors out.
    throw;
  } catch (const std::exception& error) {
    Loging::log("MTween.handleSpecialFunctionEffect got exception trying '" + effectText + trying + " (" +
                error.what() + ")");
  }
}

}  // namespace vt
