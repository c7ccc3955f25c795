#include "cli/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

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

using Setter = std::function<bool(CommandLine&, const std::string&)>;

struct Flag {
  bool takesValue;
  Setter set;
  const char* valueName;
  const char* help;
};

const std::map<std::string, Flag>& flags() {
  static const std::map<std::string, Flag> table = {
      {"--help", {false, [](CommandLine& o, const std::string&) { return o.help = true; }, "", "show this help"}},
      {"--version", {false, [](CommandLine& o, const std::string&) { return o.version = true; }, "", "print the version"}},
      {"--headless", {false, [](CommandLine& o, const std::string&) { return o.headless = true; }, "",
                      "run without a window, on the virtual clock"}},
      {"--real-time", {false, [](CommandLine& o, const std::string&) { return o.realTime = true; }, "",
                       "headless on the real clock instead"}},
      {"--run-ms", {true, [](CommandLine& o, const std::string& v) {
                      Millis ms = 0;
                      if (!parseTime(v, ms)) return false;
                      o.runMs = ms;
                      return true;
                    }, "N", "stop after N ms of game time"}},
      {"--screenshot", {true, [](CommandLine& o, const std::string& v) {
                          CommandLine::Screenshot shot;
                          if (!splitAt(v, shot.file, shot.at)) return false;
                          o.screenshots.push_back(shot);
                          return true;
                        }, "FILE@MS", "write the stage as PNG at that time (repeatable)"}},
      {"--click", {true, [](CommandLine& o, const std::string& v) {
                     CommandLine::Click click;
                     if (!parseClick(v, click)) return false;
                     o.clicks.push_back(click);
                     return true;
                   }, "X,Y@MS", "click at stage coordinates at that time (repeatable)"}},
      {"--key", {true, [](CommandLine& o, const std::string& v) {
                   CommandLine::Key key;
                   if (!splitAt(v, key.key, key.at)) return false;
                   o.keys.push_back(key);
                   return true;
                 }, "K@MS", "press a key at that time (repeatable)"}},
      {"--seed", {true, [](CommandLine& o, const std::string& v) {
                    std::uint64_t seed = 0;
                    if (!parseNumber(v, seed)) return false;
                    o.seed = seed;
                    return true;
                  }, "N", "seed the random source: the same seed plays the same game"}},
      {"--data-dir", {true, [](CommandLine& o, const std::string& v) {
                        o.dataDir = v;
                        return !v.empty();
                      }, "DIR", "where the saved game and logs live"}},
      {"--media-dir", {true, [](CommandLine& o, const std::string& v) {
                         o.mediaDir = v;
                         return !v.empty();
                       }, "DIR", "pictures and sounds here replace the built-in ones by name"}},
  };
  return table;
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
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
    if (!flag.set(result.options, value)) {
      result.error =
          "option '" + shown(name) + "' expects " + flag.valueName + ", not '" + shown(value) + "'";
      return result;
    }
  }
  return result;
}

std::string usageText() {
  std::string text = "Usage: vantrello [options]\n\nOptions:\n";
  for (const auto& [name, flag] : flags()) {
    std::string left = "  " + name + (flag.takesValue ? std::string(" ") + flag.valueName : "");
    if (left.size() < 26) left.resize(26, ' ');
    text += left + flag.help + "\n";
  }
  return text;
}

}  // namespace vt
