#pragma once
#include <memory>
#include <string>

#include "app/strings/TString.h"
#include "assets/IAssetAccess.h"
#include "games/picklayers/PickTexts.h"
#include "games/pickscreen/PickScreen.h"

namespace vt {

// The 'ZUV OVOD URO' bonus: four items each hide a multiplier of the stake (or nothing) and the
// player picks three. Each pick runs through the item's stages, which start and stop the screen's
// effect layers; a reveal button and a timer pick for a player who waits. After the third result
// an end window shows the win and the win goes back to the slot game with a result name that
// counts the winning picks. Built anew for each bonus and disposed when play returns.
//
// The play is the pick screen's (PickScreen); this class holds the screen's look, its stacking
// order (a caption slot per item between the background and the backdrops) and its rules: the
// music stops at every selection and starts again after each turn, the foreground layers are
// walked first, and a return to the screen starts them again.
class SubAdvancedPick2 : public PickScreen {
 public:
  static inline const std::string GAMENAME = "SubAdvancedPick2";
  static constexpr Millis AUTO_PLAY_TIME = 30000;
  static constexpr Millis START_DELAY = 1000;
  static constexpr Millis END_WINDOW_DELAY = 1000;
  static constexpr Millis HAND_BACK_DELAY = 5000;
  // The background music loops this often: more than any game lasts.
  static constexpr int MUSIC_LOOPS = PickScreen::MUSIC_LOOPS;
  static constexpr double MUSIC_VOLUME = PickScreen::MUSIC_VOLUME;
  // The texts, shared with the gamble: the rule set picks among them (PickTexts).
  static inline const TString& BAD_LUCK_MESSAGE = PickTexts::BAD_LUCK;
  static inline const TString& FREE_PLAYS_MESSAGE = PickTexts::FREE_PLAYS;
  static inline const TString& FREE_PLAYS_WON_MESSAGE = PickTexts::FREE_PLAYS_WON;
  static inline const TString& DUAL_PICK_END_GAME_MESSAGE = PickTexts::DUAL_PICK_WIN;
  static inline const TString& WIN_CAPTION = PickTexts::MULTIPLIER;
  // The reveal button's letter, and the caption drawn on the end window's picture above the win.
  static inline const TString REVEAL_LETTER{"T"};
  static inline const TString FINAL_WIN_CAPTION{"ZUV OVOD URO BONUS !\nYOU WON\n "};
  // Text colour of a caption window on a picked item (on an item revealed at the end it is the
  // pick screen's REVEALED_CAPTION_COLOUR).
  static constexpr std::uint32_t CAPTION_COLOUR = 0xFFFFFF;

  // `bonusStart` is not read: the stake comes from the maths.
  SubAdvancedPick2(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Money bonusStart);
  ~SubAdvancedPick2() override;

 private:
  PickItemSettings itemSettings(int n) const override;
  void showPicksLeft(int left) override;
  // The caption of item n takes the place of what stands at display slot 1 + n.
  void standCaption(const MWindowPtr& window, int itemNum) override;

  Buttons makeButtons() const;
  void buildCaptionWindows();
  void buildValueWindows();
  void buildWinMessages();
  void buildEndWindow();
};

}  // namespace vt
