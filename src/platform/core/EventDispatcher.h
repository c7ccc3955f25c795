#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"

namespace vt {

// Identifies a listener so that it can be removed again: std::function cannot be compared, so an
// owner (usually `this` of the listening object) and a tag name stand for it.
struct ListenerKey {
  const void* owner = nullptr;
  std::string tag;
  bool empty() const { return owner == nullptr && tag.empty(); }
  bool operator==(const ListenerKey&) const = default;
};

using ListenerToken = std::uint64_t;

// Listeners by event type, called by priority (higher first) and, within one priority, in
// registration order. A listener added twice under the same type, key and phase is kept once, with
// the priority it was first added with. Adding or removing listeners while an event is dispatched
// is safe: listeners added during a dispatch are first called by the next one, removed ones are not
// called any more. The source holds listeners by key, not references to their owners, so there is
// no weak-reference setting: an owner removes its listeners (removeListenersOf) when it goes.
class EventDispatcher {
 public:
  using Listener = std::function<void(Event&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  ListenerToken addEventListener(const std::string& type, Listener listener, ListenerKey key = {},
                                 bool useCapture = false, int priority = 0);
  void removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture = false);
  void removeListener(ListenerToken token);
  // Removes every listener registered under this owner, whatever its type or tag.
  void removeListenersOf(const void* owner);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;

  // Calls the listeners of this object only; display objects override it to capture and bubble.
  virtual void dispatchEvent(Event& event);
  void dispatchEvent(Event&& event) { dispatchEvent(event); }

  // Calls this object's listeners of one phase; used by dispatchers that propagate events.
  void invokeListeners(Event& event, bool capturePhase);

 private:
  struct Entry {
    ListenerToken token;
    ListenerKey key;
    Listener listener;
    bool capture;
    int priority;
    bool removed = false;
  };
  std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> _listeners;
};

}  // namespace vt
