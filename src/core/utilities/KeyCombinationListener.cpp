/*
 * Listens to the shared Key and checks the whole combination at each key-down. Key updates its
 * state before passing the notice on, so the newest key already counts.
 */
#include "core/utilities/KeyCombinationListener.h"

#include "core/utilities/Key.h"
#include "platform/display/MouseEvent.h"

namespace vt {

KeyCombinationListener::KeyCombinationListener() {
  Key::getInstance().addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
    // An empty combination would pass the loop below and fire on every key.
    if (_keys->empty()) return;
    const Key& key = Key::getInstance();
    for (unsigned code : *_keys)
      if (!key.isDown(code)) return;
    KeyCombinationEvent met(KeyCombinationEvent::KEY_COMBINATION_MET, _keys, e.bubbles());
    dispatchEvent(met);
  }, {this, "KeyCombinationListener"});
  _following = true;
}

KeyCombinationListener::~KeyCombinationListener() { stopFollowing(); }

void KeyCombinationListener::stopFollowing() {
  // With no Key left, getInstance would throw, here possibly from the destructor.
  if (_following && Key::exists()) Key::getInstance().removeListenersOf(this);
  _following = false;
}

void KeyCombinationListener::clearListener() {
  // A new list, so events that share the old one keep their keys.
  _keys = std::make_shared<std::vector<unsigned>>();
  stopFollowing();
}

void KeyCombinationListener::destroy() {
  stopFollowing();
  _keys = std::make_shared<std::vector<unsigned>>();
}

}  // namespace vt
