#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/events/BalanceChangedEvent.h"
#include "app/events/GameFinishedEvent.h"
#include "app/flow/LiveAppMaths.h"
#include "app/log/Loging.h"
#include "app/store/DataStore.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/store/MemoryStore.h"

namespace vt::testing {

// A maths that owes scripted play: the record it writes while it owes some, and the fields a start
// gives back to it (with whether it takes them).
class FakeOwingMaths : public GameMaths {
 public:
  using GameMaths::GameMaths;
  PlayRecord owedPlay() const override { return record; }
  // Taken back, the play is owed again, and written again with the next record, as a real game's.
  bool resumeOwedPlay(const RecordField& field) override {
    for (const char* name : {"freeSpins", "picks", "stake"}) resumedFields[name] = field(name);
    if (resumable)
      for (const auto& [name, value] : resumedFields)
        if (!std::isnan(value)) record.emplace_back(name, value);
    return resumable;
  }
  // Every record it is asked about is one it could have written; a round wins at most a thousand
  // times its stake.
  std::string refusedOwedPlay(const RecordField&) override { return {}; }
  Money largestWin(Money stake) override { return stake * 1000; }

  PlayRecord record;
  std::map<std::string, double> resumedFields;
  bool resumable = true;
};

// A slot maths as the flow engine sees it: a total bet, lines and free spins; its reports hand
// the total bet on as a bonus game's stake.
class FakeSlotsMaths : public FakeOwingMaths {
 public:
  using FakeOwingMaths::FakeOwingMaths;
  Money bonusStakeFor(Money) const override { return totalBet; }
  Money largestStake() override { return totalBet; }
  bool handsOnStake(Money stake) override { return stake == totalBet; }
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
  // By game: the bonus stake each maths was built with.
  std::map<std::string, std::vector<double>> bonusStakes;
  // Whether the maths built take back a stored record of owed play.
  bool resumable = true;
  // With keepMaths, every maths built is also kept alive here.
  bool keepMaths = false;
  std::vector<std::shared_ptr<FakeOwingMaths>> kept;

  // The flow engine on `data` with the fake maths in place, not loaded.
  void make(double balance, std::shared_ptr<DataStore> data) {
    app = std::make_unique<LiveAppMaths>(balance, std::move(data));
    for (const char* game : {"MainSlots", "SubAdvancedPick2", "SubAdvancedPick3"}) {
      const bool slots = std::string(game) == "MainSlots";
      app->setMathsFactory(game, [this, game, slots](Money b, Money bonus) -> std::shared_ptr<GameMaths> {
        std::shared_ptr<FakeOwingMaths> m;
        if (slots) {
          auto s = std::make_shared<FakeSlotsMaths>(b);
          s->spinsLeft = nextFreeSpins;
          m = s;
        } else {
          // A pick game owes its picks from its start until its last one.
          m = std::make_shared<FakeOwingMaths>(b);
          m->record = {{"picks", 0}};
        }
        bonusStakes[game].push_back(bonus.value());
        m->resumable = resumable;
        built.emplace_back(game, m);
        if (keepMaths) kept.push_back(m);
        return m;
      });
    }
  }

  void start(double balance) {
    make(balance, store);
    app->load();
  }

  // A start that continues from what `device` holds: the engine made with its stored balance,
  // the open round settled. Answers the balance the start goes on from.
  double settledStart(const std::shared_ptr<MemoryStore>& device) {
    auto data = std::make_shared<DataStore>(device);
    make(data->readValue("balance"), data);
    app->settleOpenRound();
    return app->startingMoney().value();
  }

  FakeSlotsMaths* slots() { return dynamic_cast<FakeSlotsMaths*>(app->maths().get()); }
  FakeOwingMaths* owing() { return dynamic_cast<FakeOwingMaths*>(app->maths().get()); }
  // The current game reports a result (through the real maths path).
  void report(const std::string& result, double win = 0) { app->maths()->gameResult(Money(win), result); }
  double stored(const std::string& key) { return store->readValue(key); }
};

}  // namespace vt::testing
