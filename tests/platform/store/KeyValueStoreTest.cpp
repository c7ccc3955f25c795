// Behaviour shared by every store backend: what get() sees, what a flush writes, what is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace vt {
namespace {

// Opens a store over the same backing data each time, as a restarted game would: the store before
// is closed first, as the run before has ended (a store holds its file while it is open).
class Backend {
 public:
  // The fixture deletes its backend through this base, so without a virtual destructor the folder
  // held by the SQLite one would not be destroyed properly.
  virtual ~Backend() = default;
  // `previous` is taken by value, so the caller gives up its store. It is null on the first call,
  // and an implementation must accept that.
  virtual std::unique_ptr<KeyValueStore> reopen(std::unique_ptr<KeyValueStore> previous) = 0;
};

class MemoryBackend final : public Backend {
 public:
  std::unique_ptr<KeyValueStore> reopen(std::unique_ptr<KeyValueStore> previous) override {
    // The cast gives null for a null `previous`, so the first store starts from an empty map.
    auto* memory = dynamic_cast<MemoryStore*>(previous.get());
    // A copy, taken before the reset below destroys the store it comes from. Only flushed values
    // are carried over, which is how pending changes get lost as in a real restart.
    const auto flushed = memory ? memory->flushed() : std::map<std::string, double>{};
    previous.reset();
    return std::make_unique<MemoryStore>(flushed);
  }
};

class SqliteBackend final : public Backend {
 public:
  std::unique_ptr<KeyValueStore> reopen(std::unique_ptr<KeyValueStore> previous) override {
    // Must come before the new store is made: the parameter would otherwise keep the old one open
    // until this function returns, with both on the same file.
    previous.reset();
    return std::make_unique<SqliteStore>(_folder.path());
  }

 private:
  // Lives as long as the backend, so each reopen within a test finds the same file, while the next
  // test gets a fresh folder.
  test::TempFolder _folder;
};

// The parameter picks the backend: true for SQLite, false for memory.
class KeyValueStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) _backend = std::make_unique<SqliteBackend>();
    else _backend = std::make_unique<MemoryBackend>();
    _store = _backend->reopen(nullptr);
  }
  // Closes the store and opens it again from what was flushed.
  void restart() { _store = _backend->reopen(std::move(_store)); }

  // Declared before `_store`, as members are destroyed in reverse order: the store closes before
  // the backend removes its folder.
  std::unique_ptr<Backend> _backend;
  std::unique_ptr<KeyValueStore> _store;
};

TEST_P(KeyValueStoreTest, OnlyFlushedChangesSurviveARestart) {
  _store->set("balance", 20000);
  _store->set("volume", 1);
  _store->flush();
  _store->set("balance", 19950);  // set and removed after the flush: both lost by the restart
  _store->remove("volume");
  _store->set("gameLevel", 3);
  EXPECT_EQ(_store->get("balance"), 19950);
  EXPECT_EQ(_store->get("volume"), std::nullopt);
  EXPECT_TRUE(_store->hasPendingChanges());

  restart();
  EXPECT_EQ(_store->get("balance"), 20000);
  EXPECT_EQ(_store->get("volume"), 1);
  EXPECT_EQ(_store->get("gameLevel"), std::nullopt);
  EXPECT_FALSE(_store->hasPendingChanges());

  // A removal has to be flushed like a set; after this restart the key stays gone.
  _store->remove("volume");
  _store->flush();
  restart();
  EXPECT_EQ(_store->keys(), std::vector<std::string>{"balance"});
}

TEST_P(KeyValueStoreTest, AValueSetAgainUnchangedIsNoChange) {
  _store->set("balance", 20000);
  _store->flush();
  const int commits = _store->commits();
  _store->set("balance", 20000);
  EXPECT_FALSE(_store->hasPendingChanges());
  _store->flush();
  EXPECT_EQ(_store->commits(), commits) << "nothing to write";
  _store->set("balance", 19000);
  _store->set("balance", 20000);  // back to the stored value, but after a change: still written
  EXPECT_TRUE(_store->hasPendingChanges());
}

TEST_P(KeyValueStoreTest, ClearRemovesEveryKeyOnFlush) {
  _store->set("a", 1);
  _store->set("b", 2);
  _store->flush();
  // The clear and the set after it go out in one flush, which must drop "a" and "b" yet keep "c".
  _store->clear();
  _store->set("c", 3);
  _store->flush();
  restart();
  EXPECT_EQ(_store->keys(), std::vector<std::string>{"c"});
}

TEST_P(KeyValueStoreTest, NumbersReadBackExactly) {
  // Includes values past 32 bits, one of them with a fraction (12884901888.5), and both ends of
  // the range of a double, so a detour through an integer, a float or rounded text would show.
  const double values[] = {0.0, -1.0, 0.1, 20000, 25'000'000'000.0, 4'294'967'296.0 * 3 + 0.5,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::lowest()};
  for (std::size_t i = 0; i < std::size(values); ++i) _store->set("k" + std::to_string(i), values[i]);
  _store->flush();
  restart();
  for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(_store->get("k" + std::to_string(i)), values[i]) << i;
}

TEST_P(KeyValueStoreTest, NonFiniteValuesAreRefusedAndLogged) {
  _store->set("balance", 500);
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    // A new capture for each value, so that a line logged for the one before cannot satisfy the
    // check.
    LogCapture captured;
    EXPECT_THROW(_store->set("balance", bad), StoreError) << bad;
    EXPECT_TRUE(captured.contains("\"balance\"")) << bad;
    // The refused set leaves the earlier value in place, and the flush below still works.
    EXPECT_EQ(_store->get("balance"), 500) << bad;
  }
  _store->flush();
  restart();
  EXPECT_EQ(_store->get("balance"), 500);
}

TEST_P(KeyValueStoreTest, KeysAreDataNotSql) {
  const std::string keys[] = {"x'); DROP TABLE store_values; --", "quote\"d", "", "line\nbreak", "ünï"};
  // Each key stores its own index, so two keys mixed up or cut short to the same text would read
  // back a wrong number.
  for (std::size_t i = 0; i < std::size(keys); ++i) _store->set(keys[i], static_cast<double>(i));
  _store->flush();
  restart();
  for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(_store->get(keys[i]), static_cast<double>(i)) << keys[i];
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(MemoryStoreTest, AFailedFlushKeepsTheChangesForTheNextOne) {
  // The values given here count as flushed already, hence the 100 still found after the failed
  // flush.
  MemoryStore store({{"balance", 100}});
  store.set("balance", 200);
  store.setFlushFailure("disk full");
  EXPECT_THROW(store.flush(), StoreError);
  EXPECT_EQ(store.flushed().at("balance"), 100);
  EXPECT_EQ(store.get("balance"), 200);

  // Lifts the failure. Nothing is set again, so the 200 written next can only come from the change
  // kept pending.
  store.setFlushFailure(std::nullopt);
  store.flush();
  EXPECT_EQ(store.flushed().at("balance"), 200);
  // Flush was called twice, but the one that threw is not counted.
  EXPECT_EQ(store.flushCount(), 1);
}

}  // namespace
}  // namespace vt
