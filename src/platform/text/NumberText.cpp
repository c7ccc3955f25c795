/*
 * Turns a double into text in two steps: std::to_chars gives the shortest digits in scientific
 * form, then the place of the decimal point picks one of four layouts. Special values and the sign
 * are dealt with first, so shortestDigits sees positive finite values only.
 */
#include "platform/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vt {

namespace {

// The shortest significant digits of a positive finite value and the power of ten of the first.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits shortestDigits(double magnitude) {
  char text[64];
  // Without a precision argument to_chars writes the fewest digits that read back exactly, at most
  // 17, so 64 characters leave ample room.
  const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  const std::string_view scientific(text, static_cast<std::size_t>(end - text));  // "1.2345e+20"
  const std::size_t e = scientific.find('e');
  Digits result;
  for (char c : scientific.substr(0, e))
    if (c != '.') result.digits += c;
  // atoi takes the sign and leading zeros of the exponent: "+20" gives 20 and "-07" gives -7.
  result.exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  return result;
}

}  // namespace

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Minus zero compares equal to zero, so it ends here and never gets a sign.
  if (value == 0) return "0";
  const auto [digits, exponent] = shortestDigits(std::fabs(value));
  const int count = static_cast<int>(digits.size());
  const int point = exponent + 1;  // digits before the decimal point
  std::string result = value < 0 ? "-" : "";
  // 20000 has the digits "2" and exponent 4, so point is 5 and four zeros are appended.
  if (count <= point && point <= 21) {
    result += digits + std::string(static_cast<std::size_t>(point - count), '0');
  } else if (0 < point && point <= 21) {
    // 12.7 has the digits "127" and point 2, which splits them into "12" and "7".
    result += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  } else if (-6 < point && point <= 0) {
    // 0.05 has exponent -2, so point is -1 and one zero goes between "0." and the "5".
    result += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else {
    result += digits.substr(0, 1);
    if (count > 1) result += "." + digits.substr(1);
    result += (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
  }
  return result;
}

}  // namespace vt
