/*
 * Puts a Container through adding, moving, removing and looking up children, and reads each result
 * back as one string of child names in index order, so a single comparison covers the whole
 * arrangement. Calls that would break the tree must throw and leave it as it was. The last test
 * listens on a group and its leaf to see which of them hear the stage events, and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace vt {
namespace {

DisplayObjectPtr named(const char* name) {
  auto child = std::make_shared<Container>();
  child->setName(name);
  return child;
}

std::string order(const Container& c) {
  std::string out;
  for (int i = 0; i < c.numChildren(); ++i) out += c.getChildAt(i)->name();
  return out;
}

TEST(Container, ChildIndexOperations) {
  Container c;
  auto a = named("a"), b = named("b"), d = named("d");
  c.addChild(a);
  c.addChild(b);
  c.addChildAt(d, 0);
  EXPECT_EQ(order(c), "dab");
  // The index is the place after the move: with d taken out, "ab" is left, and 2 is then the end.
  c.setChildIndex(d, 2);
  EXPECT_EQ(order(c), "abd");
  EXPECT_EQ(c.getChildIndex(b), 1);
  EXPECT_EQ(c.getChildByName("d"), d);
  EXPECT_EQ(c.getChildByName("zz"), nullptr);
  EXPECT_EQ(c.removeChildAt(0), a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(c.getChildIndex(a), -1);
  EXPECT_EQ(order(c), "bd");
  c.removeChild(d);
  EXPECT_EQ(order(c), "b");
  EXPECT_EQ(b->parent(), &c);
}

TEST(Container, ReAddingAChildMovesIt) {
  Container one, two;
  auto a = named("a"), b = named("b");
  one.addChild(a);
  one.addChild(b);
  one.addChild(a);  // to the top of the same container
  EXPECT_EQ(order(one), "ba");
  two.addChild(a);  // to another container
  EXPECT_EQ(order(one), "b");
  EXPECT_EQ(order(two), "a");
  EXPECT_EQ(a->parent(), &two);
}

TEST(Container, BadIndicesAndCyclesThrow) {
  auto c = std::make_shared<Container>();
  auto inner = std::make_shared<Container>();
  c->addChild(inner);
  EXPECT_THROW(c->getChildAt(1), std::out_of_range);
  EXPECT_THROW(c->getChildAt(-1), std::out_of_range);
  // With one child present, 3 lies beyond even the append position, 1.
  EXPECT_THROW(c->addChildAt(named("x"), 3), std::out_of_range);
  EXPECT_THROW(c->removeChildAt(1), std::out_of_range);
  EXPECT_THROW(c->removeChild(named("stranger")), std::invalid_argument);
  // The container already holds inner, so this would close a loop of parents.
  EXPECT_THROW(inner->addChild(c), std::invalid_argument);
  EXPECT_THROW(c->addChild(c), std::invalid_argument);
  // The refused calls have changed nothing: inner is still the one child.
  EXPECT_EQ(c->numChildren(), 1);
}

TEST(Container, StageNoticesReachTheWholeSubtree) {
  auto stage = std::make_shared<Stage>();
  auto group = std::make_shared<Container>();
  auto leaf = named("leaf");
  group->addChild(leaf);
  std::vector<std::string> seen;
  for (auto* o : {static_cast<DisplayObject*>(group.get()), leaf.get()})
    for (const char* type : {DisplayObject::ADDED_TO_STAGE, DisplayObject::REMOVED_FROM_STAGE})
      o->addEventListener(type, [&seen, o, type](Event&) { seen.push_back(o->name() + ":" + type); });
  // The listeners read the name when an event fires, so naming the group after adding them still
  // gives "group:" lines.
  group->setName("group");

  stage->addChild(group);
  EXPECT_EQ(leaf->stage(), stage.get());
  stage->removeChild(group);
  EXPECT_EQ(leaf->stage(), nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"group:addedToStage", "leaf:addedToStage", "group:removedFromStage",
                                            "leaf:removedFromStage"}));
  // Off the stage, moving children raises nothing.
  seen.clear();
  // Neither the old parent nor this new one is on a stage now.
  auto other = std::make_shared<Container>();
  other->addChild(leaf);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace vt
