#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/events/BalanceChangedEvent.h"
#include "app/events/GameFinishedEvent.h"
#include "app/flow/LiveAppMaths.h"
#include "app/store/DataStore.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/store/MemoryStore.h"

namespace vt::testing {

// A slot maths as the flow engine sees it: a total bet, lines and free spins.
class FakeSlotsMaths : public GameMaths {
 public:
  using GameMaths::GameMaths;
  std::optional<Money> slotTotalBet() const override { return totalBet; }
  std::int32_t slotLines() const override { return lines; }
  std::int32_t freeSpins() const override { return spinsLeft; }
  bool freeSpinModeActive() const override { return freeSpinMode; }

  Money totalBet{900};
  std::int32_t lines = 9;
  std::int32_t spinsLeft = 0;
  bool freeSpinMode = false;
};

// LiveAppMaths on a virtual clock and a memory store, with fake maths for the slot game and the
// two pick games. Every maths built is kept in `built` (by game name order of creation).
class FlowFixture : public ::testing::Test {
 protected:
  VirtualScheduler sched;
  LogCapture logs;
  std::shared_ptr<MemoryStore> memory = std::make_shared<MemoryStore>();
  std::shared_ptr<DataStore> store = std::make_shared<DataStore>(memory);
  std::unique_ptr<LiveAppMaths> app;
  std::vector<std::pair<std::string, std::weak_ptr<GameMaths>>> built;
  // Free spins the next slot maths starts with.
  std::int32_t nextFreeSpins = 0;

  void start(double balance) {
    app = std::make_unique<LiveAppMaths>(balance, store);
    for (const char* game : {"MainSlots", "SubAdvancedPick2", "SubAdvancedPick3"}) {
      const bool slots = std::string(game) == "MainSlots";
      app->setMathsFactory(game, [this, game, slots](Money b, Money) -> std::shared_ptr<GameMaths> {
        std::shared_ptr<GameMaths> m;
        if (slots) {
          auto s = std::make_shared<FakeSlotsMaths>(b);
          s->spinsLeft = nextFreeSpins;
          m = s;
        } else {
          m = std::make_shared<GameMaths>(b);
        }
        built.emplace_back(game, m);
        return m;
      });
    }
    app->load();
  }

  FakeSlotsMaths* slots() { return dynamic_cast<FakeSlotsMaths*>(app->maths().get()); }
  // The current game reports a result (through the real maths path).
  void report(const std::string& result, double win = 0) { app->maths()->gameResult(Money(win), result); }
  double stored(const std::string& key) { return store->readValue(key); }
};

}  // namespace vt::testing
