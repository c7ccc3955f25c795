/*
 * Keeps one shared record of the pressed keys, fed by listeners on the display root. The first
 * getInstance call creates it, and destroyInstance detaches the listeners and frees it, after
 * which a new one can be made with a stage again.
 */
#include "core/utilities/Key.h"

#include <stdexcept>

#include "platform/display/MouseEvent.h"
#include "platform/host/AppLifecycle.h"

namespace vt {

namespace {

std::unique_ptr<Key>& slot() {
  static std::unique_ptr<Key> key;
  return key;
}

}  // namespace

// Once the instance exists, `stageRef` is ignored, even if it names another root.
Key& Key::getInstance(DisplayObject* stageRef) {
  auto& key = slot();
  if (!key) {
    if (!stageRef) throw std::logic_error("Key : first instantiation must include stage reference.");
    key.reset(new Key(*stageRef));
  }
  return *key;
}

bool Key::exists() { return slot() != nullptr; }

void Key::destroyInstance() {
  auto& key = slot();
  if (!key) return;
  key->destroy();
  key.reset();
}

Key::Key(DisplayObject& stageRef) : _stageRef(&stageRef) {
  _stageRef->addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
    // The set changes before the notice is passed on, because KeyCombinationListener asks isDown
    // about the key just pressed from inside that notice. Repeated key-downs leave the set as it
    // is.
    _keysDown.insert(e.as<KeyboardEvent>().keyCode());
    auto copy = e.clone();
    dispatchEvent(*copy);
  }, {this, "Key"});
  _stageRef->addEventListener(KeyboardEvent::KEY_UP, [this](Event& e) {
    _keysDown.erase(e.as<KeyboardEvent>().keyCode());
    auto copy = e.clone();
    dispatchEvent(*copy);
  }, {this, "Key"});
  if (auto* lifecycle = AppLifecycle::installed())
    lifecycle->addEventListener(AppLifecycle::DEACTIVATE, [this](Event&) { _keysDown.clear(); }, {this, "Key"});
}

Key::~Key() { destroy(); }

void Key::destroy() {
  // The listeners capture this object, so they must go before it does. The root is held by a plain
  // pointer and must still be alive here; clearing that pointer lets the destructor run destroy a
  // second time.
  if (_stageRef) _stageRef->removeListenersOf(this);
  if (auto* lifecycle = AppLifecycle::installed()) lifecycle->removeListenersOf(this);
  _stageRef = nullptr;
  _keysDown.clear();
}

}  // namespace vt
