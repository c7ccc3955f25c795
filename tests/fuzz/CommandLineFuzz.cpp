// The command line is whatever a player or a script types: every argument list ends in a one-line
// error, or in options the game can run with (times it can count to and within the run, clicks on
// the stage, keys it knows, screenshots and a media folder into folders that are there, an end for
// a headless run).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "cli/CommandLine.h"
#include "fuzz/FuzzRun.h"
#include "fuzz/FuzzSupport.h"
#include "platform/host/KeyMap.h"

namespace vt::fuzz {
namespace {

// Arguments travel one to a line in a fuzz input (an argument of the real command line holds no NUL).
constexpr char SEPARATOR = '\n';

const std::vector<std::string> FLAGS = {"--help",       "--version", "--headless", "--real-time", "--run-ms",
                                        "--screenshot", "--click",   "--key",      "--seed",      "--data-dir",
                                        "--media-dir",  "--run-ms=", "--click=",   "--seed=",     "-",
                                        "--",           "plain"};
const std::vector<std::string> VALUES = {"60000",
                                         "0",
                                         "-1",
                                         "480,300@7000",
                                         "1,2",
                                         "nan,1@5",
                                         "1,inf@5",
                                         "1e308,2@1",
                                         "S@100",
                                         "Back@0",
                                         "Escape@9223372036854775807",
                                         "@5",
                                         "a@",
                                         "shot.png@1500",
                                         "b@c.png@2000",
                                         "9223372036854775807",
                                         "18446744073709551615",
                                         "0x10",
                                         "/tmp/d",
                                         "",
                                         "x\ny",
                                         "\xff",
                                         "a b"};

std::string generate(Mutator& random) {
  std::string args;
  for (std::size_t i = 0, n = random.below(8); i < n; ++i) {
    if (!args.empty()) args += SEPARATOR;
    args += random.pick(FLAGS);
    if (random.chance(70)) args += (random.chance(20) ? "" : std::string(1, SEPARATOR)) + random.pick(VALUES);
  }
  return args;
}

std::vector<std::string> split(const std::string& input) {
  std::vector<std::string> args;
  if (input.empty()) return args;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = input.find(SEPARATOR, start);
    std::string arg = input.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::erase(arg, '\0');
    args.push_back(std::move(arg));
    if (end == std::string::npos) return args;
    start = end + 1;
  }
}

std::string soundness(const CommandLine& options) {
  auto time = [](Millis at) { return at >= 0 && at <= CommandLine::MAX_MS; };
  // A step the run can play: within the run's time when it has one (help and the version start no run).
  const bool runs = !options.help && !options.version;
  auto inRun = [&](Millis at) { return time(at) && (!runs || !options.runMs || at <= *options.runMs); };
  if (options.runMs && !time(*options.runMs)) return "a run time of " + std::to_string(*options.runMs) + " ms";
  for (const auto& shot : options.screenshots) {
    if (shot.file.empty() || !inRun(shot.at)) return "a screenshot without a file or at " + std::to_string(shot.at);
    const std::filesystem::path folder = std::filesystem::path(shot.file).parent_path();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) return "a screenshot into no folder";
  }
  std::error_code error;
  if (!options.mediaDir.empty() && !std::filesystem::is_directory(options.mediaDir, error))
    return "a media folder that is not there";
  for (const auto& click : options.clicks)
    if (!(click.x >= 0 && click.x < 960 && click.y >= 0 && click.y < 576) || !inRun(click.at))
      return "a click off the stage or the run";
  for (const auto& key : options.keys)
    if (!keyCodesForName(key.key) || !inRun(key.at)) return "a key it does not know or at " + std::to_string(key.at);
  const bool steps = !options.screenshots.empty() || !options.clicks.empty() || !options.keys.empty();
  if (runs && options.headless && !options.realTime && !options.runMs && !steps)
    return "a headless run without an end";
  return {};
}

TEST(Fuzz, CommandLine) {
  FuzzPlan plan;
  plan.name = "command-line";
  plan.seeds = {"--headless\n--run-ms\n60000\n--screenshot\na.png@1500\n--click=480,300@7000\n--key\nS@100",
                "--seed=7\n--data-dir\n/tmp/d\n--media-dir=/tmp\n--real-time", "--help", "--version\n--frobnicate"};
  plan.dictionary = FLAGS;
  plan.dictionary.insert(plan.dictionary.end(), VALUES.begin(), VALUES.end());
  plan.dictionary.push_back(std::string(1, SEPARATOR));
  plan.generate = generate;
  plan.inputs = 20000;
  plan.maxBytes = 2048;
  plan.feed = [](const std::string& input) -> std::string {
    const CommandLineResult result = parseCommandLine(split(input));
    if (!result.error.empty())
      return unless(result.error.find_first_of("\n\r") == std::string::npos, "an error of several lines");
    return soundness(result.options);
  };
  runFuzz(plan);
  EXPECT_FALSE(usageText().empty());
}

}  // namespace
}  // namespace vt::fuzz
