#pragma once
#include <memory>

#include "platform/core/Event.h"

namespace vt {

// Base of the application's events: clone() copies the whole payload of the concrete class, so an
// event passed on by a listener arrives with everything it carried.
template <class Derived>
class ClonableEvent : public Event {
 public:
  using Event::Event;
  std::unique_ptr<Event> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace vt
