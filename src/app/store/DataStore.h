#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace vt {

// The player's numbers kept on the device between runs ("balance", "gameLevel", the free-bonus
// times ...). Every save is written at once, unless a batch is open: then the values are put and
// written together when the outermost batch closes, so that what one decision changes reaches the
// device in one transaction. A key never written reads as NaN.
//
// A decision of play (saveDecision, a batch of Kind::Decision) is synced to the device before the
// game goes on: it survives a power cut, and so does every write before it. Every other write
// (the booking of what a decision has decided, the start-up values, the settings) is committed
// without waiting for the device: it survives a kill, and a power cut once the next decision is
// synced. What a power cut can take is only what follows from the decisions already synced (a
// start books an open round's win from its record), or what no coin depends on.
//
// A failed write is logged and play goes on with the values in memory, which go out with the next
// write; a decision (saveDecision) is taken back out instead, so that the game can refuse it. It is
// said once when saving starts to fail (not at every save), and once when it works again; a store
// that never reaches a device (its owner said so when it opened) says nothing.
class DataStore {
 public:
  static inline const std::string STORE_NAME = "Brevanoxscores";
  using Values = std::vector<std::pair<std::string, double>>;

  // The saves made while it lives are one write, made when it goes (the outermost one, when
  // batches nest). A null store makes a batch that does nothing. The batch of one decision of play
  // (`Decision`) is taken back out of the store when its write fails, as saveDecision is.
  enum class Kind { Values, Decision };
  class Batch {
   public:
    explicit Batch(DataStore* data, Kind kind = Kind::Values);
    explicit Batch(const std::shared_ptr<DataStore>& data, Kind kind = Kind::Values) : Batch(data.get(), kind) {}
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    DataStore* _data;
  };

  explicit DataStore(std::shared_ptr<KeyValueStore> store);

  // Puts the value, writes the store and answers the value now held; NaN after a failed write.
  double saveValue(const std::string& keyName, double value);
  // Puts the value only when nothing is stored or it is greater; always writes the store and
  // answers the value now held (the greater one); NaN after a failed write.
  double saveValue_If_Greater(const std::string& keyName, double value);
  // Puts every value and writes them together: the store holds all of them or, after a failed
  // write (logged), none. Answers whether they were written (in a batch: whether they were put).
  bool saveValues(const Values& values);
  // Puts every value and writes them as one decision of play. When the write fails they are taken
  // back out again (each key holds in memory what it held before), so that a decision the device
  // did not take never goes out with a later write. Answers whether they were written (in a
  // batch: whether they were put).
  bool saveDecision(const Values& values);
  // Puts every value without writing: they reach the device with the next write, whatever
  // decision it is. A refused value leaves all of them unput.
  void stage(const Values& values);
  // Takes the keys out, keeping what they held apart with the reason (see
  // KeyValueStore::setAside), and writes that.
  void setAside(const std::vector<std::string>& keys, const std::string& reason);
  // The stored value, NaN when there is none.
  double readValue(const std::string& keyName) const;
  // A quantity: an amount of money, a time or a count. A stored value that is not a number from 0
  // to the largest amount money holds exactly cannot be one (a damaged store), so it is logged and
  // read as absent (NaN); the store keeps it apart once the key is saved again (see
  // KeyValueStore::refuse), so nothing a damaged store held is lost.
  double readQuantity(const std::string& keyName) const;
  // A whole number from `lowest` to `highest` (a level, a count); anything else is logged, read
  // as absent (NaN) and kept apart once the key is saved again.
  double readWhole(const std::string& keyName, double lowest, double highest) const;

  // Whether the last write failed on a store that reaches a device: what was put since is not on
  // it. Never for a store that reaches none (the game then keeps nothing, as it said at the start).
  bool savingFails() const;
  // While saving fails, writes what is pending again; whether saving works now.
  bool retry();

  KeyValueStore& localData() { return *_store; }

 private:
  // Puts the values all or none; false (logged) when the store refuses one.
  bool put(const Values& values);
  // What the keys hold in memory now (NaN for none), and puts that back.
  Values held(const Values& keys) const;
  void putBack(const Values& before);
  // Writes what is pending, unless a batch is open; whether the device took it.
  bool write(const std::string& keyName, KeyValueStore::Sync sync = KeyValueStore::Sync::Deferred);
  void failed(const std::string& keyName, const std::exception& error);
  // Logs a stored value that cannot be right and has the store refuse it; answers NaN.
  double refused(const std::string& keyName, double value, const std::string& reason) const;

  std::shared_ptr<KeyValueStore> _store;
  int _batches = 0;
  // The first key put while a batch is open, to name the write if it fails.
  std::string _batchKey;
  // While a decision's batch is open: what each key put in it held before.
  std::optional<Values> _batchBefore;
  // Saving fails now, and that has been said.
  bool _failing = false;
};

}  // namespace vt
