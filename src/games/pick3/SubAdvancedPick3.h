#pragma once
#include <memory>
#include <string>

#include "games/pickscreen/PickScreen.h"

namespace vt {

class IAssetAccess;

// The 'DOUBLE OR NOTHING' gamble: four face-down cards, each turned card doubling the slot round's
// win or losing it, and a Collect button that ends the gamble at any time. The stake is the round's
// win, already credited and held by the maths, so the screen reports the net change at the end.
//
// The play is the pick screen's (PickScreen); this class holds the gamble's look, its stacking
// order and its switches, all off in this game: the auto-reveal time-out, the music's stops, the
// gun's moments and the hold on Collect.
class SubAdvancedPick3 : public PickScreen {
 public:
  static inline const std::string GAMENAME = "SubAdvancedPick3";
  // Milliseconds from being shown to the start of play, from a losing turn's end to the result, and
  // from the result to the report.
  static constexpr Millis START_UP_DELAY = 1000;
  static constexpr Millis RESULT_DELAY = 1000;
  static constexpr Millis REPORT_DELAY = 2500;
  static constexpr int NUM_CARDS = 4;
  // Milliseconds without a touch after which reveal-all runs by itself; 0, none, in this screen.
  static constexpr Millis AUTO_PLAY_TIME = 0;
  // Text colour of a caption window on a card whose turn ended (on a card revealed at the end it is
  // the pick screen's REVEALED_CAPTION_COLOUR).
  static constexpr std::uint32_t CAPTION_COLOUR = 0xFCBE03;

  // `bonusStart` is not read: the stake is held by the maths, which must be a pick maths.
  SubAdvancedPick3(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, const Money& bonusStart);
  ~SubAdvancedPick3() override;

  // Builds the four cards (also for a replay).
  using PickScreen::setItems;
  // The Collect action.
  using PickScreen::collectWins;
  // Turns one random idle card (the reveal button's action).
  using PickScreen::revealAll;
  // Ends the gamble with "ShowMenu" (the menu button's action).
  using PickScreen::showMenuScreen;

  // Switches of the screen, all off in this game.
  // Reveal-all after this long without a touch (0: never); read when play starts.
  using PickScreen::setAutoPlayTime;
  // When the background music stops or restarts during play.
  using PickScreen::setMusicSwitches;
  // The gun fires when a card is selected, or when its turn starts; both, either or neither.
  using PickScreen::setGunSwitches;
  // With dual pick, Collect stays disabled while a multiplier card is due.
  using PickScreen::setHoldCollectDuringMultiplierPick;

  using Prop = PickProps::Prop;

  // ---- what tests and the layout read ----
  const MWindowPtr& bonusWinWindow() const { return winningsWindow(); }
  const Prop& gun() const { return props().gun(); }
  const Prop& bullet() const { return props().bullet(); }
  const Prop& hammer() const { return props().hammer(); }

 private:
  PickItemSettings itemSettings(int n) const override;
  void showPicksLeft(int left) override;
  // A caption window stands beneath the element that lies directly under the win-message field.
  void standCaption(const MWindowPtr& window, int itemNum) override;

  // Layout (SubAdvancedPick3.cpp).
  void buildBonusWinWindow();
  void buildWinMessage();
  void buildEndWindow();
  // Elements this game's catalogue does not supply, built when their pictures exist
  // (SubAdvancedPick3Options.cpp).
  Buttons makeButtons() const;
  void buildCreditsWindow();
  void buildInfoWindows();
  void buildCaptionWindows();
  std::shared_ptr<MWindow> infoWindow(const std::string& picture) const;
};

}  // namespace vt
