/*
 * Checks two text helpers with tables of input and expected output: substitute, which puts
 * arguments into numbered placeholders, and numberText, which writes a double as short text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/NumberText.h"
#include "platform/text/TextTemplate.h"

namespace vt {
namespace {

// Only plain decimal indexes with an argument behind them are replaced, and whatever else stands
// in braces stays as written. In "{{0}}" the inner "{0}" becomes A and the outer braces remain,
// giving "{A}".
TEST(TextTemplateTest, PlaceholdersAreReplacedOnceAndArgumentsAreNeverReExpanded) {
  const struct {
    const char* text;
    std::vector<std::string> arguments;
    const char* expected;
  } cases[] = {
      {"{0} FREE SPINS. SCATTERS ARE X{1}", {"5", "3"}, "5 FREE SPINS. SCATTERS ARE X3"},
      {"{0} and {0}", {"x"}, "x and x"},
      {"{0}{1}", {"{1}", "B"}, "{1}B"},        // "{1}" inside an argument stays as written
      {"{1}{0}", {"{1}", "{0}"}, "{0}{1}"},
      {"{0} of {2}", {"a", "b"}, "a of {2}"},  // no third argument: the placeholder stays
      {"no arguments {0}", {}, "no arguments {0}"},
      {"{01} {-1} { 0} {} {x} {", {"A"}, "{01} {-1} { 0} {} {x} {"},
      {"{{0}}", {"A"}, "{A}"},
      {"{99999999999999999999}", {"A"}, "{99999999999999999999}"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      {"", {"A"}, ""},
      {"WIN\n{0} ü", {"$1.00"}, "WIN\n$1.00 ü"},
  };
  for (const auto& c : cases) EXPECT_EQ(substitute(c.text, c.arguments), c.expected) << c.text;
}

// The form follows JavaScript's number text: exponents start at 1e21 and below 0.000001, and minus
// zero loses its sign. 123456789012345678901 keeps the 17 digits that identify the double and is
// filled up with zeros to its 21 places.
TEST(NumberTextTest, ShortestFormThatReadsBackAsTheSameNumber) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {5, "5"},
      {20000, "20000"},
      {25'000'000'000.0, "25000000000"},
      {-3, "-3"},
      {0.1, "0.1"},
      {12.7, "12.7"},
      {1.0 / 3, "0.3333333333333333"},
      {-0.0, "0"},
      {1e21, "1e+21"},
      {123456789012345678901.0, "123456789012345680000"},
      {0.000001, "0.000001"},
      {5e-7, "5e-7"},
      {std::nan(""), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.expected) << c.expected;
}

}  // namespace
}  // namespace vt
