#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/events/Destroyable.h"

namespace vt {

// A level value with a name. Higher values are more severe.
class Priority : public Destroyable {
 public:
  static constexpr std::int32_t OFF_INT = 80000;
  static constexpr std::int32_t FATAL_INT = 70000;
  static constexpr std::int32_t ERROR_INT = 60000;
  static constexpr std::int32_t COM_INT = 50000;
  static constexpr std::int32_t WARN_INT = 40000;
  static constexpr std::int32_t SEQUENCE_INT = 30000;
  static constexpr std::int32_t INFO_INT = 20000;
  static constexpr std::int32_t DEBUG_INT = 10000;
  static constexpr std::int32_t ALL_INT = 0;

  Priority(std::int32_t level, std::string name) : _level(level), _levelStr(std::move(name)) {}

  bool isGreaterOrEqual(const Priority& other) const { return _level >= other._level; }
  std::int32_t toInt() const { return _level; }
  const std::string& toString() const { return _levelStr; }
  void destroy() override {
    _level = 0;
    _levelStr.clear();
  }

 private:
  std::int32_t _level;
  std::string _levelStr;
};

// The nine shared levels. Each accessor gives none after the class-level destroy().
class Level : public Priority {
 public:
  using Ptr = std::shared_ptr<const Level>;
  Level(std::int32_t level, std::string name) : Priority(level, std::move(name)) {}

  static Ptr OFF();
  static Ptr FATAL();
  static Ptr ERROR();
  static Ptr COM();
  static Ptr WARN();
  static Ptr SEQUENCE();
  static Ptr INFO();
  static Ptr DEBUG();
  static Ptr ALL();

  // The level whose name equals `name` in any case; none for any other text.
  static Ptr toLevel(const std::string& name);
  // Drops the nine shared instances.
  static void destroyAll();
};

}  // namespace vt
