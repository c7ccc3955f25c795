/*
 * Implements the checked access to a PlainData value: the typed accessors go through as(), which
 * throws on a wrong kind, while get() and size() accept any kind and fall back to null or 0.
 */
#include "platform/system/PlainData.h"

#include <stdexcept>
#include <utility>

namespace vt {

const char* PlainData::kindName(Kind kind) {
  static const char* const NAMES[] = {"null", "flag", "number", "text", "list", "record"};
  // The names, the Kind values and the variant's alternatives must keep the same order, as kind()
  // is the variant's index.
  return NAMES[static_cast<int>(kind)];
}

PlainData::PlainData(const PlainData& other) = default;
PlainData::PlainData(PlainData&& other) noexcept = default;
PlainData& PlainData::operator=(const PlainData& other) = default;
PlainData& PlainData::operator=(PlainData&& other) noexcept = default;
PlainData::~PlainData() = default;

template <class T>
const T& PlainData::as(Kind wanted) const {
  if (const T* value = std::get_if<T>(&_value)) return *value;
  throw std::logic_error(std::string("plain data: a ") + kindName(wanted) + " was expected, found a " +
                         kindName(kind()));
}

bool PlainData::asBool() const { return as<bool>(Kind::Bool); }
double PlainData::asNumber() const { return as<double>(Kind::Number); }
const std::string& PlainData::asString() const { return as<std::string>(Kind::String); }
const PlainData::Array& PlainData::asArray() const { return as<Array>(Kind::Array); }
// Casting const away is sound here, since this overload runs only on a non-const object.
PlainData::Array& PlainData::asArray() { return const_cast<Array&>(std::as_const(*this).asArray()); }
const PlainData::Object& PlainData::asObject() const { return as<Object>(Kind::Object); }
PlainData::Object& PlainData::asObject() { return const_cast<Object&>(std::as_const(*this).asObject()); }

PlainData& PlainData::operator[](const std::string& field) {
  // Lets nested records grow from null: v["a"]["b"] = 1 makes two. Any other kind but a record
  // throws below.
  if (isNull()) _value = Object{};
  return asObject()[field];
}

const PlainData& PlainData::get(const std::string& field) const {
  // Static, so the reference returned for a missing field stays valid after the call.
  static const PlainData NONE;
  const Object* fields = std::get_if<Object>(&_value);
  if (!fields) return NONE;
  auto found = fields->find(field);
  return found == fields->end() ? NONE : found->second;
}

std::size_t PlainData::size() const {
  if (const Array* items = std::get_if<Array>(&_value)) return items->size();
  if (const Object* fields = std::get_if<Object>(&_value)) return fields->size();
  return 0;
}

}  // namespace vt
