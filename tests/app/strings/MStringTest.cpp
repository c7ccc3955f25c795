/*
 * Checks the text value that carries either a plain string or a phrase, and how its numbered
 * placeholders are filled. Substitution and appending work on the object itself and can be
 * chained; the translating calls first look the template up in STable and then fill in the
 * arguments, so a translation may put them in another order.
 */
#include "app/strings/MString.h"

#include <gtest/gtest.h>

#include "app/strings/MSTable.h"
#include "app/strings/STable.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

TEST(MStringTest, SubstitutePutsArgumentsIntoEveryPlaceholder) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* shown;
  };
  // Arguments are matched by number, not by order of appearance. A placeholder whose number has no
  // argument stays as written, so two arguments leave {2} in the text, and surplus arguments are
  // ignored.
  const Case cases[] = {
      {"{0} FREE SPINS. SCATTERS ARE X{1}", {"5", "3"}, "5 FREE SPINS. SCATTERS ARE X3"},
      {"{0} and {0} again", {"x"}, "x and x again"},
      {"{0} {1} {2}", {"a", "b"}, "a b {2}"},
      {"no placeholders", {"a"}, "no placeholders"},
      {"{1} before {0}", {"zero", "one"}, "one before zero"},
      {"{0}", {}, "{0}"},
  };
  for (const auto& c : cases) EXPECT_EQ(MString(c.text).substitute(c.args).toString(), c.shown) << c.text;
}

TEST(MStringTest, ArgumentsOfEveryKindAndTheTranslatedTemplate) {
  EXPECT_EQ(MString("{0}|{1}|{2}|{3}").substitute(5, 2.5, std::string("t"), MString("m")).toString(), "5|2.5|t|m");
  // A large whole double is written out in full, without an exponent or a decimal part.
  EXPECT_EQ(MString("{0}").substitute(100000000000.0).toString(), "100000000000");

  // The table is static and outlives this test, hence keys that other tests are unlikely to use.
  STable::addTranslation("TEST WIN {0} ON LINE {1}", "LINE {1}: {0}");
  const std::vector<std::string> list{"$5.00", "3"};
  EXPECT_EQ(MSTable::translate(TString("TEST WIN {0} ON LINE {1}"), list).toString(), "LINE 3: $5.00");
  EXPECT_EQ(MSTable::translate(TString("TEST WIN {0} ON LINE {1}"), "$5.00", 3).toString(), "LINE 3: $5.00");
  EXPECT_EQ(MSTable::translate(TString("UNTRANSLATED {0}"), 7).toString(), "UNTRANSLATED 7");
  EXPECT_EQ(MSTable::translate(TString("UNTRANSLATED {0}")).type(), MString::STRING);
}

TEST(MStringTest, KindsAndTheirAccessors) {
  const MString empty;
  EXPECT_EQ(empty.type(), "string") << "a default string is the empty text";
  EXPECT_EQ(empty.string(), "");
  EXPECT_EQ(empty.length(), 0u);

  // A kind that is neither string nor phrase drops the given text and reports its type as a
  // question mark, until setString turns it into a string.
  MString unset(std::string("dropped"), "other");
  EXPECT_EQ(unset.type(), "?");
  EXPECT_FALSE(unset.string().has_value());
  EXPECT_EQ(unset.length(), 0u);
  unset.setString("now text");
  EXPECT_EQ(unset.type(), "string");
  EXPECT_EQ(*unset.string(), "now text");

  MString phrase(std::string("hello {0}"), "phrase");
  ASSERT_EQ(phrase.type(), "phrase");
  ASSERT_NE(phrase.phrase(), nullptr);
  // Both calls change the phrase in place: "hello {0}" becomes "hello world", then "hello world!".
  phrase.substitute("world").append(MString("!"));
  EXPECT_EQ(phrase.phrase()->text(), "hello world!");
  EXPECT_EQ(MString("plain").phrase(), nullptr);

  // Lengths count 16-bit units: "é" is one, a character beyond U+FFFF two.
  EXPECT_EQ(MString("\u00E9t\u00E9").length(), 3u);
  EXPECT_EQ(MString("\U0001F600").length(), 2u);
}

TEST(MStringTest, WrongValueForTheKindFails) {
  LogCapture logs;
  // An empty Value holds neither a string nor a phrase, so both kinds must refuse it.
  EXPECT_THROW(MString(MString::Value{}, "string"), FatalError);
  EXPECT_TRUE(logs.contains("!!!!!!!!MString constructor for string not given a String"));
  EXPECT_THROW(MString(MString::Value{}, "phrase"), FatalError);
  EXPECT_TRUE(logs.contains("!!!!!!!!MString constructor for phrase not given a MultilingualPhrase or String"));
}

}  // namespace
}  // namespace vt
