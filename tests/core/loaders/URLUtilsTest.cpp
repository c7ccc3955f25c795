/*
 * Feeds literal addresses and paths to URLUtils and compares the pieces it cuts out with expected
 * text. One table covers the functions that return plain strings; two checks after it cover the
 * language code, which may be absent.
 */
#include "core/loaders/URLUtils.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(URLUtils, CutsAddressesTable) {
  struct Row {
    const char* what;
    std::string actual;
    std::string expected;
  };
  // The calls run while this array is built, before the first comparison, so an exception in one
  // of them leaves the whole table unchecked.
  const Row rows[] = {
      {"file", URLUtils::getFileFromURL("packs/en/pack_en.xml?v=2"), "pack_en.xml"},
      {"folder", URLUtils::getURLNoFile("packs/en/pack_en.xml?v=2"), "packs/en/"},
      {"extension", URLUtils::getFileExtension("packs/en/pack_en.xml?v=2"), "xml"},
      {"extension without point", URLUtils::getFileExtension("packs/README"), "README"},
      {"bare file has no folder", URLUtils::getURLNoFile("pack.xml"), ""},
      {"file:// alone is no folder", URLUtils::getURLNoFile("file:///pack.xml"), "file:///"},
      {"file:// root", URLUtils::getURLNoFile("file://pack.xml"), ""},
      {"upLevel", URLUtils::upLevel("a/b/c.xml"), "a/"},
      {"upLevel of a bare file", URLUtils::upLevel("c.xml"), "../"},
      // The folder above "b/" is the current one.
      {"upLevel one folder down", URLUtils::upLevel("b/c.xml"), ""},
      {"root domain", URLUtils::getRootDomain("http://host.com/a/b.xml?x"), "http://host.com/"},
      {"root domain without scheme", URLUtils::getRootDomain("host.com/a"), "http://host.com/"},
      {"root domain keeps https", URLUtils::getRootDomain("https://host.com/a"), "https://host.com/"},
      {"root domain without path", URLUtils::getRootDomain("http://host.com"), ""},
      {"local file", URLUtils::getFileFromLocal("C:\\packs\\en.xml"), "en.xml"},
      {"local folder", URLUtils::getLocalNoFile("C:\\packs\\en.xml"), "C:\\packs\\"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, and the label tells which row failed.
  for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
  // Kept out of the table because the result is an optional: a name without a language part gives
  // nullopt, not an empty string.
  EXPECT_EQ(URLUtils::getLanguageCodeFromURL("packs/lang_en.xml"), "en");
  EXPECT_EQ(URLUtils::getLanguageCodeFromURL("packs/lang.xml"), std::nullopt);
}

}  // namespace
}  // namespace vt
