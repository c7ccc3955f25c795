/*
 * Pins down the edge cases of four small helper groups: time and date text, the stack text,
 * comparison and printing of records, and searching and thinning lists. Each test calls the
 * helpers directly on literal values and shares nothing with the others.
 */
#include <gtest/gtest.h>

#include "core/utilities/ArrayUtils.h"
#include "core/utilities/DateUtils.h"
#include "core/utilities/DebugUtils.h"
#include "core/utilities/ObjectUtils.h"

namespace vt {
namespace {

TEST(DateUtils, TimeTextPadsEachNumberToTwoDigitsOnly) {
  EXPECT_EQ(DateUtils::formatTime(23, 59, 59, 999), "23:59:59.999");
  // Milliseconds are padded to two digits, not three, so 0 gives "00" and 7 gives "07", while 450
  // and 999 keep their three.
  EXPECT_EQ(DateUtils::formatTime(0, 0, 0, 0), "00:00:00.00");
  EXPECT_EQ(DateUtils::formatTime(9, 5, 3, 7), "09:05:03.07");
  EXPECT_EQ(DateUtils::formatTime(12, 4, 9, 450), "12:04:09.450");
}

TEST(DateUtils, MinutesBetweenDatesRoundHalvesUpAndAreSymmetric) {
  const std::int64_t base = 1'700'000'000'000;
  // 90,000 ms is exactly 1.5 minutes and rounds up to 2; 89,000 ms is about 1.48 and rounds down
  // to 1.
  EXPECT_EQ(DateUtils::getMinutesBetweenDates(base, base + 90'000), 2);
  EXPECT_EQ(DateUtils::getMinutesBetweenDates(base + 90'000, base), 2);
  EXPECT_EQ(DateUtils::getMinutesBetweenDates(base, base + 89'000), 1);
  EXPECT_EQ(DateUtils::getMinutesBetweenDates(base, base), 0);
}

TEST(DateUtils, EdgeDatesTable) {
  // Months come out counted from zero, so Mar gives 2 and Dec gives 11.
  EXPECT_EQ(DateUtils::convertEdgeDateToDateFormater("12-Mar-05"), "12-2-05");
  EXPECT_EQ(DateUtils::convertEdgeDateToDateFormater("12-Jan-05"), "12-0-05");
  EXPECT_EQ(DateUtils::convertEdgeDateToDateFormater("12-Dec-24"), "12-11-24");
  // Month names match by exact case; an unknown one puts "noDate" in the month's place and raises
  // no error.
  EXPECT_EQ(DateUtils::convertEdgeDateToDateFormater("12-dec-24"), "12-noDate-24");
}

TEST(DebugUtils, NoStackTextInThisRuntime) {
  EXPECT_EQ(DebugUtils::getStackTrace(), "");
  EXPECT_EQ(DebugUtils::getStackTrace(5), "");
}

TEST(ObjectUtils, EqualsIsOneSidedAndFalseForEmptyRecords) {
  const PlainData empty = PlainData::Object{};
  const PlainData a = PlainData::Object{{"a", 1}};
  const PlainData ab = PlainData::Object{{"a", 1}, {"b", 2}};
  // An empty first record equals nothing, not even another empty one.
  EXPECT_FALSE(ObjectUtils::equals(empty, a));
  EXPECT_FALSE(ObjectUtils::equals(empty, empty));
  // Only the first record's entries count: "b" in the second is ignored here, but is missed when
  // the order is swapped.
  EXPECT_TRUE(ObjectUtils::equals(a, ab));
  EXPECT_FALSE(ObjectUtils::equals(ab, a));
  EXPECT_EQ(ObjectUtils::toStringObject(ab), "{\n\ta : 1\n\tb : 2\n}");
}

TEST(ArrayUtils, MatchesByValueAndRemovesRepeats) {
  struct Record {
    int listener;
    bool capture;
    bool operator==(const Record&) const = default;
  };
  const std::vector<Record> records = {{1, false}, {2, true}};
  EXPECT_TRUE(ArrayUtils::contains(records, Record{2, true}));
  EXPECT_FALSE(ArrayUtils::contains(records, Record{2, false}));
  EXPECT_EQ(ArrayUtils::getIndex(records, Record{2, true}), 1u);
  EXPECT_EQ(ArrayUtils::getIndex(records, Record{3, true}), std::nullopt);

  // The first of each value stays, in its original place; the run of three 4s also catches a
  // removal that skips the element after an erased one.
  std::vector<int> values = {4, 4, 4, 1, 4, 2, 1};
  ArrayUtils::removeDup(values);
  EXPECT_EQ(values, (std::vector<int>{4, 1, 2}));
}

}  // namespace
}  // namespace vt
