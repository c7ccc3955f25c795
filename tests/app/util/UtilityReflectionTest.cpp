#include <gtest/gtest.h>

#include <stdexcept>

#include "app/util/Utility.h"
#include "platform/display/Shape.h"
#include "platform/system/PlainData.h"

namespace vt {
namespace {

TEST(UtilityReflectionTest, DeleteDynamicObjectEmptiesNestedRecordsAndLists) {
  PlainData record = PlainData::Object{
      {"level", 3},
      {"inner", PlainData::Object{{"a", "x"}, {"deeper", PlainData::Object{{"b", true}}}}},
      {"list", PlainData::Array{1, PlainData::Object{{"c", 2}}}},
  };
  Utility::deleteDynamicObject(record);
  EXPECT_EQ(record, PlainData(PlainData::Object{}));

  PlainData number = 7;  // not a record: nothing to delete
  Utility::deleteDynamicObject(number);
  EXPECT_EQ(number, PlainData(7));
}

// A shape that declares one accessor that reads, one that fails, and one variable.
class Described : public Shape, public PropertyReflection {
 public:
  std::vector<DeclaredProperty> declaredAccessors() const override {
    return {{"Zed", "String", "readonly", "Described", [] { return std::string("z"); }},
            {"broken", "Number", "readonly", "Described", []() -> std::string { throw std::runtime_error("no"); }}};
  }
  std::vector<DeclaredProperty> declaredVariables() const override {
    return {{"count", "int", "readonly", "ignored", [] { return std::string("4"); }}};
  }
};

TEST(UtilityReflectionTest, GetPropertiesListsDisplayAccessorsAndDeclaredOnesByName) {
  Described shape;
  shape.setX(12.5);
  shape.setName("reel");
  const auto list = Utility::getProperties(shape);

  std::vector<std::string> names;
  for (const auto& p : list) names.push_back(p.name);
  // Upper case sorts before lower case: the order of the 16-bit units.
  EXPECT_EQ(names, (std::vector<std::string>{"Zed", "alpha", "broken", "buttonMode", "count", "height", "mouseEnabled",
                                             "name", "rotation", "scaleX", "scaleY", "visible", "width", "x", "y"}));
  const auto find = [&](const std::string& name) {
    return *std::find_if(list.begin(), list.end(), [&](const PropertyRecord& p) { return p.name == name; });
  };
  EXPECT_EQ(find("x"), (PropertyRecord{"x", "Number", "readwrite", "DisplayObject", "12.5"}));
  EXPECT_EQ(find("name").value, "reel");
  EXPECT_EQ(find("visible").value, "true");
  EXPECT_EQ(find("broken"), (PropertyRecord{"broken", "Number", "readonly", "Described", ""}));
  EXPECT_EQ(find("count"), (PropertyRecord{"count", "int", "readwrite", "", "4"}));
}

}  // namespace
}  // namespace vt
