#include "app/strings/RequiredFont.h"

#include <cmath>
#include <cstdlib>

#include "app/log/Loging.h"
#include "app/strings/STable.h"
#include "app/strings/SettingKeys.h"

namespace vt {

void RequiredFont::applySettings() {
  if (auto name = STable::getSetting(SettingKeys::REQUIRED_FONT)) setFontName(*name);
  if (auto size = STable::getSetting(SettingKeys::REQUIRED_FONT_MIN_SIZE)) setMinFontSize(parseMinFontSize(*size));
  if (auto embed = STable::getSetting(SettingKeys::REQUIRED_FONT_EMBED)) setEmBedFont(*embed == "true");
}

std::int32_t RequiredFont::parseMinFontSize(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (end == begin || *end != '\0' || std::isnan(value)) {
    Loging::log("REQUIRED_FONT_MIN_SIZE of \"" + text + "\" is not a number; the default of 0 is used");
    return 0;
  }
  const double size = std::trunc(value);
  if (size < 0 || size > MAX_MIN_FONT_SIZE) {
    Loging::log("REQUIRED_FONT_MIN_SIZE of " + text + " is out of range; " +
                std::to_string(size < 0 ? 0 : MAX_MIN_FONT_SIZE) + " is used");
    return size < 0 ? 0 : MAX_MIN_FONT_SIZE;
  }
  return static_cast<std::int32_t>(size);
}

}  // namespace vt
