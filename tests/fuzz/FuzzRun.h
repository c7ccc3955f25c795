#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/Mutator.h"

namespace vt::fuzz {

// One parser's fuzz run. Every input is fed to `feed`, which answers the empty text for a clear
// error or a sound result and a description of the fault otherwise; an exception that escapes the
// feed, a crash, a hang or an input that takes more memory than the cap are faults too.
//
// The inputs: first every file of tests/fuzz/corpus/<name>/ (the inputs that once found a fault),
// then the seeds as they are, then `inputs` inputs that are mutated seeds or, with a generator,
// freshly generated ones half of the time. The count is fixed so that CI runs the same inputs every
// time; VT_FUZZ_SECONDS=S runs each plan for S seconds instead, and VT_FUZZ_SEED picks another
// sequence (scripts/fuzz sets both).
struct FuzzPlan {
  std::string name;  // also the corpus folder's name
  std::vector<std::string> seeds;
  std::vector<std::string> dictionary;
  std::size_t inputs = 1000;
  std::size_t maxBytes = 16 * 1024;
  std::function<std::string(Mutator&)> generate;
  std::function<std::string(const std::string& input)> feed;
  // The most heap one input may take beyond what was in use before it.
  std::size_t memoryCapBytes = 64u << 20;
};

struct FuzzReport {
  std::size_t inputs = 0;
  std::size_t fromCorpus = 0;
  std::size_t peakBytes = 0;  // the largest heap growth of one input
  double slowestMs = 0;
  std::string slowest;              // the file the slowest input was kept in, when it was slow
  std::vector<std::string> faults;  // each with the file its input was saved to
};

// Runs the plan and reports it on standard output and as the test's properties.
FuzzReport runFuzz(const FuzzPlan& plan);

// The files of one corpus folder, in name order.
std::vector<std::string> corpusOf(const std::string& name);

}  // namespace vt::fuzz
