#include "app/strings/STable.h"

#include <cstdio>

#include "app/strings/Utf16.h"

namespace vt {

namespace {

// XML 1.0 name characters within 16 bits, as single units (so a key may begin with a digit).
bool isNameUnit(char16_t u) {
  if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return true;
  if (u == ':' || u == '.' || u == '_' || u == '-') return true;
  static constexpr char16_t RANGES[][2] = {
      {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02FF}, {0x0370, 0x037D}, {0x037F, 0x1FFF},
      {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xF900, 0xFDCF},
      {0xFDF0, 0xFFFD},
  };
  for (const auto& range : RANGES)
    if (u >= range[0] && u <= range[1]) return true;
  return false;
}

}  // namespace

std::map<std::string, std::string>& STable::table() {
  static std::map<std::string, std::string> entries = {
      {"label1", "This is a test string\non 3 lines\nbut it does not say much"},
      {"label3", "This is a single line of rendered text"},
  };
  return entries;
}

std::string STable::translate(const std::string& key) {
  if (_externalLookUp) {
    const std::string name = makeValidXMLName(key);
    const std::string answer = _externalLookUp(name);
    return answer == name ? key : answer;
  }
  const auto found = table().find(key);
  return found != table().end() && !found->second.empty() ? found->second : key;
}

std::optional<std::string> STable::getSetting(const std::string& key) {
  std::string value = translate(key);
  if (value == key) return std::nullopt;
  return value;
}

void STable::addTranslation(const std::string& key, const std::string& content) { table()[key] = content; }

std::vector<std::string> STable::getInternalKeylist() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : table()) keys.push_back(key);
  return keys;
}

std::string STable::makeValidXMLName(const std::string& key) {
  std::u16string name;
  for (const char16_t unit : toUtf16(key)) {
    if (unit == u'\n') {
      name += u"_x000A_";
    } else if (unit == u' ') {
      name += u'_';
    } else if (isNameUnit(unit)) {
      name += unit;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "_x%04X_", static_cast<unsigned>(unit));
      for (const char* c = escaped; *c; ++c) name += static_cast<char16_t>(*c);
    }
  }
  return toUtf8(name);
}

}  // namespace vt
