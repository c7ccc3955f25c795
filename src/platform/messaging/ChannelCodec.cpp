/*
 * Turns a channel call into a length-prefixed JSON frame and back. encode writes a header holding
 * the payload's size, then an object with "argument" and "method", whose nested values toJson
 * renders recursively. On the receiving side payloadLength reads the header first, and decode then
 * takes the payload without it, rebuilding the argument through fromJson. No state is kept between
 * calls.
 */
#include "platform/messaging/ChannelCodec.h"

#include "platform/analytics/JsonText.h"
#include "platform/clip/Json.h"
#include "platform/text/NumberText.h"

namespace vt {

namespace {

std::string toJson(const PlainData& value) {
  switch (value.kind()) {
    case PlainData::Kind::Null: return "null";
    case PlainData::Kind::Bool: return value.asBool() ? "true" : "false";
    case PlainData::Kind::Number: {
      // JSON has no NaN or infinities; they travel as null.
      const double n = value.asNumber();
      // NaN differs from itself, and infinity minus infinity is NaN, so both tests pass for finite
      // numbers only.
      return n == n && n - n == 0 ? numberText(n) : "null";
    }
    case PlainData::Kind::String: return jsonQuoted(value.asString());
    case PlainData::Kind::Array: {
      std::string text = "[";
      // A length above 1 means an item already follows the bracket, so the comma goes between
      // items and an empty array stays "[]".
      for (const auto& item : value.asArray()) text += (text.size() > 1 ? "," : "") + toJson(item);
      return text + "]";
    }
    case PlainData::Kind::Object: {
      std::string text = "{";
      for (const auto& [name, field] : value.asObject())
        text += (text.size() > 1 ? "," : "") + jsonQuoted(name) + ":" + toJson(field);
      return text + "}";
    }
  }
  return "null";
}

PlainData fromJson(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::Null: return nullptr;
    case JsonValue::Kind::Bool: return value.asBool();
    case JsonValue::Kind::Number: return value.asNumber();
    case JsonValue::Kind::String: return value.asString();
    case JsonValue::Kind::Array: {
      PlainData::Array items;
      for (const auto& item : value.asArray()) items.push_back(fromJson(item));
      return items;
    }
    case JsonValue::Kind::Object: {
      PlainData::Object fields;
      for (const auto& [name, field] : value.asObject()) fields.emplace(name, fromJson(field));
      return fields;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> ChannelCodec::encode(const ChannelCall& call) {
  const std::string payload = "{\"argument\":" + toJson(call.argument) + ",\"method\":" + jsonQuoted(call.method) + "}";
  // The limit covers the payload alone; the header comes on top.
  if (payload.size() > MAX_FRAME_BYTES) return std::nullopt;
  std::string frame(HEADER_BYTES, '\0');
  // Most significant byte first, the order payloadLength reads: a 300-byte payload ends its header
  // with 0x01, 0x2C.
  for (std::size_t i = 0; i < HEADER_BYTES; ++i)
    frame[i] = static_cast<char>((payload.size() >> (8 * (HEADER_BYTES - 1 - i))) & 0xFF);
  return frame + payload;
}

std::optional<std::size_t> ChannelCodec::payloadLength(std::string_view header) {
  std::size_t length = 0;
  // The cast keeps a byte of 0x80 or more from being sign-extended into the higher bits. A header
  // cut short yields the number its bytes make, so pass it whole.
  for (std::size_t i = 0; i < HEADER_BYTES && i < header.size(); ++i)
    length = (length << 8) | static_cast<unsigned char>(header[i]);
  if (length > MAX_FRAME_BYTES) return std::nullopt;
  return length;
}

std::optional<ChannelCall> ChannelCodec::decode(std::string_view payload, std::string& error) {
  try {
    const JsonValue json = parseJson(payload);
    // A payload that is not an object takes the same error path as one without a method.
    const JsonValue* method = json.kind() == JsonValue::Kind::Object ? json.find("method") : nullptr;
    if (!method || method->kind() != JsonValue::Kind::String) {
      error = "a call needs a method name";
      return std::nullopt;
    }
    const JsonValue* argument = json.find("argument");
    return ChannelCall{method->asString(), argument ? fromJson(*argument) : PlainData()};
  } catch (const JsonError& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace vt
