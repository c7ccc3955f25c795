#pragma once
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace vt {

// A load that failed: type "ioError" with the error text of the failed load.
class IOErrorEvent : public Event {
 public:
  static inline const std::string IO_ERROR = "ioError";

  explicit IOErrorEvent(std::string text) : Event(IO_ERROR), _text(std::move(text)) {}
  const std::string& text() const { return _text; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<IOErrorEvent>(*this); }

 private:
  std::string _text;
};

}  // namespace vt
