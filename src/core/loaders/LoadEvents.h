/*
 * Carries a loader's results to its listeners: progress, the loaded data or an error. Each event
 * owns what it is given, and clone() copies the whole event, which lets LanguagePack pass on a
 * loader's event as its own. destroy() empties fields of one event only, so its clones keep
 * theirs. The caller chooses the event type string, as the constructors don't check it against the
 * constants.
 */
#pragma once
#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/events/Destroyable.h"
#include "platform/core/Event.h"

namespace vt {

// A loader's progress: the percent (not a number while the size is unknown) and the byte counts.
class ZarvProgressEvent : public Event, public Loggable {
 public:
  static inline const std::string PROGRESS = "progress";

  ZarvProgressEvent(std::string type, double percent, std::optional<std::string> file = std::nullopt,
                    bool bubbles = false, std::uint32_t bytesLoaded = 0, std::uint32_t bytesTotal = 0)
      : Event(std::move(type), bubbles),
        _percentLoaded(percent),
        _file(std::move(file)),
        _bytesLoaded(bytesLoaded),
        _bytesTotal(bytesTotal) {}

  double percentLoaded() const { return _percentLoaded; }
  const std::optional<std::string>& file() const { return _file; }
  std::uint32_t bytesLoaded() const { return _bytesLoaded; }
  // Both counts are 32-bit, so sizes above 4,294,967,295 bytes don't fit.
  std::uint32_t bytesTotal() const { return _bytesTotal; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<ZarvProgressEvent>(*this); }
  std::string qualifiedClassName() const override { return "com.zarv.core.events::ZarvProgressEvent"; }
  // NaN marks the percent as unknown; the file name and the counts stay.
  void destroy() override { _percentLoaded = NAN; }

 private:
  double _percentLoaded;
  std::optional<std::string> _file;
  std::uint32_t _bytesLoaded;
  std::uint32_t _bytesTotal;
};

// A finished load: the file name and what was loaded (a text, or a loaded module).
class LoadCompleteEvent : public Event, public Loggable {
 public:
  static inline const std::string COMPLETE = "complete";

  LoadCompleteEvent(std::string type, std::optional<std::string> file, std::any data, bool bubbles = false)
      : Event(std::move(type), bubbles), _file(std::move(file)), _data(std::move(data)) {}

  const std::optional<std::string>& file() const { return _file; }
  // Receivers must ask std::any_cast for the exact stored type: std::string after FileLoader, a
  // std::shared_ptr to LoadedModule after ClassLoader. LanguagePack's own "complete" carries an
  // empty value. A clone of a module event shares the same module, since only the pointer is
  // copied.
  const std::any& data() const { return _data; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<LoadCompleteEvent>(*this); }
  std::string qualifiedClassName() const override { return "com.zarv.core.events::LoadCompleteEvent"; }
  void destroy() override {
    _file.reset();
    _data.reset();
  }

 private:
  std::optional<std::string> _file;
  std::any _data;
};

// A failed load, with the kit's error text and reference.
class ZarvIOErrorEvent : public Event, public Loggable {
 public:
  static inline const std::string IO_ERROR = "ioError";
  static inline const std::string TIME_OUT = "timeOut";

  // The second argument, not the last, takes the message: LanguagePack passes its parse error
  // there, so it is read through error() while text() stays empty.
  ZarvIOErrorEvent(std::string type, std::optional<std::string> error = std::nullopt,
                   std::optional<std::string> comReference = std::nullopt, bool bubbles = false, std::string text = "")
      : Event(std::move(type), bubbles),
        _error(std::move(error)),
        _comReference(std::move(comReference)),
        _text(std::move(text)) {}

  const std::optional<std::string>& error() const { return _error; }
  const std::optional<std::string>& comReference() const { return _comReference; }
  const std::string& text() const { return _text; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<ZarvIOErrorEvent>(*this); }
  std::string qualifiedClassName() const override { return "com.zarv.core.events::ZarvIOErrorEvent"; }
  // Leaves text() as it was.
  void destroy() override {
    _error.reset();
    _comReference.reset();
  }

 private:
  std::optional<std::string> _error;
  std::optional<std::string> _comReference;
  std::string _text;
};

}  // namespace vt
