#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vt {

class KeyValueStore;

// The player's numbers kept on the device between runs ("balance", "gameLevel", the free-bonus
// times ...). Every save is written to the device at once; a failed write is logged and play goes
// on. A key never written reads as NaN.
class DataStore {
 public:
  static inline const std::string STORE_NAME = "Brevanoxscores";

  explicit DataStore(std::shared_ptr<KeyValueStore> store);

  // Puts the value, writes the store and answers the value now held; NaN after a failed write.
  double saveValue(const std::string& keyName, double value);
  // Puts the value only when nothing is stored or it is greater; always writes the store and
  // answers the value now held (the greater one); NaN after a failed write.
  double saveValue_If_Greater(const std::string& keyName, double value);
  // Puts every value and writes them together: the store holds all of them or, after a failed
  // write (logged), none. Answers whether they were written.
  bool saveValues(const std::vector<std::pair<std::string, double>>& values);
  // The stored value, NaN when there is none.
  double readValue(const std::string& keyName) const;
  // A quantity: an amount of money, a time or a count. A stored value that is not a number from 0
  // to the largest amount money holds exactly cannot be one (a damaged store), so it is logged and
  // read as absent (NaN).
  double readQuantity(const std::string& keyName) const;

  KeyValueStore& localData() { return *_store; }

 private:
  double failed(const std::string& keyName, const std::exception& error) const;

  std::shared_ptr<KeyValueStore> _store;
};

}  // namespace vt
