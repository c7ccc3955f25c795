#include "shell/ShellNotices.h"

namespace vt {

const std::vector<std::string>& passedOnNotices() {
  static const std::vector<std::string> notices = {
      "complete",           "BALANCE_CHANGED",      "STAKE_CHANGED",   "Bet Finished",
      "BET_STARTED",        "CONNECTION_ERROR",     "BONUS_UPDATE",    "BONUS_WIN",
      "SERVER_REPORTS_ERROR", "Bet History",        "JACKPOT_WON_ELSEWHERE", "PROGRESSIVE ALERT"};
  return notices;
}

}  // namespace vt
