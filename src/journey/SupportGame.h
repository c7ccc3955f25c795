#pragma once
#include <memory>
#include <string>

#include "app/game/GameBase.h"
#include "effects/FountainSetup.h"
#include "journey/JourneyMap.h"

namespace vt {

class IAssetAccess;
class MTween;

// The class of the journey map and of the slot screen's two celebrations. The slot screen's
// effect slots call its three callbacks by name; the help hub draws the map behind its page. As
// a game it is registered but never shown: it builds nothing and reports nothing.
class SupportGame : public GameBase {
 public:
  // The catalogue key of the map's pictures and clips.
  static inline const std::string GameName = "SupportGame";
  static inline const std::string CALLBACK_PATH = "com.brevanox.vantrello.SupportGame.";
  static constexpr double LEVEL_DISPLAY_TIME_OUT = 4000;
  static inline const std::string NO_ITEM_MESSAGE = " gameLevelDisplayTrigger was called without an item ";

  SupportGame(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, const Money& bonus);

  // Enters the three callbacks in the effect engine's table of named functions (once).
  static void registerCallbacks();

  // Draws the map of `level` into the screen; see JourneyMap.
  static std::shared_ptr<JourneyMap> gameLevelDisplay(int level, Container& callingGame, IAssetAccess& assets,
                                                      double timeOut = JourneyMap::NO_TIME_OUT,
                                                      bool displayOnTop = false);
  // The level-change callback: the map of the slot screen's level on top of that screen for `arg`
  // milliseconds (4000 when empty or not a number).
  static void gameLevelDisplayTrigger(const std::string& arg, const DisplayObjectPtr& item, MTween* tween = nullptr);
  // Fifteen badges sprayed from the left edge inside the item.
  static void OnFreeBonus(const std::string& arg, const DisplayObjectPtr& item, MTween* tween = nullptr);
  // A hundred spinning coins over the whole application.
  static void OnHugeWin(const std::string& arg, const DisplayObjectPtr& item, MTween* tween = nullptr);

  // The time-out a callback argument asks for.
  static double timeOutOf(const std::string& arg);

  // The two celebrations' fountains, without their particle source.
  static const FountainSetup& coinFountainSetup();
  static const FountainSetup& badgeSpraySetup();
};

}  // namespace vt
