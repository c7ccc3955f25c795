#pragma once
#include <cstddef>

namespace vt::fuzz {

// The heap the fuzz tests watch: every C++ allocation of the process (operator new is replaced in
// this test program), the XML parser's documents and SQLite's own allocator. The peak is the most
// in use at once since the last reset.
struct HeapMeter {
  static std::size_t inUse();
  static std::size_t peak();
  static void resetPeak();
};

}  // namespace vt::fuzz
