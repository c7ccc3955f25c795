/*
 * Keeps listeners in one list per event type, ordered by falling priority, and calls them from a
 * copy of that list. Entries are shared between list and copy, so the removed flag set by each
 * removal method also reaches a dispatch already running. That lets a listener change the lists,
 * or destroy the dispatcher, while it is being called.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace vt {

namespace {
// Shared by all dispatchers, so a token names one listener across them.
ListenerToken gNextToken = 1;
}

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

ListenerToken EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                                ListenerKey key, bool useCapture, int priority) {
  auto& entries = _listeners[type];
  if (!key.empty()) {
    // Adding the same key again for the same type and phase keeps the first listener and its
    // priority, and returns its token; the new listener is dropped. Listeners with an empty key
    // are not compared.
    for (const auto& entry : entries)
      if (!entry->removed && entry->capture == useCapture && entry->key == key) return entry->token;
  }
  auto entry =
      std::make_shared<Entry>(Entry{gNextToken++, std::move(key), std::move(listener), useCapture, priority});
  // After every listener of this priority or a higher one.
  auto place = std::find_if(entries.begin(), entries.end(),
                            [&](const std::shared_ptr<Entry>& other) { return other->priority < priority; });
  // With priorities 5, 0, 0 a new 0 goes last and a new 3 goes between the 5 and the first 0.
  entries.insert(place, entry);
  return entry->token;
}

void EventDispatcher::removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture) {
  auto found = _listeners.find(type);
  if (found == _listeners.end()) return;
  std::erase_if(found->second, [&](const std::shared_ptr<Entry>& entry) {
    if (entry->key != key || entry->capture != useCapture) return false;
    // Erasing alone would not be enough: a running dispatch still holds this entry in its snapshot
    // and skips it only by this flag.
    entry->removed = true;
    return true;
  });
}

void EventDispatcher::removeListener(ListenerToken token) {
  for (auto& [type, entries] : _listeners)
    std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
      if (entry->token != token) return false;
      entry->removed = true;
      return true;
    });
}

void EventDispatcher::removeListenersOf(const void* owner) {
  for (auto& [type, entries] : _listeners)
    std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
      if (entry->key.owner != owner) return false;
      entry->removed = true;
      return true;
    });
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& [type, entries] : _listeners)
    for (auto& entry : entries) entry->removed = true;
  _listeners.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto found = _listeners.find(type);
  // Removals can leave an empty list under the type, so finding the type is not proof of a
  // listener.
  return found != _listeners.end() && !found->second.empty();
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.setTarget(this);
  event.setPhase(Event::Phase::AtTarget);
  // Listeners added with useCapture are passed over here.
  invokeListeners(event, false);
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  auto found = _listeners.find(event.type());
  if (found == _listeners.end()) return;
  // A snapshot: a listener may add or remove listeners, or dispose this object, while it runs.
  // After the loop starts nothing but the snapshot is touched.
  const std::vector<std::shared_ptr<Entry>> snapshot = found->second;
  event.setCurrentTarget(this);
  for (const auto& entry : snapshot) {
    // Checked just before each call, since an earlier listener may have removed this one. A
    // listener added meanwhile is not in the snapshot and waits for the next dispatch.
    if (entry->removed || entry->capture != capturePhase) continue;
    entry->listener(event);
    if (event.immediatePropagationStopped()) break;
  }
}

}  // namespace vt
