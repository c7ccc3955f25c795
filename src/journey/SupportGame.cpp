#include "journey/SupportGame.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/log/Loging.h"
#include "effects/EffectFunctionCallback.h"
#include "journey/ApplicationRoot.h"
#include "slots/SlotsMaths.h"

namespace vt {

SupportGame::SupportGame(std::shared_ptr<IAssetAccess>, std::shared_ptr<GameMaths> maths, const Money&)
    : GameBase(std::move(maths)) {}

void SupportGame::registerCallbacks() {
  using Callback = void (*)(const std::string&, const DisplayObjectPtr&, MTween*);
  static const std::pair<const char*, Callback> CALLBACKS[] = {
      {"gameLevelDisplayTrigger", &SupportGame::gameLevelDisplayTrigger},
      {"OnFreeBonus", &SupportGame::OnFreeBonus},
      {"OnHugeWin", &SupportGame::OnHugeWin},
  };
  auto& registry = EffectFunctionCallback::registry();
  for (const auto& [name, callback] : CALLBACKS) {
    const std::string path = CALLBACK_PATH + name;
    if (registry.contains(path)) continue;
    registry.add(path, [callback](const std::string& arg, const DisplayObjectPtr& item, MTween& player) {
      callback(arg, item, &player);
    });
  }
}

std::shared_ptr<JourneyMap> SupportGame::gameLevelDisplay(int level, Container& callingGame, IAssetAccess& assets,
                                                          double timeOut, bool displayOnTop) {
  return JourneyMap::show(level, callingGame, assets, timeOut, displayOnTop);
}

double SupportGame::timeOutOf(const std::string& arg) {
  if (arg.empty()) return LEVEL_DISPLAY_TIME_OUT;
  char* end = nullptr;
  const double value = std::strtod(arg.c_str(), &end);
  if (end == arg.c_str() + arg.size() && std::isfinite(value)) return value;
  // A text that is no number gives no time-out: the map stays until the screen drops it.
  Loging::log("SupportGame.gameLevelDisplayTrigger: display time '" + arg + "' is not a number of ms; the map stays");
  return JourneyMap::NO_TIME_OUT;
}

void SupportGame::gameLevelDisplayTrigger(const std::string& arg, const DisplayObjectPtr& item, MTween*) {
  if (!item) Loging::fail(NO_ITEM_MESSAGE);
  GameBase* screen = gameScreenOf(*item);
  auto* maths = screen ? dynamic_cast<SlotsMaths*>(screen->maths().get()) : nullptr;
  if (!maths) throw std::runtime_error("gameLevelDisplayTrigger: the item is not on the slot screen");
  const FoundApplication app = findApplication(*screen);
  if (!app) throw std::runtime_error("gameLevelDisplayTrigger: the application's asset catalogue is not found");
  gameLevelDisplay(maths->gameLevel(), *screen, *app.assets, timeOutOf(arg), true);
}

}  // namespace vt
