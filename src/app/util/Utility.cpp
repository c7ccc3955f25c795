#include "app/util/Utility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/game/GameSettings.h"
#include "app/strings/Utf16.h"

namespace vt {

namespace {

// This platform's own version text; the slot game asks for a major version of at least 9.
constexpr const char* RUNTIME_VERSION_TEXT = "VT 11,0,0,0";

constexpr double BASE_WIDTH = 800;
constexpr double BASE_HEIGHT = 600;
constexpr double FONT_BUMP = 1.2;

std::int32_t truncated(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

bool anyUnitIn(const std::string& text, char16_t low, char16_t high) {
  const auto units = toUtf16(text);
  return std::any_of(units.begin(), units.end(), [&](char16_t u) { return u >= low && u <= high; });
}

}  // namespace

std::int32_t Utility::calculateNewSize(std::int32_t oldSize, bool isFont) {
  const auto [width, height] = GameSettings::GameSize;
  const auto scaled = [&](double size, double base) {
    std::int32_t result = truncated(oldSize * size / base);
    if (isFont && size < base) result = truncated(result * FONT_BUMP);
    return result;
  };
  if (width != BASE_WIDTH) return scaled(width, BASE_WIDTH);
  if (height != BASE_HEIGHT) return scaled(height, BASE_HEIGHT);
  return oldSize;
}

double Utility::getRuntimeVersion() { return parseRuntimeVersion(RUNTIME_VERSION_TEXT); }

double Utility::parseRuntimeVersion(const std::string& versionText) {
  const auto blank = versionText.find(' ');
  if (blank == std::string::npos) return 0;
  const auto comma = versionText.find(',', blank);
  const std::string major = versionText.substr(blank + 1, comma == std::string::npos ? std::string::npos : comma - blank - 1);
  return std::trunc(std::strtod(major.c_str(), nullptr));
}

bool Utility::isCyrillic(const std::string& text) { return anyUnitIn(text, 0x0400, 0x04FF); }
bool Utility::isGreek(const std::string& text) { return anyUnitIn(text, 0x0370, 0x03FF); }
bool Utility::isExtended(const std::string& text) { return anyUnitIn(text, 0x0080, 0xFFFF); }
bool Utility::isChinese(const std::string& text) { return anyUnitIn(text, 0x4E00, 0xA000); }

}  // namespace vt
