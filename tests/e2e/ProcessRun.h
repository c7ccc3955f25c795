#pragma once
// A run of the game binary to its end as a process of its own, and what it left in its two outputs.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "GameProcess.h"

namespace vt {

// How a run of the binary ended: its exit code, or minus the signal that ended it (-1000: it did
// not end in time); its standard output (the trace) and standard error (the lines for the player).
struct Ended {
  int status = -1;
  std::string out, err;
};

inline Ended runToEnd(const SessionFolder& folder, const std::vector<std::string>& args,
                      GameProcess::Environment env = {}, const fs::path& binary = VANTRELLO_BINARY) {
  Ended ended;
  {
    GameProcess game(args, folder.path() / "out.txt", folder.path() / "err.txt", std::move(env), binary);
    ended.status = game.exitWithin(std::chrono::seconds(120)).value_or(-1000);
  }
  ended.out = readAll(folder.path() / "out.txt");
  ended.err = readAll(folder.path() / "err.txt");
  return ended;
}

// Nothing the sanitizers or the C++ runtime print on their way out.
inline void expectCleanEnd(const std::string& err) {
  for (const char* report : {"runtime error", "Sanitizer", "terminate called"})
    EXPECT_EQ(err.find(report), std::string::npos) << "no \"" << report << "\" on standard error:\n" << err;
}

}  // namespace vt
