#pragma once
#include <memory>
#include <utility>

namespace vt {

// Makes a T and then calls its protected build(), so that a base class whose set-up reads
// overridden getters and builders sees the most derived class's values (a constructor would see
// only its own class's).
template <class T, class... Args>
std::shared_ptr<T> makeBuilt(Args&&... args) {
  struct Made final : T {
    explicit Made(Args&&... a) : T(std::forward<Args>(a)...) {}
    void finish() { this->build(); }
  };
  auto made = std::make_shared<Made>(std::forward<Args>(args)...);
  made->finish();
  return made;
}

}  // namespace vt
