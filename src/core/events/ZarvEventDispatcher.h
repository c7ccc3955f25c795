#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/Destroyable.h"
#include "platform/core/EventDispatcher.h"

namespace vt {

class Logger;

// The event source of the kit: it remembers every listener added through it, so that all of them
// can be removed in one call, and it owns a Logger made for itself (unless asked for none).
class ZarvEventDispatcher : public EventDispatcher, public Loggable {
 public:
  struct ListenerRecord {
    ListenerKey key;
    bool useCapture = false;
    ListenerToken token = 0;
    // A listener added without a key can only be matched by its token.
    bool sameListener(const ListenerRecord& other) const {
      return useCapture == other.useCapture && (key.empty() ? token == other.token : key == other.key);
    }
  };

  // `className` is the qualified name of the concrete class, the caller text of its log lines.
  // `target`, when given, is reported as the target of the events this object raises.
  explicit ZarvEventDispatcher(std::string className, EventDispatcher* target = nullptr, bool noLogger = false);
  ~ZarvEventDispatcher() override;

  // Registers with the platform's event source, at the given priority, and records (key, capture)
  // once per type.
  virtual ListenerToken addEventListener(const std::string& type, Listener listener, ListenerKey key = {},
                                         bool useCapture = false, int priority = 0);
  // Does nothing unless a listener of that type was recorded.
  virtual void removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture = false);
  // Removes every recorded listener, the last recorded first.
  virtual void removeEventListeners();
  void destroy() override;

  void dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEvent;

  std::string qualifiedClassName() const override { return _className; }
  Logger* logger() const { return _logger.get(); }
  const std::map<std::string, std::vector<ListenerRecord>>& listeners() const { return _records; }
  std::size_t listenerCount(const std::string& type) const;

 protected:
  std::unique_ptr<Logger> _logger;

 private:
  std::string _className;
  EventDispatcher* _target;
  std::map<std::string, std::vector<ListenerRecord>> _records;
};

}  // namespace vt
