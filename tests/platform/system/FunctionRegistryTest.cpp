/*
 * Registers lambdas under dotted names in a FunctionRegistry and calls them by those names, with
 * an Item that records each call as the effect to check. A name must match in full and in case.
 * Bad registrations are refused with std::invalid_argument, and an exception thrown by a
 * registered function passes through call unchanged in type.
 */
#include <gtest/gtest.h>

#include "platform/system/FunctionRegistry.h"

namespace vt {
namespace {

struct Item {
  std::vector<std::string> calls;
};

using Callbacks = FunctionRegistry<const std::string&, Item&>;

TEST(FunctionRegistryTest, CallsOnlyWhatWasAddedByItsFullDottedName) {
  Callbacks registry;
  registry.add("com.brevanox.vantrello.SupportGame.OnHugeWin", [](const std::string& arg, Item& item) {
    item.calls.push_back("huge:" + arg);
  });
  registry.add("com.brevanox.vantrello.SupportGame.OnFreeBonus", [](const std::string&, Item& item) {
    item.calls.push_back("bonus");
  });
  Item item;
  registry.call("com.brevanox.vantrello.SupportGame.OnHugeWin", "", item);
  registry.call("com.brevanox.vantrello.SupportGame.OnFreeBonus", "x", item);
  registry.call("com.brevanox.vantrello.SupportGame.OnHugeWin", "2", item);
  EXPECT_EQ(item.calls, (std::vector<std::string>{"huge:", "bonus", "huge:2"}));
  EXPECT_TRUE(registry.contains("com.brevanox.vantrello.SupportGame.OnFreeBonus"));

  // Each name misses differently: another case, a shortened prefix, the class without its method,
  // nothing, a bare word. The failure below is reached only when call returns instead of throwing,
  // and the error text must hold the name in quotes.
  for (const char* unknown : {"com.brevanox.vantrello.SupportGame.onHugeWin", "SupportGame.OnHugeWin", "OnHugeWin",
                              "com.brevanox.vantrello.SupportGame", "", "system"}) {
    try {
      registry.call(unknown, "", item);
      ADD_FAILURE() << unknown;
    } catch (const UnknownFunction& error) {
      EXPECT_NE(std::string(error.what()).find(std::string("\"") + unknown + "\""), std::string::npos) << error.what();
    }
  }
  // The failed lookups ran no function, so only the three earlier calls are recorded.
  EXPECT_EQ(item.calls.size(), 3u);
}

TEST(FunctionRegistryTest, RefusesMalformedNamesDuplicatesAndEmptyFunctions) {
  Callbacks registry;
  const auto noop = [](const std::string&, Item&) {};
  registry.add("a.b.C.method", noop);
  EXPECT_THROW(registry.add("a.b.C.method", noop), std::invalid_argument);
  EXPECT_THROW(registry.add("a.b.C.other", nullptr), std::invalid_argument);
  // Among the refused forms are empty parts ("a..b") and a part that starts with a digit ("a.1b").
  const char* bad[] = {"", ".a", "a.", "a..b", "a.1b", "a b", "a.b()", "../x", "a/b", "a-b", "a.b c"};
  for (const char* name : bad) EXPECT_THROW(registry.add(name, noop), std::invalid_argument) << name;
  // A refused add leaves no trace in the registry, and the duplicate did not add a second entry.
  EXPECT_EQ(registry.names(), std::vector<std::string>{"a.b.C.method"});
  EXPECT_TRUE(isDottedName("_private.C2.m_3"));
}

TEST(FunctionRegistryTest, WhatTheFunctionThrowsReachesTheCaller) {
  Callbacks registry;
  registry.add("a.Failing.run", [](const std::string&, Item&) { throw std::runtime_error("inside"); });
  Item item;
  EXPECT_THROW(registry.call("a.Failing.run", "", item), std::runtime_error);
}

}  // namespace
}  // namespace vt
