#include "app/store/DataStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/money/Money.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStore.h"

namespace vt {
namespace {

TEST(DataStoreTest, SavesWriteAtOnceAndAnswerTheHeldValue) {
  struct Case {
    const char* name;
    std::optional<double> before;
    bool ifGreater;
    double value;
    double held;
  };
  const Case cases[] = {
      {"plain save", 5, false, 3, 3},
      {"greater replaces", 5, true, 7, 7},
      {"smaller keeps", 5, true, 3, 5},
      {"equal keeps", 5, true, 5, 5},
      {"absent key stores", std::nullopt, true, 2, 2},
  };
  for (const auto& c : cases) {
    std::map<std::string, double> earlier;
    if (c.before) earlier["gameLevel"] = *c.before;
    auto memory = std::make_shared<MemoryStore>(earlier);
    DataStore store(memory);
    const int flushes = memory->flushCount();
    const double answer = c.ifGreater ? store.saveValue_If_Greater("gameLevel", c.value)
                                      : store.saveValue("gameLevel", c.value);
    EXPECT_EQ(answer, c.held) << c.name;
    EXPECT_EQ(memory->flushCount(), flushes + 1) << c.name << ": every save writes the store";
    EXPECT_EQ(memory->flushed().at("gameLevel"), c.held) << c.name;
    EXPECT_EQ(store.readValue("gameLevel"), c.held) << c.name;
  }
}

// Said once when saving starts to fail and once when it works again, never at every save.
TEST(DataStoreTest, FailedWritesAreLoggedOnceAndAnswerNaN) {
  auto memory = std::make_shared<MemoryStore>();
  DataStore store(memory);
  memory->setFlushFailure("disk full");
  LogCapture logs;
  EXPECT_TRUE(std::isnan(store.saveValue("balance", 100)));
  EXPECT_TRUE(std::isnan(store.saveValue_If_Greater("maxWin", 100)));
  EXPECT_FALSE(store.saveValues({{"balance", 200}, {"roundOwes", 0}}));
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_EQ(logs.lines()[0].rfind("vantrello: Error trying to save: balance StoreError , ", 0), 0u) << logs.lines()[0];
  EXPECT_NE(logs.lines()[0].find("disk full"), std::string::npos);
  memory->setFlushFailure(std::nullopt);
  EXPECT_EQ(store.saveValue("volume", 1), 1);
  ASSERT_EQ(logs.lines().size(), 2u);
  EXPECT_TRUE(logs.contains("Saving works again"));
  EXPECT_EQ(memory->flushed().at("balance"), 200) << "what failed went out with the next write";
  // A value that cannot be stored is refused the same way.
  EXPECT_TRUE(std::isnan(store.saveValue("balance", std::numeric_limits<double>::infinity())));
}

// A store that never reaches a device (its owner said so) says nothing at its failed writes, and
// keeps nothing by design: saving is not said to fail, so play is not held up.
TEST(DataStoreTest, AStoreThatNeverPersistsIsSilent) {
  struct Unwritable final : KeyValueStore {
    bool persists() const override { return false; }
    void commit(const Changes&, const std::vector<SetAsideValue>&, Sync) override { throw StoreError("not open"); }
  };
  DataStore store(std::make_shared<Unwritable>());
  LogCapture logs;
  EXPECT_TRUE(std::isnan(store.saveValue("balance", 100)));
  EXPECT_FALSE(store.saveDecision({{"roundOwes", 250}}));
  EXPECT_FALSE(store.savingFails());
  EXPECT_TRUE(store.retry());
  EXPECT_TRUE(logs.lines().empty());
}

// A batch is one write, made when the outermost batch closes.
TEST(DataStoreTest, ABatchWritesItsSavesTogether) {
  auto memory = std::make_shared<MemoryStore>();
  auto store = std::make_shared<DataStore>(memory);
  {
    DataStore::Batch outer(store);
    store->saveValue("balance", 100);
    {
      DataStore::Batch inner(store);
      store->saveValue_If_Greater("gameLevel", 2);
    }
    store->stage({{"progressive", 5000}});
    EXPECT_EQ(memory->commits(), 0);
    EXPECT_EQ(store->readValue("gameLevel"), 2);
  }
  EXPECT_EQ(memory->commits(), 1);
  EXPECT_EQ(memory->flushed(), (std::map<std::string, double>{{"balance", 100}, {"gameLevel", 2}, {"progressive", 5000}}));
  store->stage({{"progressive", 6000}});
  EXPECT_EQ(memory->commits(), 1) << "what is staged waits for the next write";
  store->saveValue("balance", 100);
  EXPECT_EQ(memory->commits(), 2);
  EXPECT_EQ(memory->flushed().at("progressive"), 6000);
}

// A decision (alone or as a batch) is synced to the device before the game goes on, and with it
// every write before it; any other write is not waited for, and a power cut may take it until the
// next decision is synced.
TEST(DataStoreTest, ADecisionIsSyncedWithEverythingBeforeItAndNoOtherWriteIs) {
  auto memory = std::make_shared<MemoryStore>(std::map<std::string, double>{{"balance", 500}});
  auto store = std::make_shared<DataStore>(memory);
  store->stage({{"balance", 410}});
  EXPECT_TRUE(store->saveDecision({{"roundOwes", 250}}));
  const std::map<std::string, double> decided = {{"balance", 410}, {"roundOwes", 250}};
  EXPECT_EQ(memory->durable(), decided);
  store->saveValues({{"balance", 660}, {"roundOwes", 0}});
  store->saveValue("volume", 1);
  { DataStore::Batch startUp(store); store->saveValue("startUpTime", 7); }
  EXPECT_EQ(memory->flushed().at("balance"), 660) << "written";
  EXPECT_EQ(memory->durable(), decided) << "but not synced: the decision's record is what a power cut leaves";
  {
    DataStore::Batch credit(store, DataStore::Kind::Decision);
    store->saveValue("balance", 700);
    store->saveValue("numBonuses", 1);
  }
  EXPECT_EQ(memory->durable(), memory->flushed()) << "a decision syncs what was written before it";
}

TEST(DataStoreTest, SeveralValuesAreWrittenTogetherOrNotAtAll) {
  auto memory = std::make_shared<MemoryStore>(std::map<std::string, double>{{"balance", 500}});
  DataStore store(memory);
  LogCapture logs;
  const int flushes = memory->flushCount();
  EXPECT_TRUE(store.saveValues({{"balance", 410}, {"roundOwes", 90}}));
  EXPECT_EQ(memory->flushCount(), flushes + 1) << "one write for both";
  EXPECT_EQ(memory->flushed().at("balance"), 410);
  EXPECT_EQ(memory->flushed().at("roundOwes"), 90);

  // A value the store refuses leaves the others unput: the next write does not carry them.
  EXPECT_FALSE(store.saveValues({{"balance", 660}, {"roundOwes", std::numeric_limits<double>::quiet_NaN()}}));
  store.saveValue("volume", 1);
  EXPECT_EQ(memory->flushed().at("balance"), 410);
  EXPECT_EQ(store.readValue("balance"), 410);

  // A failed write keeps the earlier values on the device.
  memory->setFlushFailure("disk full");
  EXPECT_FALSE(store.saveValues({{"balance", 250}, {"roundOwes", 0}}));
  EXPECT_EQ(memory->flushed().at("balance"), 410);
  EXPECT_EQ(memory->flushed().at("roundOwes"), 90);
  EXPECT_NE(logs.lines().back().find("disk full"), std::string::npos);
}

// A decision the device did not take is taken back out of the store, alone or in its batch: no
// later write carries it, while values saved plainly stay pending for the next one. Saving is
// known to fail until a write (a retry) goes through.
TEST(DataStoreTest, ADecisionThatIsNotWrittenIsTakenBackOut) {
  auto memory = std::make_shared<MemoryStore>(std::map<std::string, double>{{"balance", 500}, {"roundOwes", 0}});
  auto store = std::make_shared<DataStore>(memory);
  LogCapture logs;
  store->stage({{"balance", 410}, {"roundOwes", 90}});
  memory->setFlushFailure("database is locked");
  EXPECT_FALSE(store->savingFails());
  EXPECT_FALSE(store->saveDecision({{"roundOwes", 250}, {"owed.Bonus", 1}}));
  EXPECT_TRUE(store->savingFails());
  EXPECT_EQ(store->readValue("roundOwes"), 90) << "what it held before the decision";
  EXPECT_TRUE(std::isnan(store->readValue("owed.Bonus"))) << "a key the decision made is gone again";
  store->saveValue("volume", 0);
  {
    DataStore::Batch credit(store, DataStore::Kind::Decision);
    store->saveValue("balance", 600);
    store->saveValues({{"balance", 700}, {"numBonuses", 4}});
  }
  EXPECT_EQ(store->readValue("balance"), 410) << "the batch's keys hold what they held before it";
  EXPECT_TRUE(std::isnan(store->readValue("numBonuses")));
  EXPECT_FALSE(store->retry());
  memory->setFlushFailure(std::nullopt);
  EXPECT_TRUE(store->retry());
  EXPECT_FALSE(store->savingFails());
  EXPECT_EQ(memory->flushed(),
            (std::map<std::string, double>{{"balance", 410}, {"roundOwes", 90}, {"volume", 0}}))
      << "the plain saves went out with the retry, no decision did";
  EXPECT_EQ(logs.lines().size(), 2u) << "said once when saving failed, once when it worked again";
}

TEST(DataStoreTest, ReadsOfAbsentAndDamagedValues) {
  const double inf = std::numeric_limits<double>::infinity();
  auto memory = std::make_shared<MemoryStore>(std::map<std::string, double>{{"balance", -5},
                                                                             {"progressive", inf},
                                                                             {"maxWin", 0},
                                                                             {"volume", 1},
                                                                             {"jackpot", 1e20},
                                                                             {"largest", Money::MAX_EXACT_CENTS},
                                                                             {"beyond", Money::MAX_EXACT_CENTS * 2}});
  DataStore store(memory);
  LogCapture logs;
  EXPECT_TRUE(std::isnan(store.readValue("never written")));
  EXPECT_TRUE(std::isnan(store.readQuantity("never written")));
  EXPECT_TRUE(std::isnan(store.readQuantity("balance")));
  EXPECT_TRUE(std::isnan(store.readQuantity("progressive")));
  EXPECT_EQ(store.readQuantity("maxWin"), 0);
  EXPECT_EQ(store.readQuantity("volume"), 1);
  EXPECT_EQ(store.readValue("balance"), -5) << "the plain read answers what is there";
  // Amounts beyond what money holds to the cent are as damaged as NaN.
  EXPECT_TRUE(std::isnan(store.readQuantity("jackpot")));
  EXPECT_TRUE(logs.contains("Stored jackpot of 100000000000000000000 cannot be right; it is ignored"));
  EXPECT_TRUE(std::isnan(store.readQuantity("beyond")));
  EXPECT_EQ(store.readQuantity("largest"), Money::MAX_EXACT_CENTS);
  EXPECT_EQ(logs.lines().size(), 4u) << "each damaged value is logged";
}

// A damaged value is not lost when the game writes its key again: it is kept apart, with why, in
// the write of its replacement; a failed write keeps both pending. Values read fine, and values
// never written again, are not kept apart.
TEST(DataStoreTest, ADamagedValueIsKeptApartInTheWriteThatReplacesIt) {
  auto memory = std::make_shared<MemoryStore>(std::map<std::string, double>{
      {"balance", 1e300}, {"gameLevel", 2.5}, {"progressive", -7}, {"numBonuses", 3}});
  DataStore store(memory);
  LogCapture logs;
  EXPECT_TRUE(std::isnan(store.readQuantity("balance")));
  EXPECT_TRUE(std::isnan(store.readQuantity("balance"))) << "read twice, kept apart once";
  EXPECT_TRUE(std::isnan(store.readWhole("gameLevel", 0, 20)));
  EXPECT_TRUE(std::isnan(store.readQuantity("progressive")));
  EXPECT_EQ(store.readWhole("numBonuses", 0, 10), 3);
  EXPECT_TRUE(logs.contains("Stored balance of 1e+300 cannot be right; it is ignored")) << logs.lines().front();
  EXPECT_TRUE(memory->setAsideFlushed().empty()) << "nothing moves until the key is written";

  memory->setFlushFailure("disk full");
  EXPECT_FALSE(store.saveValues({{"balance", 20000}, {"gameLevel", 1}, {"numBonuses", 0}}));
  EXPECT_TRUE(memory->setAsideFlushed().empty());
  EXPECT_EQ(memory->flushed().at("balance"), 1e300);
  memory->setFlushFailure(std::nullopt);
  store.saveValue("volume", 1);

  const int flushes = memory->flushCount();
  ASSERT_EQ(memory->setAsideFlushed().size(), 2u);
  EXPECT_EQ(memory->flushed().at("balance"), 20000);
  EXPECT_EQ(memory->flushed().at("progressive"), -7) << "a value not written again stays where it is";
  const auto& kept = memory->setAsideFlushed();
  EXPECT_EQ(kept[0].key, "balance");
  EXPECT_EQ(kept[0].value, 1e300);
  EXPECT_EQ(kept[0].reason, "not a quantity from 0 to 9007199254740992");
  EXPECT_EQ(kept[1].key, "gameLevel");
  EXPECT_EQ(kept[1].value, 2.5);
  EXPECT_EQ(kept[1].reason, "not a whole number from 0 to 20");
  store.saveValue("balance", 19910);
  EXPECT_EQ(memory->flushCount(), flushes + 1);
  EXPECT_EQ(memory->setAsideFlushed().size(), 2u) << "the replacement is not kept apart";
}

}  // namespace
}  // namespace vt
