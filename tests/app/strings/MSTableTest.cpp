#include "app/strings/MSTable.h"

#include <gtest/gtest.h>

namespace vt {

struct MSTableKeyAccess {
  static std::string escapekey(const std::string& key) { return MSTable::escapekey(key); }
};

namespace {

TEST(MSTableTest, EscapedKeysKeepOnlyLettersDigitsUnderscoreAndDash) {
  const struct {
    const char* key;
    const char* escaped;
  } rows[] = {
      {"Plain_Key09", "Plain_Key09"},
      {"a-b", "a--b"},            // a dash is doubled, so an escape cannot be mistaken for it
      {"a b", "a-20-b"},          // lower-case hexadecimal without padding
      {"$!", "-24--21-"},
      {"\xC3\xA9", "-e9-"},       // é, one 16-bit unit
      {"\xE4\xB8\xAD", "-4e2d-"},  // 中
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(MSTableKeyAccess::escapekey(row.key), row.escaped) << row.key;
}

}  // namespace
}  // namespace vt
