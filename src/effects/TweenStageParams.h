#pragma once
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Geometry.h"

namespace vt {

// One value of an effect record. std::monostate is a key that is present without a value: it differs
// from an absent key, because the effect player keeps an absent key's value from the stage before,
// while a key present without a value clears it.
using StageValue = std::variant<std::monostate, double, bool, std::string, Rectangle>;

// A record of keyed values: one stage of an effect chain, or the settings a caller hands to the
// expansion (both are the same kind of map; a callback effect's settings become its stage as they are).
class TweenStageParams {
 public:
  TweenStageParams() = default;
  TweenStageParams(std::initializer_list<std::pair<const std::string, StageValue>> values) : _values(values) {}

  bool has(const std::string& key) const { return _values.contains(key); }
  void set(const std::string& key, StageValue value) { _values.insert_or_assign(key, std::move(value)); }
  void remove(const std::string& key) { _values.erase(key); }
  const std::map<std::string, StageValue>& values() const { return _values; }
  std::size_t size() const { return _values.size(); }

  // The value, or nothing when the key is absent.
  const StageValue* find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
  }
  // A number, NaN when absent or not a number.
  double number(const std::string& key) const {
    const StageValue* v = find(key);
    const double* n = v ? std::get_if<double>(v) : nullptr;
    return n ? *n : std::nan("");
  }
  // Whether the key holds a number other than NaN.
  bool hasNumber(const std::string& key) const { return !std::isnan(number(key)); }
  bool flag(const std::string& key) const {
    const StageValue* v = find(key);
    const bool* f = v ? std::get_if<bool>(v) : nullptr;
    return f && *f;
  }
  // The text, or nothing when absent or not a text.
  std::optional<std::string> text(const std::string& key) const {
    const StageValue* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? std::optional<std::string>(*s) : std::nullopt;
  }
  std::string textOr(const std::string& key, const std::string& fallback = "") const {
    return text(key).value_or(fallback);
  }
  std::optional<Rectangle> rect(const std::string& key) const {
    const StageValue* v = find(key);
    const Rectangle* r = v ? std::get_if<Rectangle>(v) : nullptr;
    return r ? std::optional<Rectangle>(*r) : std::nullopt;
  }

  bool operator==(const TweenStageParams&) const = default;

 private:
  std::map<std::string, StageValue> _values;
};

using TweenStagePtr = std::shared_ptr<TweenStageParams>;
// An effect chain: stages played one after the other. Shared, so that a caller can keep appending
// to the list it handed to the expansion.
using TweenStageList = std::vector<TweenStagePtr>;
using TweenStageListPtr = std::shared_ptr<TweenStageList>;

// The description a caller hands to EffectParams::Get (it writes defaults back into it).
using EffectSettings = TweenStageParams;
using EffectSettingsPtr = std::shared_ptr<EffectSettings>;

}  // namespace vt
