/*
 * Ends a session in one of four ways and then opens a new session on the folder it left, so that
 * what a run stored can be compared with what the next start loads and shows.
 */
#include "SessionExit.h"

#include "SessionPlay.h"
#include "app/flow/LiveAppMaths.h"
#include "app/money/MoneyFormatting.h"
#include "shell/VantrelloMain.h"

namespace vt {

const char* exitName(Exit exit) {
  switch (exit) {
    case Exit::BackKey: return "back key";
    case Exit::CloseWindow: return "window closed";
    case Exit::EndOfRun: return "end of the run";
    case Exit::Kill: return "kill";
  }
  return "";
}

std::filesystem::path leave(GameSession& session, Exit exit, const std::filesystem::path& killedCopy) {
  switch (exit) {
    case Exit::BackKey:
      session.key("Escape");
      play::require(session.exitRequested() == 0, "the back key leaves at once");
      break;
    case Exit::CloseWindow: session.close(); break;
    case Exit::EndOfRun: break;
    // The copy is taken while the session still runs, so it holds nothing that the session's own
    // end would write later.
    case Exit::Kill:
      session.copyDataFolder(killedCopy);
      return killedCopy;
  }
  return session.dataFolder();
}

NextStart nextStart(const std::filesystem::path& folder) {
  GameSession next({.dataFolder = folder, .echoLog = false});
  NextStart start;
  play::require(next.runUntil([&] { return next.started(); }, 10000), "the next start");
  const auto loaded = next.analytics("Game Loaded");
  if (loaded.empty()) return start;
  start.balance = std::stod(loaded.back().parameters.at("balance"));
  start.jackpot = next.main()->appMaths()->currentJackpots().at(0).value();
  next.runFor(2000);
  // The balance comes from the load report but the meter from texts on the screen, hence the
  // further run before looking.
  start.meterShowsBalance = next.showsText(MoneyFormatting::format(Money(start.balance)));
  return start;
}

}  // namespace vt
