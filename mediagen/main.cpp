// mediagen: draws the game's built-in media into a folder.
//   mediagen --out DIR [--contact-sheet FILE] [--threads N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "MediaGenerator.h"

int main(int argc, char** argv) {
  std::filesystem::path out, contactSheet;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1; 16 cores
  // give 8 threads.
  int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option at the very end has no value, matches no branch and ends in the usage text.
    bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) out = argv[++i];
    else if (arg == "--contact-sheet" && hasValue) contactSheet = argv[++i];
    else if (arg == "--threads" && hasValue) threads = std::max(1, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr, "usage: mediagen --out DIR [--contact-sheet FILE] [--threads N]\n");
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "mediagen: --out DIR is required\n");
    return 2;
  }
  try {
    vt::media::MediaGenerator generator(out);
    int count = generator.generateAll(threads);
    // The sheet comes after generateAll has returned.
    if (!contactSheet.empty()) generator.writeContactSheet(contactSheet);
    std::printf("mediagen: %d files in %s\n", count, out.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mediagen: %s\n", e.what());
    // Exit code 1 is a failed run, 2 a wrong command line.
    return 1;
  }
  return 0;
}
