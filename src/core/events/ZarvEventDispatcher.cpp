/*
 * Records each listener added through it by type, with its key, phase and token, and removes
 * listeners by that token. Bulk removal walks these records, so a listener registered directly
 * with the platform base class is not covered. destroy removes the listeners before it drops the
 * logger.
 */
#include "core/events/ZarvEventDispatcher.h"

#include <algorithm>

#include "core/debugging/Logger.h"

namespace vt {

ZarvEventDispatcher::ZarvEventDispatcher(std::string className, EventDispatcher* target, bool noLogger)
    : _className(std::move(className)), _target(target) {
  // The Logger reads qualifiedClassName() at once, so it is made in the body: _logger is declared
  // before _className and would otherwise be initialized before the name is set.
  if (!noLogger) _logger = std::make_unique<Logger>(*this);
}

// Defined here because the unique_ptr needs the complete Logger type to delete it.
ZarvEventDispatcher::~ZarvEventDispatcher() = default;

ListenerToken ZarvEventDispatcher::addEventListener(const std::string& type, Listener listener, ListenerKey key,
                                                    bool useCapture, int priority) {
  auto& records = _records[type];
  if (!key.empty()) {
    // On a match the new listener is dropped and the first one's token returned. Listeners without
    // a key skip this test and are recorded every time.
    auto same = std::find_if(records.begin(), records.end(),
                             [&](const ListenerRecord& r) { return r.useCapture == useCapture && r.key == key; });
    // The platform keeps a listener once per type, key and phase; so does the record list.
    if (same != records.end()) return same->token;
  }
  const ListenerToken token = EventDispatcher::addEventListener(type, std::move(listener), key, useCapture, priority);
  records.push_back({std::move(key), useCapture, token});
  return token;
}

void ZarvEventDispatcher::removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture) {
  auto found = _records.find(type);
  if (found == _records.end() || found->second.empty()) return;
  auto& records = found->second;
  auto same = std::find_if(records.begin(), records.end(),
                           [&](const ListenerRecord& r) { return r.useCapture == useCapture && r.key == key; });
  if (same == records.end()) return;
  EventDispatcher::removeListener(same->token);
  records.erase(same);
}

void ZarvEventDispatcher::removeEventListeners() {
  for (auto& [type, records] : _records) {
    while (!records.empty()) {
      EventDispatcher::removeListener(records.back().token);
      records.pop_back();
    }
  }
}

void ZarvEventDispatcher::destroy() {
  removeEventListeners();
  _records.clear();
  if (_logger) _logger->destroy();
  _logger.reset();
}

void ZarvEventDispatcher::dispatchEvent(Event& event) {
  // Listeners see _target as the source when one was given, so an object can raise events on
  // behalf of another.
  event.setTarget(_target ? _target : this);
  event.setPhase(Event::Phase::AtTarget);
  invokeListeners(event, false);
}

std::size_t ZarvEventDispatcher::listenerCount(const std::string& type) const {
  auto found = _records.find(type);
  return found == _records.end() ? 0 : found->second.size();
}

}  // namespace vt
