/*
 * Checks the text MoneyFormatting makes of amounts held in cents, under the currency presets, with
 * settings changed one by one and with an external formatter. The settings are process-wide, so
 * the order of the setter calls matters: a preset overwrites what was set before it, and a later
 * setter adjusts the preset. The fixture brings the same starting point back around each test.
 */
#include "app/money/MoneyFormatting.h"

#include <gtest/gtest.h>

#include <optional>

namespace vt {
namespace {

// Every test starts from the settings the game uses ("GBP" preset, prefix "$") and puts the
// process-wide settings back afterwards.
class MoneyFormattingTest : public ::testing::Test {
 protected:
  // The prefix comes last because the "GBP" preset sets its own pound sign. The preset also brings
  // back the comma grouping, which is not set here by itself.
  void SetUp() override {
    MoneyFormatting::setExternalFormat(nullptr);
    MoneyFormatting::setCurrCode("GBP");
    MoneyFormatting::setNocents(false);
    MoneyFormatting::setPrefix("$");
  }
  void TearDown() override { SetUp(); }
};

TEST_F(MoneyFormattingTest, GameSettingsFormatTheMoneyTable) {
  struct Case {
    double cents;
    const char* text;
  };
  // The prefix stands before the minus sign, and the sign does not count as a digit for grouping:
  // -12345600 has exactly three leading digits and gets no comma after the sign. For the carry,
  // 99999.5 cents become 100000, hence $1,000.00.
  const Case cases[] = {
      {0, "$0.00"},
      {5, "$0.05"},
      {20000, "$200.00"},
      {1000000, "$10,000.00"},
      {123456789, "$1,234,567.89"},
      {100000000000, "$1,000,000,000.00"},
      {12345.678, "$123.46"},
      {12.5, "$0.13"},   // a tie rounds away from zero, unlike printf
      {-12.5, "$-0.13"},
      {0.5, "$0.01"},
      {99999.5, "$1,000.00"},  // the carry runs through every digit
      {-12345, "$-123.45"},
      {-123456, "$-1,234.56"},
      {-12345600, "$-123,456.00"},
      {2500000000000, "$25,000,000,000.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(MoneyFormatting::format(Money(c.cents)), c.text) << c.cents;
}

TEST_F(MoneyFormattingTest, PresetsSetPrefixGroupingAndWholeUnits) {
  struct Case {
    const char* code;
    std::optional<bool> nocentsBefore;  // set before assigning the code, when given
    double cents;
    const char* text;
  };
  // JPY drops the cents only when the amount is a whole number of units: 150000 cents are 1 500,
  // while 150050 keep their .50. A code without a preset, such as CHF, becomes the prefix itself,
  // followed by a space.
  const Case cases[] = {
      {"JPY", {}, 150000, "\u00A51 500"},
      {"JPY", {}, 150050, "\u00A51 500.50"},
      {"JPY", {}, 150000.5, "\u00A51 500.01"},  // a fraction of a cent keeps the cents shown
      {"JPY", {}, -200, "\u00A5-2"},
      {"CHF", false, 123456, "CHF 1 234.56"},
      {"CHF", true, 150000, "CHF 1 500"},  // another code leaves the whole-unit setting alone
      {"NONE", {}, 123456, "1,234.56"},
      {"GBP", {}, 123456, "\u00A31,234.56"},
      {"EUR", {}, 123456, "\u20AC1,234.56"},
      {"USD", {}, 123456, "$1,234.56"},
  };
  for (const auto& c : cases) {
    // Going through GBP removes what the row before left behind. The whole-unit setting has to
    // come after it and before the code under test, so that the row shows whether that code keeps
    // or changes it.
    MoneyFormatting::setCurrCode("GBP");
    if (c.nocentsBefore) MoneyFormatting::setNocents(*c.nocentsBefore);
    MoneyFormatting::setCurrCode(c.code);
    EXPECT_EQ(MoneyFormatting::format(Money(c.cents)), c.text) << c.code << " " << c.cents;
    EXPECT_EQ(MoneyFormatting::currCode(), c.code);
  }
}

TEST_F(MoneyFormattingTest, NoCentsSurvivesAnUnknownCodeAfterJpy) {
  MoneyFormatting::setCurrCode("JPY");
  MoneyFormatting::setCurrCode("CHF");
  EXPECT_TRUE(MoneyFormatting::nocents());
  // EUR has a preset and switches whole units off again, so CHF now inherits false where it
  // inherited true after JPY.
  MoneyFormatting::setCurrCode("EUR");
  MoneyFormatting::setCurrCode("CHF");
  EXPECT_FALSE(MoneyFormatting::nocents());
}

TEST_F(MoneyFormattingTest, EmptyPrefixAndPostfixGiveCreditsForm) {
  MoneyFormatting::setPrefix("");
  MoneyFormatting::setPostfix("");
  // With prefix and postfix both empty the cents themselves are shown as whole credits, not
  // divided by 100.
  EXPECT_EQ(MoneyFormatting::format(Money(20000)), "20,000");
  EXPECT_EQ(MoneyFormatting::format(Money(1234567.9)), "1,234,567");
  // Credits are rounded down: 1234567.9 loses its fraction and -0.5 becomes -1, where cutting off
  // the fraction would give 0.
  EXPECT_EQ(MoneyFormatting::format(Money(-0.5)), "-1");
  EXPECT_EQ(MoneyFormatting::format(Money(999)), "999");
  MoneyFormatting::setThousand("");
  EXPECT_EQ(MoneyFormatting::format(Money(1234567)), "1234567");
}

TEST_F(MoneyFormattingTest, ExternalFormatOverridesEverything) {
  MoneyFormatting::setExternalFormat([](const Money& m) { return "ext " + std::to_string(int(m.value())); });
  // Choosing a preset afterwards does not remove the external formatter; only setting it to null
  // does, as the fixture does first.
  MoneyFormatting::setCurrCode("NONE");
  EXPECT_EQ(MoneyFormatting::format(Money(42)), "ext 42");
}



}  // namespace
}  // namespace vt
