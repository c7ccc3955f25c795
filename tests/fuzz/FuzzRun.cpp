/*
 * Feeds one parser its corpus, its seeds and then random inputs, and turns what goes wrong into
 * test failures. runFuzz sets up the crash handlers, the findings path and a watchdog, then sends
 * each input through one lambda that times it, measures its heap growth and collects faults. The
 * global `current` points at the input in flight and is shared with the signal handlers and the
 * watchdog thread, so that input can reach a file even when the process dies.
 */
#include "fuzz/FuzzRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "fuzz/HeapMeter.h"
#include "platform/store/TempFolder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace vt::fuzz {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// One input taking longer than this is a hang: the run saves it and stops.
constexpr auto HANG_LIMIT = std::chrono::seconds(30);
// The slowest input of a run is kept when it took longer than this, to look at.
constexpr double SLOW_MS = 500;

// The input being fed, kept where a crash handler can write it out without allocating.
struct CurrentInput {
  std::atomic<const char*> data{nullptr};
  std::atomic<std::size_t> size{0};
  char path[4096] = {};
};
CurrentInput current;

// Runs inside signal handlers, so it keeps to plain system calls and a path formatted beforehand.
// Between inputs the data pointer is null and nothing is written; an empty input has a pointer and
// size 0, which leaves an empty file.
void writeCurrentInput() {
  const char* data = current.data.load();
  if (!data || !current.path[0]) return;
  const int fd = ::open(current.path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  // write may take fewer bytes than asked, so the loop goes on from `done` until all are out or a
  // call fails.
  for (std::size_t done = 0, size = current.size.load(); done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  static const char note[] = "\nfuzz: the input that stopped the run was written to ";
  (void)!::write(2, note, sizeof note - 1);
  (void)!::write(2, current.path, std::strlen(current.path));
  (void)!::write(2, "\n", 1);
}

void onFatalSignal(int signal) {
  writeCurrentInput();
  // With the default action back in place, the raised signal ends the process as that signal
  // would, instead of entering this handler again.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Crashes write the input out first: through the sanitizers' death callback in the sanitized
// build, through signal handlers otherwise (the sanitizers keep the memory-fault signals).
void installCrashHandlers() {
  static const bool installed = [] {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(writeCurrentInput);
    for (int signal : {SIGABRT}) std::signal(signal, onFatalSignal);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, onFatalSignal);
#endif
    return true;
  }();
  (void)installed;
}

fs::path findingsFolder() {
  if (const char* folder = std::getenv("VT_FUZZ_FINDINGS"); folder && *folder) return folder;
  return VT_FUZZ_FINDINGS_DIR;
}

std::uint64_t hashOf(const std::string& text) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string save(const std::string& name, const std::string& input) {
  std::error_code error;
  fs::create_directories(findingsFolder(), error);
  // Sixteen hex digits and the terminator. The file name depends only on `name` and the content,
  // so the same input gets the same name again.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hashOf(input)));
  const fs::path file = findingsFolder() / (name + "-" + hex + ".bin");
  test::writeBytes(file, input);
  return file.string();
}

// Stops the process when one input runs past the hang limit, saving it first.
class Watchdog {
 public:
  Watchdog() : _thread([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(_mutex);
      _stop = true;
    }
    _wake.notify_all();
    _thread.join();
  }
  void started() { _since = Clock::now().time_since_epoch().count(); }

 private:
  void watch() {
    std::unique_lock lock(_mutex);
    // The wait ends early when the destructor sets _stop; otherwise it times out every 500 ms to
    // check the clock, so a hang is noticed between 30 and roughly 30.5 seconds in.
    while (!_wake.wait_for(lock, std::chrono::milliseconds(500), [this] { return _stop; })) {
      const auto since = Clock::time_point(Clock::duration(_since.load()));
      if (Clock::now() - since > HANG_LIMIT) {
        std::fprintf(stderr, "fuzz: one input has run for more than %lld s: a hang\n",
                     static_cast<long long>(HANG_LIMIT.count()));
        writeCurrentInput();
        std::abort();
      }
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  bool _stop = false;
  std::atomic<Clock::rep> _since{Clock::now().time_since_epoch().count()};
  // Declared last so that the mutex, the flag and the start time exist before the thread begins to
  // read them.
  std::thread _thread;
};

double envNumber(const char* name, double otherwise) {
  const char* text = std::getenv(name);
  if (!text || !*text) return otherwise;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  // The whole text must be a number: "10" gives 10, while "10s" stops at the s and gives the
  // fallback.
  return end && *end == '\0' ? value : otherwise;
}

}  // namespace

std::vector<std::string> corpusOf(const std::string& name) {
  std::vector<fs::path> files;
  const fs::path folder = fs::path(VT_FUZZ_CORPUS_DIR) / name;
  std::error_code error;
  // With an error code passed in, a missing folder yields an empty range rather than an exception,
  // so a plan can do without a corpus.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the sequence of inputs repeatable.
  std::sort(files.begin(), files.end());
  std::vector<std::string> inputs;
  for (const auto& file : files) inputs.push_back(test::readBytes(file));
  return inputs;
}

FuzzReport runFuzz(const FuzzPlan& plan) {
  installCrashHandlers();
  FuzzReport report;
  const auto seed = static_cast<std::uint64_t>(envNumber("VT_FUZZ_SEED", 1));
  const double seconds = envNumber("VT_FUZZ_SECONDS", 0);
  // Mixing in the plan's name gives plans different sequences under one seed.
  Mutator random(seed ^ hashOf(plan.name));
  std::snprintf(current.path, sizeof current.path, "%s", (findingsFolder() / (plan.name + "-crash.bin")).c_str());
  std::error_code error;
  fs::create_directories(findingsFolder(), error);

  const std::vector<std::string> corpus = corpusOf(plan.name);
  std::vector<std::string> pool = plan.seeds;
  pool.insert(pool.end(), corpus.begin(), corpus.end());
  // pick indexes its list without a check, so the pool must hold at least one entry.
  if (pool.empty()) pool.push_back("");
  constexpr std::size_t POOL_LIMIT = 256;

  Watchdog watchdog;
  auto feedOne = [&](const std::string& input) {
    // The size goes in before the pointer, because a non-null pointer is what tells
    // writeCurrentInput that there is an input to write.
    current.size = input.size();
    current.data = input.data();
    watchdog.started();
    // The peak restarts at the present use, so peak minus `before` is what this input added, not
    // what the process already held.
    HeapMeter::resetPeak();
    const std::size_t before = HeapMeter::inUse();
    const auto start = Clock::now();
    std::string fault;
    try {
      fault = plan.feed(input);
    } catch (const std::exception& e) {
      fault = std::string("an exception escaped: ") + e.what();
    } catch (...) {
      fault = "an exception of an unknown type escaped";
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const std::size_t grown = HeapMeter::peak() > before ? HeapMeter::peak() - before : 0;
    // From here on a crash belongs to the bookkeeping, and must not be blamed on this input.
    current.data = nullptr;
    if (ms > report.slowestMs) {
      report.slowestMs = ms;
      // Each new record above 500 ms is saved, but the report names only the last: after 600 ms
      // and then 700 ms, the second file is the one named.
      if (ms > SLOW_MS) report.slowest = save(plan.name + "-slowest", input);
    }
    report.peakBytes = std::max(report.peakBytes, grown);
    if (fault.empty() && grown > plan.memoryCapBytes)
      fault = "took " + std::to_string(grown >> 20) + " MiB for a " + std::to_string(input.size()) + "-byte input";
    if (!fault.empty()) report.faults.push_back(fault + " (input saved to " + save(plan.name, input) + ")");
    ++report.inputs;
  };

  for (const auto& input : corpus) feedOne(input);
  report.fromCorpus = corpus.size();
  for (const auto& input : plan.seeds) feedOne(input);
  const auto began = Clock::now();
  // Five faults end the random part under either budget, and faults from the corpus and the seeds
  // count too. The clock starts after those, so VT_FUZZ_SECONDS covers random inputs alone.
  auto more = [&](std::size_t done) {
    if (report.faults.size() >= 5) return false;
    if (seconds > 0) return std::chrono::duration<double>(Clock::now() - began).count() < seconds;
    return done < plan.inputs;
  };
  for (std::size_t done = 0; more(done); ++done) {
    std::string input;
    // With a generator, about a quarter of the inputs are generated and fed as they are, a quarter
    // are generated and then mutated, and half are mutated from the pool.
    if (plan.generate && random.chance(50)) {
      input = plan.generate(random);
      if (random.chance(50)) input = random.mutate(std::move(input), plan.dictionary, pool, plan.maxBytes);
    } else {
      input = random.mutate(random.pick(pool), plan.dictionary, pool, plan.maxBytes);
    }
    // Generated text that skipped mutate has not been cut to maxBytes yet.
    if (input.size() > plan.maxBytes) input.resize(plan.maxBytes);
    feedOne(input);
    // Some inputs become starting points of their own, so that edits add up over the run.
    if (random.chance(6)) {
      if (pool.size() < POOL_LIMIT)
        pool.push_back(input);
      else
        pool[random.below(pool.size())] = input;
    }
  }

  std::ostringstream line;
  line << "[fuzz] " << plan.name << ": " << report.inputs << " inputs (" << report.fromCorpus << " from the corpus, "
       << plan.seeds.size() << " seeds), seed " << seed << ", heap at most " << (report.peakBytes >> 10)
       << " KiB an input, slowest " << static_cast<long long>(report.slowestMs) << " ms"
       << (report.slowest.empty() ? "" : " (kept as " + report.slowest + ")") << ", " << report.faults.size()
       << " faults\n";
  std::cout << line.str() << std::flush;
  ::testing::Test::RecordProperty("fuzz_inputs", std::to_string(report.inputs));
  ::testing::Test::RecordProperty("fuzz_corpus", std::to_string(report.fromCorpus));
  ::testing::Test::RecordProperty("fuzz_peak_kib", std::to_string(report.peakBytes >> 10));
  for (const auto& fault : report.faults) ADD_FAILURE() << plan.name << ": " << fault;
  return report;
}

}  // namespace vt::fuzz
