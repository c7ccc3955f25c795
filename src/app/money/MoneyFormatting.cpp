#include "app/money/MoneyFormatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vt {

namespace {

// Adds one unit in the last place to a string of decimal digits.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Writes a non-negative real with exactly two decimals, rounding its exact binary value to the
// nearest hundredth with ties away from zero (printf rounds ties of the binary value to even, so
// 0.125 would read 0.12 there).
std::string twoDecimals(double magnitude) {
  if (magnitude < 0.001) return "0.00";
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  // The lowest set bit of a double is 2^(exponent-53): this many decimals write it exactly.
  const int exactDecimals = std::max(3, 53 - exponent);
  char buffer[512];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, exactDecimals);
  std::string_view text(buffer, written.ptr);
  const auto dot = text.find('.');
  std::string digits(text.substr(0, dot));
  digits += text.substr(dot + 1, 2);
  if (text[dot + 3] >= '5') incrementDigits(digits);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, ".");
  return digits;
}

}  // namespace

void MoneyFormatting::setCurrCode(const std::string& code) {
  _currCode = code;
  for (const Preset* preset = PRESETS; preset->code; ++preset) {
    if (code != preset->code) continue;
    _prefix = preset->prefix;
    _thousand = preset->thousand;
    _nocents = preset->nocents;
    _decimal = ".";
    _postfix.clear();
    return;
  }
  _prefix = code + " ";
  _thousand = OTHER_CODE.thousand;
  _decimal = ".";
  _postfix.clear();
}

std::string MoneyFormatting::format(const Money& amount) {
  if (_externalFormat) return _externalFormat(amount);
  if (!_prefix.empty() || !_postfix.empty() || _currCode == "NONE") return formatMoney(amount);
  return formatPenceCredits(amount);
}

std::string MoneyFormatting::formatMoney(const Money& amount) {
  const double value = amount.value();
  if (!std::isfinite(value)) return _prefix + std::to_string(value) + _postfix;
  const double dollars = value / 100.0;
  std::string text = twoDecimals(std::fabs(dollars));
  if (dollars < 0 && text != "0.00") text.insert(0, "-");
  const auto dot = text.find('.');
  const std::string whole = addThousands(text.substr(0, dot));
  if (_nocents && std::fmod(value, 100.0) == 0.0) return _prefix + whole + _postfix;
  return _prefix + whole + _decimal + text.substr(dot + 1) + _postfix;
}

std::string MoneyFormatting::formatPenceCredits(const Money& amount) {
  const double cents = std::floor(amount.value()) + 0.0;  // + 0.0 turns -0 into 0
  if (!std::isfinite(cents)) return std::to_string(cents);
  char buffer[400];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, cents, std::chars_format::fixed, 0);
  return addThousands(std::string(buffer, written.ptr));
}

std::string MoneyFormatting::addThousands(const std::string& whole) {
  const bool negative = !whole.empty() && whole.front() == '-';
  const std::string digits = negative ? whole.substr(1) : whole;
  std::string grouped;
  const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  for (std::size_t i = 0; i < digits.size(); i += (i == 0 ? lead : 3)) {
    if (i > 0) grouped += _thousand;
    grouped += digits.substr(i, i == 0 ? lead : 3);
  }
  return negative ? "-" + grouped : grouped;
}

}  // namespace vt
