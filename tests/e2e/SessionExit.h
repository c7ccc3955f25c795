#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "GameSession.h"

namespace vt {

// The ways a run of the game can end: the back key, the window closed, the end of a headless run
// (the session's end), and a kill, which leaves the data folder as its files are at that moment.
enum class Exit { BackKey, CloseWindow, EndOfRun, Kill };
// Every one of them.
inline const std::vector<Exit> EVERY_EXIT = {Exit::BackKey, Exit::CloseWindow, Exit::EndOfRun, Exit::Kill};

const char* exitName(Exit exit);

// Ends the run of `session` now in that way (the back key must leave at once); a kill copies the data folder into `killedCopy`,
// and the session itself must then be dropped without reaching its own end. Answers the folder
// the next start continues from.
std::filesystem::path leave(GameSession& session, Exit exit, const std::filesystem::path& killedCopy);

// What a start that continues from a data folder makes of what the last run left.
struct NextStart {
  // The balance it loads with, in cents (-1 when it never loaded), and whether its credit meter
  // shows it.
  double balance = -1;
  bool meterShowsBalance = false;
  // The first jackpot it starts with, in cents.
  double jackpot = -1;
};
NextStart nextStart(const std::filesystem::path& folder);

}  // namespace vt
