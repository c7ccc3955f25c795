#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/host/HostScript.h"

namespace vt {

// What the player or a script asked for on the command line.
struct CommandLine {
  // Times of the game's clock up to a year: the host adds its own steps to them without running
  // out of range.
  static constexpr Millis MAX_MS = 365LL * 24 * 60 * 60 * 1000;

  using Screenshot = HostScript::Screenshot;
  using Click = HostScript::Click;
  using Key = HostScript::Key;

  bool help = false;
  bool version = false;
  bool headless = false;
  bool realTime = false;
  std::optional<Millis> runMs;
  std::vector<Screenshot> screenshots;
  std::vector<Click> clicks;
  std::vector<Key> keys;
  std::optional<std::uint64_t> seed;
  std::string dataDir;
  std::string mediaDir;
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

// Reads the arguments after the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

}  // namespace vt
