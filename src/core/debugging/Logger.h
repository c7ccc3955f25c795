#pragma once
#include <optional>
#include <string>

#include "core/debugging/Level.h"
#include "core/events/Destroyable.h"

namespace vt {

// The levelled logger of one kit object. Each call builds a message at its own level and hands it
// to the CoreLogger, which drops it until logger settings are in force.
class Logger : public Destroyable {
 public:
  using Title = std::optional<std::string>;
  explicit Logger(const Loggable& owner) : _caller(owner.qualifiedClassName()) {}

  void debug(const std::string& message, const Title& title = std::nullopt) { output(Level::DEBUG(), message, title); }
  void info(const std::string& message, const Title& title = std::nullopt) { output(Level::INFO(), message, title); }
  void sequence(const std::string& message, const Title& title = std::nullopt) {
    output(Level::SEQUENCE(), message, title);
  }
  void warn(const std::string& message, const Title& title = std::nullopt) { output(Level::WARN(), message, title); }
  void com(const std::string& message, const Title& title = std::nullopt) { output(Level::COM(), message, title); }
  void error(const std::string& message, const Title& title = std::nullopt) { output(Level::ERROR(), message, title); }

  const std::string& caller() const { return _caller; }
  void destroy() override { _caller.clear(); }

 private:
  void output(Level::Ptr level, const std::string& message, const Title& title);
  std::string _caller;
};

}  // namespace vt
