/*
 * Builds one nested value that mixes objects, arrays, texts, numbers, booleans and null, then
 * checks it from two sides. One test changes a clone at several depths and looks for leaks into
 * the source, the other reads each kind through its accessor and provokes the failures.
 */
#include <gtest/gtest.h>

#include "platform/system/PlainData.h"

namespace vt {
namespace {

PlainData stageList() {
  PlainData stage;
  stage["effect"] = "move ";
  stage["duration"] = 500;
  stage["loop"] = false;
  stage["points"] = PlainData::Array{PlainData::Array{0, 0}, PlainData::Array{100, 50.5}};
  stage["sound"] = nullptr;
  return PlainData::Array{stage, "second", 3};
}

TEST(PlainDataTest, ACopySharesNothingWithItsSourceAtAnyDepth) {
  const PlainData original = stageList();
  PlainData copy = original.clone();
  EXPECT_EQ(copy, original);

  // This number sits four steps down and was 100 in the source, so a clone that shared an inner
  // array would show 999 there.
  copy[0]["points"][1][0] = 999;
  copy[0]["effect"] = "rotate ";
  copy[0]["added"] = true;
  copy.asArray().push_back("more");

  EXPECT_EQ(original[0]["points"][1][0].asNumber(), 100);
  EXPECT_EQ(original[0].get("effect").asString(), "move ");
  EXPECT_TRUE(original[0].get("added").isNull());
  EXPECT_EQ(original.size(), 3u);
  EXPECT_NE(copy, original);
  // stageList builds a new value on each call, so this compares the whole source with an untouched
  // twin.
  EXPECT_EQ(stageList(), original);
}

TEST(PlainDataTest, KindsAndTheirAccessors) {
  const PlainData values = stageList();
  const PlainData& stage = values[0];
  EXPECT_EQ(stage.kind(), PlainData::Kind::Object);
  EXPECT_EQ(stage.get("duration").asNumber(), 500);
  EXPECT_FALSE(stage.get("loop").asBool());
  EXPECT_TRUE(stage.get("sound").isNull());
  EXPECT_TRUE(stage.get("missing").isNull());
  EXPECT_TRUE(values[1].get("field").isNull());  // a text has no fields
  EXPECT_EQ(values[2].kind(), PlainData::Kind::Number);
  EXPECT_EQ(stage.size(), 5u);
  EXPECT_EQ(values[1].size(), 0u);
  EXPECT_THROW(values[3], std::out_of_range);
  try {
    (void)values[1].asNumber();
    ADD_FAILURE();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "plain data: a number was expected, found a text");
  }
  // Reading a field of a non-object with get gives null, but indexing one by name throws.
  EXPECT_THROW(PlainData(true)["field"], std::logic_error);
}

}  // namespace
}  // namespace vt
