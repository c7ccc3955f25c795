#pragma once
// Long sounds made in a moment, for the tests of sounds too long to decode.
#include <cstdint>
#include <string>

namespace vt::test {

// A PCM WAV of `milliseconds` of silence, mono at `rate` Hz in 8-bit samples (one byte each).
inline std::string silentWave(std::int64_t milliseconds, std::uint32_t rate = 8000) {
  auto le = [](std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
  };
  const std::uint64_t samples = static_cast<std::uint64_t>(milliseconds) * rate / 1000;
  return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) + le(rate, 4) +
         le(1, 2) + le(8, 2) + "data" + le(samples, 4) + std::string(samples, '\x80');
}

}  // namespace vt::test
