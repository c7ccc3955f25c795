#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// A malformed JSON text; the message says what and where.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value of a JSON document. Objects keep their keys sorted; duplicate keys are refused.
class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue, std::less<>>;

  JsonValue() = default;
  explicit JsonValue(bool value) : _kind(Kind::Bool), _bool(value) {}
  explicit JsonValue(double value) : _kind(Kind::Number), _number(value) {}
  explicit JsonValue(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
  explicit JsonValue(Array value) : _kind(Kind::Array), _array(std::move(value)) {}
  explicit JsonValue(Object value) : _kind(Kind::Object), _object(std::move(value)) {}

  Kind kind() const { return _kind; }
  bool isNull() const { return _kind == Kind::Null; }
  // Typed reads throw JsonError naming the expected kind when the value is of another kind.
  bool asBool() const;
  double asNumber() const;
  const std::string& asString() const;
  const Array& asArray() const;
  const Object& asObject() const;
  // The member `key` of an object, or null when absent.
  const JsonValue* find(std::string_view key) const;

 private:
  void expect(Kind kind) const;

  Kind _kind = Kind::Null;
  bool _bool = false;
  double _number = 0;
  std::string _string;
  Array _array;
  Object _object;
};

// Parses a complete JSON text (RFC 8259, no extensions: no comments, no trailing commas).
// Nesting deeper than MAX_DEPTH is refused.
JsonValue parseJson(std::string_view text);

inline constexpr int JSON_MAX_DEPTH = 64;

}  // namespace vt
