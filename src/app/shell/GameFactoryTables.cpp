#include "app/shell/GameFactoryTable.h"

#include "app/shell/SlotGameStandIn.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "games/pick3/SubAdvancedPick3.h"

namespace vt {

namespace {
template <class Game>
GameFactory factoryOf() {
  return [](std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, const Money& bonus) {
    return std::make_shared<Game>(std::move(assets), std::move(maths), bonus);
  };
}
}  // namespace

// Every game class the program holds, by the name the flow table uses for it. The slot game's own
// screen is not in the program yet; its stand-in shows the balance in its place.
GameFactoryTable vantrelloGameFactories() {
  return {
      {"MainSlots", factoryOf<SlotGameStandIn>()},
      {"SubAdvancedPick2", factoryOf<SubAdvancedPick2>()},
      {"SubAdvancedPick3", factoryOf<SubAdvancedPick3>()},
  };
}

}  // namespace vt
