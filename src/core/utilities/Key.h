#pragma once
#include <memory>
#include <set>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"

namespace vt {

// Which keys are down now, from the key notices of the display root. Each notice is passed on to
// Key's own listeners after the key state has been updated; deactivating the application forgets
// every key.
class Key : public EventDispatcher {
 public:
  // The one instance; the first call must give the display root (std::logic_error otherwise).
  static Key& getInstance(DisplayObject* stageRef = nullptr);
  static void destroyInstance();
  static bool exists();

  ~Key() override;
  bool isDown(unsigned keyCode) const { return _keysDown.contains(keyCode); }
  void destroy();

 private:
  explicit Key(DisplayObject& stageRef);
  DisplayObject* _stageRef;
  std::set<unsigned> _keysDown;
};

}  // namespace vt
