#pragma once
#include <initializer_list>
#include <string>

#include "app/flow/GameFlowTable.h"

namespace vt {

// Builders of flow-table rows, so that the literal tables read as the routes they describe.
namespace GameFlowRows {
// Every listed result leads to `game`.
void route(GameFlowRow& row, std::initializer_list<std::string> results, const std::string& game);
// "One<name>" to "Five<name>" lead to `game`.
void routeOneToFive(GameFlowRow& row, const std::string& name, const std::string& game);
// The counted pick results from `from` to `to` winning picks ("NoWin" for 0) lead to `game`.
void routeCounted(GameFlowRow& row, int from, int to, const std::string& game);
}  // namespace GameFlowRows

}  // namespace vt
