#include "cli/CommandLine.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/host/Host.h"
#include "platform/host/KeyMap.h"

namespace vt {

namespace {

template <class Number>
bool parseNumber(const std::string& text, Number& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A time of the run in ms: from 0 up to the longest run the command line takes.
bool parseTime(const std::string& text, Millis& ms) {
  return parseNumber(text, ms) && ms >= 0 && ms <= CommandLine::MAX_MS;
}

// Splits "WHAT@MS" at its last '@'.
bool splitAt(const std::string& text, std::string& what, Millis& at) {
  const auto sign = text.rfind('@');
  if (sign == std::string::npos || sign == 0) return false;
  what = text.substr(0, sign);
  return parseTime(text.substr(sign + 1), at);
}

bool parseClick(const std::string& text, CommandLine::Click& click) {
  std::string where;
  if (!splitAt(text, where, click.at)) return false;
  const auto comma = where.find(',');
  if (comma == std::string::npos) return false;
  // A click is at a point of the stage: "nan" and "inf", which the number reader takes, are not.
  return parseNumber(where.substr(0, comma), click.x) && parseNumber(where.substr(comma + 1), click.y) &&
         std::isfinite(click.x) && std::isfinite(click.y);
}

// An argument as an error message quotes it: control characters written as \xNN, so that the
// message stays one line whatever was typed.
std::string shown(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      static const char* const HEX = "0123456789abcdef";
      out += std::string("\\x") + HEX[c >> 4] + HEX[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Reads an option's value into the options. False when the value is refused: `why` then says why,
// or stays empty for the plain "expects VALUE" message.
using Setter = std::function<bool(CommandLine&, const std::string& value, std::string& why)>;

struct Flag {
  bool takesValue;
  Setter set;
  const char* valueName;
  const char* help;
};

bool setTrue(bool& option) { return option = true; }

// Whether a folder the line names is there; `why` says so when it is not. A mistyped folder then
// shows before the run instead of in its trace (a media folder) or at its end (a screenshot's).
bool folderThere(const std::filesystem::path& folder, const std::string& option, std::string& why) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return true;
  why = "there is no folder '" + shown(folder.string()) + "' for '" + option + "'";
  return false;
}

// A screenshot goes into a folder that is there already.
bool readScreenshot(CommandLine& o, const std::string& v, std::string& why) {
  CommandLine::Screenshot shot;
  if (!splitAt(v, shot.file, shot.at)) return false;
  if (!folderThere(std::filesystem::path(shot.file).parent_path(), "--screenshot " + shown(v), why)) return false;
  o.screenshots.push_back(shot);
  return true;
}

bool readMediaDir(CommandLine& o, const std::string& v, std::string& why) {
  if (v.empty() || !folderThere(v, "--media-dir " + shown(v), why)) return false;
  o.mediaDir = v;
  return true;
}

// A click lands on a point of the stage, which the game's 960x576 design size covers.
bool readClick(CommandLine& o, const std::string& v, std::string& why) {
  CommandLine::Click click;
  if (!parseClick(v, click)) return false;
  if (click.x < 0 || click.y < 0 || click.x >= Host::STAGE_WIDTH || click.y >= Host::STAGE_HEIGHT) {
    why = "'--click " + shown(v) + "' is off the stage: X goes from 0 to under " + std::to_string(Host::STAGE_WIDTH) +
          ", Y from 0 to under " + std::to_string(Host::STAGE_HEIGHT);
    return false;
  }
  o.clicks.push_back(click);
  return true;
}

bool readKey(CommandLine& o, const std::string& v, std::string& why) {
  CommandLine::Key key;
  if (!splitAt(v, key.key, key.at)) return false;
  if (!keyCodesForName(key.key)) {
    why = "unknown key '" + shown(key.key) + "' in '--key " + shown(v) + "': give " + keyNameChoices();
    return false;
  }
  o.keys.push_back(key);
  return true;
}

const std::map<std::string, Flag>& flags() {
  static const std::map<std::string, Flag> table = {
      {"--help", {false, [](CommandLine& o, const std::string&, std::string&) { return setTrue(o.help); }, "",
                  "show this help (also -h)"}},
      {"--version", {false, [](CommandLine& o, const std::string&, std::string&) { return setTrue(o.version); }, "",
                     "print the version"}},
      {"--headless", {false, [](CommandLine& o, const std::string&, std::string&) { return setTrue(o.headless); }, "",
                      "run without a window, on the virtual clock"}},
      {"--real-time", {false, [](CommandLine& o, const std::string&, std::string&) { return setTrue(o.realTime); }, "",
                       "headless on the real clock instead; without --run-ms it runs until stopped"}},
      {"--run-ms", {true, [](CommandLine& o, const std::string& v, std::string&) {
                      Millis ms = 0;
                      if (!parseTime(v, ms)) return false;
                      o.runMs = ms;
                      return true;
                    }, "N", "stop after N ms of game time"}},
      {"--screenshot", {true, readScreenshot, "FILE@MS", "write the stage as PNG at that time (repeatable)"}},
      {"--click", {true, readClick, "X,Y@MS", "click at stage coordinates at that time (repeatable)"}},
      {"--key", {true, readKey, "K@MS", "press a key at that time (repeatable)"}},
      {"--seed", {true, [](CommandLine& o, const std::string& v, std::string&) {
                    std::uint64_t seed = 0;
                    if (!parseNumber(v, seed)) return false;
                    o.seed = seed;
                    return true;
                  }, "N", "seed the random source: the same seed plays the same game"}},
      {"--data-dir", {true, [](CommandLine& o, const std::string& v, std::string&) {
                        o.dataDir = v;
                        return !v.empty();
                      }, "DIR", "the saved game's folder (by default $XDG_DATA_HOME/vantrello,\n"
                                "or ~/.local/share/vantrello when XDG_DATA_HOME is not set)"}},
      {"--media-dir", {true, readMediaDir, "DIR", "pictures and sounds here replace the built-in ones by name"}},
  };
  return table;
}

// Short names of options.
const std::map<std::string, std::string>& shortNames() {
  static const std::map<std::string, std::string> table = {{"-h", "--help"}};
  return table;
}

// What the options ask for together: every scripted step within the run, and a headless run on
// the virtual clock with an end (it would otherwise race through game time without one).
std::string checkTogether(const CommandLine& o) {
  if (o.runMs) {
    auto late = [&](const char* option, Millis at) {
      return std::string("the ") + option + " step at " + std::to_string(at) + " ms falls after the end of the run (" +
             "--run-ms " + std::to_string(*o.runMs) + ")";
    };
    for (const auto& shot : o.screenshots)
      if (shot.at > *o.runMs) return late("--screenshot", shot.at);
    for (const auto& click : o.clicks)
      if (click.at > *o.runMs) return late("--click", click.at);
    for (const auto& key : o.keys)
      if (key.at > *o.runMs) return late("--key", key.at);
  }
  const bool anyStep = !o.screenshots.empty() || !o.clicks.empty() || !o.keys.empty();
  if (o.headless && !o.realTime && !o.runMs && !anyStep)
    return "a headless run needs an end: add --run-ms N (the game time it plays), or --real-time to run until "
           "stopped";
  return {};
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    if (const auto full = shortNames().find(name); full != shortNames().end()) name = full->second;
    std::string value;
    bool inlineValue = false;
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const auto found = flags().find(name);
    if (found == flags().end()) {
      result.error = "unknown option '" + shown(args[i]) + "'";
      return result;
    }
    const Flag& flag = found->second;
    if (flag.takesValue && !inlineValue) {
      if (i + 1 >= args.size()) {
        result.error = "option '" + shown(name) + "' needs a value " + flag.valueName;
        return result;
      }
      value = args[++i];
    } else if (!flag.takesValue && inlineValue) {
      result.error = "option '" + shown(name) + "' takes no value";
      return result;
    }
    std::string why;
    if (!flag.set(result.options, value, why)) {
      result.error = !why.empty() ? why
                                  : "option '" + shown(name) + "' expects " + flag.valueName + ", not '" +
                                        shown(value) + "'";
      return result;
    }
  }
  // Help and the version are answered whatever else the line holds.
  if (!result.options.help && !result.options.version) result.error = checkTogether(result.options);
  return result;
}

std::string usageText() {
  std::string text = "Usage: vantrello [options]\n\nOptions:\n";
  constexpr std::size_t HELP_COLUMN = 26;
  for (const auto& [name, flag] : flags()) {
    std::string left = "  " + name + (flag.takesValue ? std::string(" ") + flag.valueName : "");
    if (left.size() < HELP_COLUMN) left.resize(HELP_COLUMN, ' ');
    // A help text of two lines goes on under its first.
    std::string help = flag.help;
    for (auto at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
      help.insert(at + 1, HELP_COLUMN, ' ');
    text += left + help + "\n";
  }
  return text +
         "\nThe game's trace goes to standard output. What you must read (a refusal, a failure, what is\n"
         "not saved) goes to standard error, each line beginning \"vantrello: \".\n";
}

}  // namespace vt
