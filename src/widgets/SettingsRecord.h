#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace vt {


// One value of a settings record: a number (colours are 0xRRGGBB numbers), a flag, a text, a point
// or a display object.
class RecordValue {
 public:
  using Variant = std::variant<double, bool, std::string, Point, std::shared_ptr<DisplayObject>>;

  template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  RecordValue(T number) : _value(static_cast<double>(number)) {}
  RecordValue(bool flag) : _value(flag) {}
  RecordValue(const char* text) : _value(std::string(text)) {}
  RecordValue(std::string text) : _value(std::move(text)) {}
  RecordValue(Point point) : _value(point) {}
  template <class T>
    requires std::is_base_of_v<DisplayObject, T>
  RecordValue(std::shared_ptr<T> object) : _value(std::shared_ptr<DisplayObject>(std::move(object))) {}

  const Variant& value() const { return _value; }

 private:
  Variant _value;
};

// The records that screens hand to widgets (text styles, windows, bars): values by key name. A key
// that is absent, or holds a value of another kind, gives the reader's default. Readers that write
// their defaults back take the record by reference.
class SettingsRecord {
 public:
  SettingsRecord() = default;
  SettingsRecord(std::initializer_list<std::pair<const std::string, RecordValue>> values) : _values(values) {}

  bool has(const std::string& key) const { return _values.contains(key); }
  void set(const std::string& key, RecordValue value) { _values.insert_or_assign(key, std::move(value)); }
  void remove(const std::string& key) { _values.erase(key); }

  double number(const std::string& key, double fallback = 0) const { return get<double>(key, fallback); }
  bool flag(const std::string& key, bool fallback = false) const { return get<bool>(key, fallback); }
  std::string text(const std::string& key, const std::string& fallback = "") const {
    return get<std::string>(key, fallback);
  }
  Point point(const std::string& key, Point fallback = {}) const { return get<Point>(key, fallback); }
  std::shared_ptr<DisplayObject> object(const std::string& key) const {
    return get<std::shared_ptr<DisplayObject>>(key, nullptr);
  }

 private:
  template <class T>
  T get(const std::string& key, T fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second.value());
    return value ? *value : fallback;
  }

  std::map<std::string, RecordValue> _values;
};

// The text-style record that every screen keeps (font, colour, size, spacing, outlines, shadow,
// bevel); see MWindow and TextOverlay for the defaults each reader takes.
using FontFxSettings = SettingsRecord;
// The value-window record: background asset, text offsets, window size, font and bevel.
using WindowSettings = SettingsRecord;

}  // namespace vt
