#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/PlainData.h"

namespace vt {

// One call on a local channel: a method name and one argument value.
struct ChannelCall {
  std::string method;
  PlainData argument;
};

// The wire form of a channel call: a 4-byte big-endian length, then a JSON text
// {"method": "...", "argument": ...}. Frames above MAX_FRAME_BYTES are refused on both sides.
class ChannelCodec {
 public:
  static constexpr std::size_t MAX_FRAME_BYTES = 64 * 1024;
  static constexpr std::size_t HEADER_BYTES = 4;

  // The frame for a call; none when it would exceed the size cap.
  static std::optional<std::string> encode(const ChannelCall& call);
  // The length announced by a frame header, or none when it exceeds the cap.
  static std::optional<std::size_t> payloadLength(std::string_view header);
  // The call in a frame's JSON payload; none (with `error` set) when it is malformed.
  static std::optional<ChannelCall> decode(std::string_view payload, std::string& error);
};

}  // namespace vt
