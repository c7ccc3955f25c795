#pragma once
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace vt {

// Raised by a splash screen when the player chooses real or demo play.
class SplashChoice : public Event {
 public:
  static inline const std::string USER_MADE_CHOICE = "USER_MADE_CHOICE";
  static inline const std::string REAL_MODE_PICKED = "REAL_MODE_PICKED";
  static inline const std::string DEMO_MODE_PICKED = "DEMO_MODE_PICKED";

  explicit SplashChoice(std::string action) : Event(USER_MADE_CHOICE), _action(std::move(action)) {}

  const std::string& action() const { return _action; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<SplashChoice>(_action); }

 private:
  std::string _action;
};

}  // namespace vt
