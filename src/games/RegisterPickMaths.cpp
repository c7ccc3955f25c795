/*
 * Registers one factory per game name; the lambdas capture nothing, so they depend on no local
 * state, and each call builds a new maths object.
 */
#include "games/RegisterPickMaths.h"

#include <memory>

#include "app/flow/LiveAppMaths.h"
#include "games/SubAdvancedPick2Maths.h"
#include "games/SubAdvancedPick3Maths.h"

namespace vt {

void registerPickMaths(LiveAppMaths& app) {
  app.setMathsFactory("SubAdvancedPick2", [](Money balance, Money bonus) {
    return std::make_shared<SubAdvancedPick2Maths>(balance, bonus);
  });
  app.setMathsFactory("SubAdvancedPick3", [](Money balance, Money bonus) {
    return std::make_shared<SubAdvancedPick3Maths>(balance, bonus);
  });
}

}  // namespace vt
