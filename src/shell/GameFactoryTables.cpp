#include "shell/GameFactoryTable.h"

#include <limits>

#include "app/strings/STable.h"
#include "games/mainslots/LiveReelSet.h"
#include "games/mainslots/MainSlots.h"
#include "games/mainslots/MainSlotsLayout.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "games/pick3/SubAdvancedPick3.h"
#include "journey/SupportGame.h"
#include "machine/paytable/MainSlotsPayTableScreen.h"
#include "machine/reels/MainSlotsReels.h"
#include "slots/SlotsMaths.h"
#include "screens/SimplePages.h"
#include "screens/SimpleScreen.h"

namespace vt {

namespace {
template <class Game>
GameFactory factoryOf() {
  return [](std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, const Money& bonus) {
    return std::make_shared<Game>(std::move(assets), std::move(maths), bonus);
  };
}

// The "More Games" link's address is a setting; the browser opens it only on its allow-list.
std::string moreGamesUrl() { return STable::getSetting("MORE_GAMES_URL").value_or(""); }

// The slot screen plays on this machine's reel window and its win presentation, which dims the
// cells around a win with the screen's win tint (no hold tint, no back colour). It opens on the
// stops the maths holds.
SlotReelSetPtr mainSlotsReels(IAssetAccess& assets, const SlotsMaths& maths) {
  constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
  auto reels =
      std::make_shared<MainSlotsReels>(assets, *maths.currentPaytable(), NONE, MainSlotsLayout::WIN_TINT, NONE);
  return LiveReelSet::openingOn(std::move(reels), maths);
}

// The pay-table pages this machine lays over the slot screen.
std::shared_ptr<Container> mainSlotsPayTablePages(IAssetAccess& assets, PayTablePtr table,
                                                  std::shared_ptr<IReelSetView> reels) {
  return std::make_shared<MainSlotsPayTableScreen>(assets, std::move(table), std::move(reels));
}
}  // namespace

// Every game class the program holds, by the name the flow table uses for it.
GameFactoryTable vantrelloGameFactories(std::shared_ptr<Analytics> analytics) {
  GameFactoryTable games = {
      {"MainSlots",
       [analytics](std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, const Money& bonus) {
         return std::make_shared<MainSlots>(std::move(assets), std::move(maths), bonus,
                                            MainSlotsServices{analytics, mainSlotsReels, {}, moreGamesUrl(),
                                                              mainSlotsPayTablePages});
       }},
      {"SubAdvancedPick2", factoryOf<SubAdvancedPick2>()},
      {"SubAdvancedPick3", factoryOf<SubAdvancedPick3>()},
      {"SubPlaceHolder12", factoryOf<SupportGame>()},
  };
  // The help, story and hub pages: one template, each with its own record.
  for (const std::string& name : SimplePages::names()) {
    const SimpleScreenSettings* page = SimplePages::find(name);
    games[name] = [page](std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, const Money& bonus) {
      return std::make_shared<SimpleScreen>(std::move(assets), std::move(maths), bonus, *page);
    };
  }
  // The slot screen's effects call the journey map and the celebrations by name.
  SupportGame::registerCallbacks();
  return games;
}

}  // namespace vt
