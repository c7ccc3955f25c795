#pragma once
// A store file whose value is a NaN stored as a REAL: SQL cannot write one (SQLite turns a NaN it
// is given into NULL), but a damaged file or another program can. A marker number written as SQL
// is found in the file's bytes and overwritten with a NaN.
#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "TempFolder.h"

namespace vt::test {

// SQLite stores a REAL as its eight bytes, most significant first.
inline std::string realBytes(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(bits >> (56 - 8 * i));
  return bytes;
}

// Overwrites every place the file holds `marker` with a NaN. The file must not have a log with
// pages that are not yet in it (a closed store has none).
inline void overwriteWithNaN(const std::filesystem::path& file, double marker) {
  std::string bytes = readBytes(file);
  const std::string from = realBytes(marker), to = realBytes(std::numeric_limits<double>::quiet_NaN());
  std::size_t found = 0;
  for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 8), ++found)
    bytes.replace(at, 8, to);
  if (found == 0) throw std::runtime_error("the marker is not in " + file.string());
  writeBytes(file, bytes);
}

// A marker no store of the game holds by chance.
inline constexpr double NAN_MARKER = 271828.1828125;

}  // namespace vt::test
