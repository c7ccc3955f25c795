/*
 * Runs parseJson over texts inside and outside the JSON grammar, and checks the values or the
 * JsonError.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/clip/Json.h"

namespace vt {
namespace {

TEST(Json, ReadsEveryKindOfValue) {
  const JsonValue doc = parseJson(R"( {"n": -12.5e1, "s": "a\"\\\/\n\u00e9\ud83d\ude00", "t": true,
                                      "f": false, "z": null, "list": [1, [], {}], "zero": 0} )");
  EXPECT_DOUBLE_EQ(doc.find("n")->asNumber(), -125);
  EXPECT_EQ(doc.find("s")->asString(), "a\"\\/\n\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_TRUE(doc.find("t")->asBool());
  EXPECT_FALSE(doc.find("f")->asBool());
  EXPECT_TRUE(doc.find("z")->isNull());
  EXPECT_EQ(doc.find("list")->asArray().size(), 3u);
  // A missing key gives a null pointer, while reading a value as the wrong kind throws.
  EXPECT_EQ(doc.find("missing"), nullptr);
  EXPECT_THROW(doc.find("s")->asNumber(), JsonError);
}

TEST(Json, RefusesEverythingOutsideTheGrammar) {
  // Also refused are a repeated key, half a surrogate pair, and a number too large for a double.
  const std::string bad[] = {
      "",          "{",          "[1,]",         "{\"a\":1,}",      "{'a':1}",  "{\"a\" 1}",
      "01",        "+1",         ".5",           "1.",              "1e",       "-",
      "nul",       "truex",      "\"abc",        "\"a\tb\"",        "\"\\x\"",  "\"\\u12\"",
      "\"\\ud800\"", "\"\\udc00x\"", "{\"a\":1,\"a\":2}", "[1] [2]",    "// c\n1",  "1e999",
      // Strings that are not UTF-8: a stray byte, a cut sequence, an overlong form, a surrogate.
      "\"a\xff\"", "\"\xc3\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"",
      std::string(JSON_MAX_DEPTH + 2, '[') + std::string(JSON_MAX_DEPTH + 2, ']'),
  };
  for (const auto& text : bad) EXPECT_THROW(parseJson(text), JsonError) << text;
  // Nesting exactly as deep as the limit is still read.
  EXPECT_NO_THROW(parseJson(std::string(JSON_MAX_DEPTH, '[') + std::string(JSON_MAX_DEPTH, ']')));
  EXPECT_EQ(parseJson("\"\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80\"").asString(), "\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace vt
