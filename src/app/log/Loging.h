#pragma once
#include <string>

#include "platform/core/EventDispatcher.h"

namespace vt {

// The application's trace lines and its report of failures it cannot continue from.
class Loging {
 public:
  static inline const std::string FAIL_MARK = "!!!!!!!!";

  Loging() = delete;

  // One line to the developer log.
  static void log(const std::string& message);
  static void logIf(bool flag, const std::string& message);
  // Debug traces are switched off in this game.
  static void debugLog(const std::string&) {}
  static void debugLogIf(bool, const std::string&) {}

  // Fails with the message when the test is false. (Named so that it cannot clash with the C
  // library's assert macro.)
  static void assertTrue(bool test, const std::string& message);

  // Writes "!!!!!!!!" and the message, raises "FATAL_ERROR" on the error reporter (the main class
  // answers with the fatal-error screen) and then throws FatalError, so that the code after the
  // failed step never runs on a missing object. The scheduler and the hosts catch it where they
  // call into the game.
  [[noreturn]] static void fail(const std::string& message);
  // The same report without the throw. Any other exception that escapes to the scheduler or a host
  // is reported through it, so it too ends in the fatal-error screen.
  static void report(const std::string& message);

  static std::string getStackTrace() { return "No Stack"; }

  // The one process-wide source of "FATAL_ERROR".
  static EventDispatcher& errorReporter();
};

}  // namespace vt
