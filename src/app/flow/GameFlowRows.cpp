/*
 * Writes routes into a row by plain assignment, so a result name routed twice keeps the game given
 * last.
 */
#include "app/flow/GameFlowRows.h"

#include "app/flow/GameResultNames.h"

namespace vt {

void GameFlowRows::route(GameFlowRow& row, std::initializer_list<std::string> results, const std::string& game) {
  for (const auto& result : results) row[result] = game;
}

void GameFlowRows::routeOneToFive(GameFlowRow& row, const std::string& name, const std::string& game) {
  for (const char* count : {"One", "Two", "Three", "Four", "Five"}) row[count + name] = game;
}

void GameFlowRows::routeCounted(GameFlowRow& row, int from, int to, const std::string& game) {
  // Both ends are included, and a `from` above `to` adds nothing.
  for (int n = from; n <= to; ++n) row[GameResultNames::countedWins(n)] = game;
}

}  // namespace vt
