#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace vt {

// A plain data value: null, a flag, a number, a text, a list or a record of further values, at
// any depth. It has value semantics: a copy is a deep copy that shares nothing with its source,
// so changing one never shows in the other.
class PlainData {
 public:
  using Array = std::vector<PlainData>;
  using Object = std::map<std::string, PlainData>;
  enum class Kind { Null, Bool, Number, String, Array, Object };

  PlainData() = default;
  PlainData(std::nullptr_t) {}
  PlainData(bool flag) : _value(flag) {}
  PlainData(double number) : _value(number) {}
  template <class Integer, std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>, int> = 0>
  PlainData(Integer number) : _value(static_cast<double>(number)) {}
  PlainData(const char* text) : _value(std::string(text)) {}
  PlainData(std::string text) : _value(std::move(text)) {}
  PlainData(Array items) : _value(std::move(items)) {}
  PlainData(Object fields) : _value(std::move(fields)) {}
  // Out of line: copying and moving visit every kind, which is best compiled once.
  PlainData(const PlainData& other);
  PlainData(PlainData&& other) noexcept;
  PlainData& operator=(const PlainData& other);
  PlainData& operator=(PlainData&& other) noexcept;
  ~PlainData();

  Kind kind() const { return static_cast<Kind>(_value.index()); }
  bool isNull() const { return kind() == Kind::Null; }

  // Each accessor throws std::logic_error, naming both kinds, when the value is of another kind.
  bool asBool() const;
  double asNumber() const;
  const std::string& asString() const;
  const Array& asArray() const;
  Array& asArray();
  const Object& asObject() const;
  Object& asObject();

  // A record's field, added as null when missing; a null value becomes an empty record first.
  PlainData& operator[](const std::string& field);
  // A record's field, or null when the value is no record or has no such field.
  const PlainData& get(const std::string& field) const;
  const PlainData& operator[](const std::string& field) const { return get(field); }
  // A list's item; std::out_of_range past its end.
  PlainData& operator[](std::size_t index) { return asArray().at(index); }
  const PlainData& operator[](std::size_t index) const { return asArray().at(index); }
  // Items of a list, fields of a record, 0 otherwise.
  std::size_t size() const;

  // The deep copy, spelled out where a copy is the point of the call.
  PlainData clone() const { return *this; }

  bool operator==(const PlainData&) const = default;

  static const char* kindName(Kind kind);

 private:
  template <class T>
  const T& as(Kind wanted) const;

  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> _value;
};

}  // namespace vt
