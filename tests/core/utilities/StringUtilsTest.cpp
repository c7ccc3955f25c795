/*
 * Checks the StringUtils helpers in four groups: yes/no questions, conversion to a number, text
 * transforms and counts. Many of them take an optional text, so absent input is tested beside
 * ordinary input: it answers false, NaN, an empty string or zero, depending on the group. The
 * tables carry a label for each row, so that a failure names its case.
 */
#include "core/utilities/StringUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vt {
namespace {

using Text = StringUtils::Text;

TEST(StringUtils, PredicatesTable) {
  struct Row {
    const char* name;
    bool actual;
    bool expected;
  };
  // Absent text is null, but a single blank is not. An absent text begins with nothing, not even
  // the empty prefix. "1e999" counts as numeric although no double can hold it, which fits the
  // infinity that toNumber gives for it below.
  const Row rows[] = {
      {"isNull of absent", StringUtils::isNull(std::nullopt), true},
      {"isNull of one blank", StringUtils::isNull(" "), false},
      {"stringToBoolean true", StringUtils::stringToBoolean("true"), true},
      {"stringToBoolean capitals", StringUtils::stringToBoolean("TRUE"), false},
      {"stringToBoolean absent", StringUtils::stringToBoolean(std::nullopt), false},
      {"hasText of whitespace", StringUtils::hasText(" \t\n"), false},
      {"isNumeric 1e5", StringUtils::isNumeric("1e5"), true},
      {"isNumeric -.5", StringUtils::isNumeric("-.5"), true},
      {"isNumeric +3.25E-2", StringUtils::isNumeric("+3.25E-2"), true},
      {"isNumeric point alone", StringUtils::isNumeric("."), false},
      {"isNumeric 1e", StringUtils::isNumeric("1e"), false},
      {"isNumeric 12abc", StringUtils::isNumeric("12abc"), false},
      {"isNumeric 1e999", StringUtils::isNumeric("1e999"), true},
      {"beginsWith", StringUtils::beginsWith("language", "lang"), true},
      {"beginsWith absent", StringUtils::beginsWith(std::nullopt, ""), false},
      {"beginsWith longer prefix", StringUtils::beginsWith("la", "lang"), false},
      {"endsWith", StringUtils::endsWith("pack.xml", ".xml"), true},
      {"endsWith elsewhere only", StringUtils::endsWith("a.xml.b", ".xml"), false},
      // An ending one character longer than the text and absent from it must not match.
      {"endsWith longer ending", StringUtils::endsWith("ab", "xyz"), false},
      {"contains", StringUtils::contains("hello world", "o w"), true},
      {"contains absent", StringUtils::contains(std::nullopt, ""), false},
  };
  for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected) << row.name;
}

// Every numeric text reads as a number, also one beyond the range of reals; others read as NaN.
TEST(StringUtils, ToNumberNeverThrows) {
  const double inf = std::numeric_limits<double>::infinity();
  // Overflow keeps its sign and becomes infinity, and underflow becomes 0. "0e99999" must stay 0
  // despite its huge exponent, so the size of the exponent alone cannot decide the result.
  const std::pair<const char*, double> rows[] = {
      {"7", 7},        {"-.5", -0.5},   {"+3.25E-2", 0.0325}, {"1e999", inf}, {"-1e999", -inf},
      {"1e-999", 0},   {"0.0001e-400", 0}, {"0", 0}, {"0e99999", 0},
  };
  for (const auto& [text, number] : rows) EXPECT_EQ(StringUtils::toNumber(std::string(text)), number) << text;
  // NaN compares unequal even to itself, hence isnan and not EXPECT_EQ. Several of these texts,
  // such as "0x10", "inf" and " 7", would be accepted by the C library's strtod, but must not read
  // as numbers here.
  for (const char* text : {"", "abc", "1e", "0x10", "inf", "nan", " 7"})
    EXPECT_TRUE(std::isnan(StringUtils::toNumber(std::string(text)))) << text;
  EXPECT_TRUE(std::isnan(StringUtils::toNumber(std::nullopt)));
}

TEST(StringUtils, TransformsTable) {
  struct Row {
    const char* name;
    std::string actual;
    std::string expected;
  };
  // The limit of truncate includes the three points: 12 leaves 9 characters, "the quick", which
  // ends on a word. 13 leaves "the quick " and the trailing blank is dropped, so both give the
  // same text. A limit of 2 is less than the ending itself, yet the ending still comes back whole.
  // swapCase changes only the first word character, passing over the leading dashes.
  const Row rows[] = {
      {"trim", StringUtils::trim("  a b \n"), "a b"},
      {"trimLeft", StringUtils::trimLeft("\t a "), "a "},
      {"trimRight", StringUtils::trimRight(" a \t"), " a"},
      {"trim absent", StringUtils::trim(std::nullopt), ""},
      {"removeExtraWhitespace", StringUtils::removeExtraWhitespace("  a \t\n b   c "), "a b c"},
      {"swapCase first word char", StringUtils::swapCase("--hello World"), "--Hello World"},
      {"swapCase upper", StringUtils::swapCase("ABC"), "aBC"},
      {"capitalizeFirstLetter", StringUtils::capitalizeFirstLetter("xml file"), "Xml file"},
      {"stripTags across lines", StringUtils::stripTags("<B>bold</b> <a\nhref='x'>link</A>"), "bold link"},
      {"truncate at a word end", StringUtils::truncate("the quick brown fox", 12), "the quick..."},
      {"truncate on whitespace", StringUtils::truncate("the quick brown fox", 13), "the quick..."},
      {"truncate short text", StringUtils::truncate("short", 20), "short"},
      {"truncate below the ending", StringUtils::truncate("abcdef", 2), "..."},
  };
  for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected) << row.name;
}

TEST(StringUtils, CountsTable) {
  // Digits and the underscore belong to a word, so "three_3" counts once.
  EXPECT_EQ(StringUtils::wordCount("one, two  three_3"), 3u);
  EXPECT_EQ(StringUtils::wordCount(std::nullopt), 0u);
  EXPECT_EQ(StringUtils::countOf("a.b.c", "."), 2u);  // the point stands for itself
  EXPECT_EQ(StringUtils::countOf("(x)(x)", "(x)"), 2u);
  EXPECT_EQ(StringUtils::countOf("Ab ab AB", "ab"), 1u);
  // With false as the third argument case is ignored, so "Ab", "ab" and "AB" all match; by default
  // only the exact "ab" does.
  EXPECT_EQ(StringUtils::countOf("Ab ab AB", "ab", false), 3u);
  // The matches start at 0 and 2; overlapping ones would give 3.
  EXPECT_EQ(StringUtils::countOf("aaaa", "aa"), 2u);  // non-overlapping
  EXPECT_EQ(StringUtils::countOf("cat or dog", "cat|dog"), 2u);  // other pattern characters keep their meaning
  EXPECT_EQ(StringUtils::countOf(std::nullopt, "a"), 0u);
}

}  // namespace
}  // namespace vt
