#pragma once
#include <stdexcept>
#include <string>

namespace vt {

// Thrown after a failure the game cannot continue from has been reported. The scheduler catches it
// at every callback boundary, so the code after the failed step never runs on a missing object while
// the loop itself goes on (and keeps drawing the error screen).
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vt
