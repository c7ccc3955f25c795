/*
 * Checks whom an EventDispatcher calls, in which order, and what happens when listeners change the
 * list while it is being walked. Most listeners append a letter to a string, so one comparison
 * covers both who ran and when. Listeners are removed by key, by token or by owner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace vt {
namespace {

// Copies itself through its own type, so a clone taken by way of Event keeps the amount.
struct AmountEvent : Event {
  AmountEvent(double amount) : Event("AMOUNT"), amount(amount) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<AmountEvent>(*this); }
  const double amount;
};

TEST(EventDispatcherTest, ListenersRunInRegistrationOrderAndDuplicateKeysAreKeptOnce) {
  EventDispatcher source;
  std::string order;
  // Only its address matters: with the name it makes up the key.
  int owner = 0;
  source.addEventListener("go", [&](Event&) { order += "a"; }, {&owner, "a"});
  source.addEventListener("go", [&](Event&) { order += "b"; });
  source.addEventListener("go", [&](Event&) { order += "A"; }, {&owner, "a"});  // same key: ignored
  source.addEventListener("other", [&](Event&) { order += "x"; });
  source.dispatchEvent(Event("go"));
  EXPECT_EQ(order, "ab");
}

TEST(EventDispatcherTest, RemovalByKeyTokenAndOwner) {
  EventDispatcher source;
  std::string order;
  int me = 0, other = 0;
  source.addEventListener("go", [&](Event&) { order += "k"; }, {&me, "k"});
  auto token = source.addEventListener("go", [&](Event&) { order += "t"; });
  source.addEventListener("go", [&](Event&) { order += "m"; }, {&me, "m"});
  source.addEventListener("go", [&](Event&) { order += "o"; }, {&other, "o"});
  source.removeEventListener("go", {&me, "k"});
  source.removeListener(token);
  // Two of four are gone, so this adds "mo". Once the rest of `me` is removed the next dispatch
  // adds only "o".
  source.dispatchEvent(Event("go"));
  source.removeListenersOf(&me);
  source.dispatchEvent(Event("go"));
  EXPECT_EQ(order, "moo");
}

TEST(EventDispatcherTest, ReentrantChangesDuringDispatch) {
  EventDispatcher source;
  std::string order;
  // Declared ahead, because the first listener refers to it before the listener it names is added.
  ListenerToken second = 0;
  source.addEventListener("go", [&](Event&) {
    order += "1";
    source.removeListener(second);                                       // not called any more
    source.addEventListener("go", [&](Event&) { order += "n"; });       // first called next time
  });
  second = source.addEventListener("go", [&](Event&) { order += "2"; });
  source.addEventListener("go", [&](Event&) { order += "3"; });
  source.dispatchEvent(Event("go"));
  EXPECT_EQ(order, "13");
  order.clear();
  // The first listener runs again and adds another "n", which must wait too. Hence one "n" here
  // and not two; removing the old token again changes nothing.
  source.dispatchEvent(Event("go"));
  EXPECT_EQ(order, "13n");
}

TEST(EventDispatcherTest, DisposingTheSourceInsideItsOwnDispatchIsSafe) {
  auto source = std::make_unique<EventDispatcher>();
  std::string order;
  source->addEventListener("go", [&](Event&) {
    order += "a";
    // Destroys the dispatcher in the middle of its own loop. `order` belongs to the test and can
    // still be read; "b" must not be called any more.
    source.reset();  // the owner drops the dispatcher while it dispatches
  });
  source->addEventListener("go", [&](Event&) { order += "b"; });
  source->dispatchEvent(Event("go"));
  EXPECT_EQ(order, "a");
}

TEST(EventDispatcherTest, StopImmediatePropagationSkipsTheRest) {
  EventDispatcher source;
  std::string order;
  source.addEventListener("go", [&](Event& e) {
    order += "a";
    e.stopImmediatePropagation();
  });
  source.addEventListener("go", [&](Event&) { order += "b"; });
  source.dispatchEvent(Event("go"));
  EXPECT_EQ(order, "a");
}

TEST(EventDispatcherTest, TypedPayloadsCopyThemselves) {
  EventDispatcher source;
  std::unique_ptr<Event> copy;
  // The event dispatched is a temporary, so only a clone can be read after the dispatch.
  source.addEventListener("AMOUNT", [&](Event& e) { copy = e.clone(); });
  source.dispatchEvent(AmountEvent(12.5));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->type(), "AMOUNT");
  EXPECT_EQ(copy->as<AmountEvent>().amount, 12.5);
  // Asking for a type the event does not have throws rather than giving a bad reference.
  EXPECT_THROW(Event("plain").as<AmountEvent>(), std::logic_error);
}

TEST(EventDispatcherTest, HigherPrioritiesRunFirstAndEqualOnesInRegistrationOrder) {
  struct Case {
    std::vector<std::pair<std::string, int>> listeners;  // name, priority, in the order added
    std::string expected;
  };
  // In the third row "z" leads with 7, then "a", "b" and "c" share 1 and keep the order they were
  // added in, and "m" with -5 comes last.
  const Case cases[] = {
      {{{"a", 0}, {"b", 0}, {"c", 0}}, "abc"},
      {{{"low", 0}, {"high", 100}}, "highlow"},
      {{{"a", 1}, {"m", -5}, {"b", 1}, {"z", 7}, {"c", 1}}, "zabcm"},
      {{{"neg", -1}, {"zero", 0}, {"neg2", -1}}, "zeronegneg2"},
  };
  for (const auto& c : cases) {
    EventDispatcher source;
    std::string order;
    for (const auto& [name, priority] : c.listeners)
      source.addEventListener("go", [&order, name = name](Event&) { order += name; }, {}, false, priority);
    source.dispatchEvent(Event("go"));
    EXPECT_EQ(order, c.expected);
  }
}

TEST(EventDispatcherTest, AKeyAddedAgainKeepsItsFirstPriority) {
  EventDispatcher source;
  std::string order;
  int owner = 0;
  source.addEventListener("go", [&](Event&) { order += "k"; }, {&owner, "k"}, false, 0);
  source.addEventListener("go", [&](Event&) { order += "m"; }, {}, false, 5);
  // Had it replaced the first listener the result would be "Km"; had it only raised its priority,
  // "km".
  source.addEventListener("go", [&](Event&) { order += "K"; }, {&owner, "k"}, false, 10);  // ignored
  source.dispatchEvent(Event("go"));
  EXPECT_EQ(order, "mk");
}

TEST(EventDispatcherTest, ListenersAddedDuringADispatchWaitForTheNextOneWhateverTheirPriority) {
  EventDispatcher source;
  std::string order;
  ListenerToken later = 0;
  source.addEventListener(
      "go",
      [&](Event&) {
        order += "1";
        // True only in the first call, when `order` holds just "1", so the listener is added once.
        if (order.size() == 1) source.addEventListener("go", [&](Event&) { order += "h"; }, {}, false, 50);
        // "x" is due next in this same dispatch, after priority 10, and must be skipped.
        source.removeListener(later);
      },
      {}, false, 10);
  later = source.addEventListener("go", [&](Event&) { order += "x"; }, {}, false, 5);
  source.addEventListener("go", [&](Event&) { order += "0"; });
  // Gives "10": the new listener has the highest priority but came too late. The second dispatch
  // starts with it and gives "h10".
  source.dispatchEvent(Event("go"));
  source.dispatchEvent(Event("go"));
  EXPECT_EQ(order, "10h10");
}

}  // namespace
}  // namespace vt
