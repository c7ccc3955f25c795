#pragma once
#include <string>

namespace vt {

// The store keys the main object reads and writes.
struct StoreKeys {
  static inline const std::string BALANCE = "balance";
  static inline const std::string FIRST_START_UP_TIME = "firstStartUpTime";
  static inline const std::string VOLUME = "volume";
  static inline const std::string PROGRESSIVE = "progressive";
  static inline const std::string GAME_LEVEL = "gameLevel";
  static inline const std::string MAX_WIN = "maxWin";
};

}  // namespace vt
