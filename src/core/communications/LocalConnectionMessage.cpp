/*
 * Turns messages into plain wire objects and back, and into text for log lines. Reading checks the
 * fields first and gives null for a bad object, so callers must test the result. A callback never
 * goes on the wire; what travels is the numeric id by which an answer finds it again.
 */
#include "core/communications/LocalConnectionMessage.h"

#include <cmath>
#include <limits>

#include "core/utilities/ObjectUtils.h"
#include "platform/text/NumberText.h"

namespace vt {

namespace {

bool isInt32(const PlainData& value) {
  if (value.kind() != PlainData::Kind::Number) return false;
  const double n = value.asNumber();
  return std::floor(n) == n && n >= std::numeric_limits<std::int32_t>::min() &&
         n <= std::numeric_limits<std::int32_t>::max();
}

// Joins the arguments with commas for logging, so "a", true and null give "a,true,null".
std::string argsText(const PlainData::Array& args) {
  std::string text;
  for (const auto& arg : args) {
    if (!text.empty()) text += ",";
    switch (arg.kind()) {
      case PlainData::Kind::String: text += arg.asString(); break;
      case PlainData::Kind::Number: text += numberText(arg.asNumber()); break;
      case PlainData::Kind::Bool: text += arg.asBool() ? "true" : "false"; break;
      case PlainData::Kind::Null: text += "null"; break;
      default: text += ObjectUtils::toStringObject(arg); break;
    }
  }
  return text;
}

}  // namespace

// The key names must match those read in fromWire, since both ends of a channel use this pair.
PlainData LocalConnectionMessage::toWire() const {
  return PlainData::Object{{"id", _id}, {"type", _type}, {"args", _args}, {"callbackID", _callbackID}};
}

std::shared_ptr<LocalConnectionMessage> LocalConnectionMessage::fromWire(const PlainData& wire) {
  const auto& id = wire.get("id");
  const auto& type = wire.get("type");
  const auto& args = wire.get("args");
  const auto& callbackID = wire.get("callbackID");
  if (!isInt32(id) || type.kind() != PlainData::Kind::String || !isInt32(callbackID)) return nullptr;
  // Null arguments are accepted and become an empty list below.
  if (!args.isNull() && args.kind() != PlainData::Kind::Array) return nullptr;
  return std::make_shared<LocalConnectionMessage>(static_cast<std::int32_t>(id.asNumber()), type.asString(),
                                                  args.isNull() ? PlainData::Array{} : args.asArray(),
                                                  static_cast<std::int32_t>(callbackID.asNumber()));
}

std::string LocalConnectionMessage::toString() const {
  return "ID = " + std::to_string(_id) + "   Type = " + _type + "   Args = " + argsText(_args) +
         "   Callback ID = " + std::to_string(_callbackID);
}

// Tells just whether a callback is set, as a function has no text of its own.
std::string LocalConnectionPacket::toString() const {
  return LocalConnectionMessage::toString() + "     callback = " + (_callback ? "function" : "null");
}

}  // namespace vt
