#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameBase.h"
#include "app/strings/TString.h"
#include "assets/IAssetAccess.h"
#include "effects/MTween.h"
#include "games/picklayers/PickCaptionWindows.h"
#include "games/picklayers/PickLayers.h"
#include "games/picklayers/PickProps.h"
#include "games/picklayers/PickReplay.h"
#include "games/picklayers/PickReveal.h"
#include "games/picklayers/PickTexts.h"
#include "platform/core/Timer.h"
#include "platform/display/SimpleButton.h"
#include "superpick/AdvPickMaths.h"
#include "superpick/SuperPickItem.h"
#include "widgets/ButtonManager.h"
#include "widgets/M2TextField.h"
#include "widgets/MSound.h"
#include "widgets/MWindow.h"
#include "widgets/ProgressWindow.h"

namespace vt {

class SuperPickEvent;

// The 'ZUV OVOD URO' bonus: four items each hide a multiplier of the stake (or nothing) and the
// player picks three. Each pick runs through the item's stages, which start and stop the screen's
// effect layers; a reveal button and a timer pick for a player who waits. After the third result
// an end window shows the win and the win goes back to the slot game with a result name that
// counts the winning picks. Built anew for each bonus and disposed when play returns.
class SubAdvancedPick2 : public GameBase {
 public:
  static inline const std::string GAMENAME = "SubAdvancedPick2";
  static constexpr Millis AUTO_PLAY_TIME = 30000;
  static constexpr Millis AUTO_REVEAL_PERIOD = 3000;
  static constexpr Millis START_DELAY = 1000;
  static constexpr Millis END_WINDOW_DELAY = 1000;
  static constexpr Millis HAND_BACK_DELAY = 5000;
  static constexpr bool ANIMATE_LEVEL_CHANGE = false;
  // The background music loops this often: more than any game lasts.
  static constexpr int MUSIC_LOOPS = 2147483647;
  static constexpr double MUSIC_VOLUME = 0.25;
  // The texts, shared with the gamble: the rule set picks among them (PickTexts).
  static inline const TString& BAD_LUCK_MESSAGE = PickTexts::BAD_LUCK;
  static inline const TString& FREE_PLAYS_MESSAGE = PickTexts::FREE_PLAYS;
  static inline const TString& FREE_PLAYS_WON_MESSAGE = PickTexts::FREE_PLAYS_WON;
  static inline const TString& DUAL_PICK_END_GAME_MESSAGE = PickTexts::DUAL_PICK_WIN;
  static inline const TString& WIN_CAPTION = PickTexts::MULTIPLIER;
  // The reveal button's letter, and the caption drawn on the end window's picture above the win.
  static inline const TString REVEAL_LETTER{"T"};
  static inline const TString FINAL_WIN_CAPTION{"ZUV OVOD URO BONUS !\nYOU WON\n "};
  // Text colours of a caption window: on a picked item, and on an item revealed at the end.
  static constexpr std::uint32_t CAPTION_COLOUR = 0xFFFFFF;
  static constexpr std::uint32_t REVEALED_CAPTION_COLOUR = 0xFDCB02;

  // `bonusStart` is not read: the stake comes from the maths.
  SubAdvancedPick2(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Money bonusStart);
  ~SubAdvancedPick2() override;

  void returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) override;
  void disableMenu() override;
  void updateDisplay() override;
  void bonusPlayed(bool played) override { _bonusPlayed = played; }
  void stopEffects() override;
  void dispose() override;

  // Switches on the reveal of the items not taken when the result shows, optionally showing each
  // one's before-result picture first. With free plays both stay off.
  void setRevealAtGameEnd(bool on, bool beforeResultReveals = false);
  // Picks one idle item on screen at random, retrying every 250 ms until one is taken.
  void revealOne();
  // A rise in the game level is announced in the end window at the next updateDisplay; off here.
  void setAnimateLevelChange(bool on) { _animateLevelChange = on; }

  // The screen's sound of that name, or none.
  std::shared_ptr<Sound> loadSound(const std::string& name) const;

  // --- readings for the application and for tests -----------------------------------------------
  const std::vector<SuperPickItemPtr>& items() const { return _items; }
  const PickLayers& backdrops() const { return _back; }
  const PickLayers& foregrounds() const { return _fore; }
  // The gun and the hammer, when their pictures exist.
  const PickProps& props() const { return _props; }
  const SimpleButtonPtr& revealButton() const { return _revealBtn; }
  const MWindowPtr& picksLeftWindow() const { return _picksLeftWindow; }
  const MWindowPtr& winningsWindow() const { return _winMoneyWindow; }
  const std::shared_ptr<ProgressWindow>& levelWindow() const { return _gLevelWindow; }
  const MWindowPtr& finalWinWindow() const { return _finalWinWindow; }
  const std::vector<MWindowPtr>& captionWindows() const { return _captions.windows(); }
  const std::shared_ptr<MSound>& backgroundMusic() const { return _backMusicChannel; }
  bool revealStarted() const { return _autoRevealAllStarted; }
  bool playButtonsEnabled() const { return _playButtonsOn; }
  const std::shared_ptr<AdvPickMaths>& pickMaths() const { return _advPickMaths; }

 private:
  // --- construction (SubAdvancedPick2.cpp) -------------------------------------------------------
  void buildBackground();
  void buildButtons();
  void buildCaptionWindows();
  void buildValueWindows();
  void buildWinMessages();
  void buildFinalWinWindow();
  void startBackgroundMusic();
  void playMusic();
  void insertAtIndex(const DisplayObjectPtr& child);

  // --- items (SubAdvancedPick2Items.cpp) ---------------------------------------------------------
  void setItems();
  void addListeners(const SuperPickItemPtr& item);
  void removeItemListeners();
  void removeItems();
  void itemClicked(const SuperPickEvent& event);
  void itemSelected(const SuperPickEvent& event);
  void itemBeforeResult(const SuperPickEvent& event);
  void itemWinLoseStarted(const SuperPickEvent& event);
  void itemResultEnd(const SuperPickEvent& event);
  void setItemClicked(int itemNum);
  void setItemState(SuperPickItem& item, std::int32_t value);
  // The message of the item just selected, by the rule set.
  void updateWins(std::int32_t value, int itemNum);
  void showCaption(SuperPickItem& item);
  // Places the item's caption window on it with the item's message; none without a window.
  MWindowPtr placeCaption(SuperPickItem& item, std::uint32_t colour);
  void setItemShow(int itemNum);
  void revealAtGameEnd();
  void endCheck();
  void startDualPickFx(int) {}
  // The layers of both kinds at one moment of play.
  void dispatchLayers(const PickFxMoment& moment);

  // --- play (SubAdvancedPick2Play.cpp) -----------------------------------------------------------
  void init();
  void startGame();
  void replayGame();
  void enableAllUI();
  void setupTimers();
  void revealAll();
  void lastWin();
  void showFinalWin();
  void gameFinished();
  void collectWins();
  void forceGameEnd();
  void showMenuScreen();
  void enablePlayButtons(bool on);
  void subscribe(Timer& timer, const std::string& tag, void (SubAdvancedPick2::*handler)());
  void unsubscribe(Timer& timer, const std::string& tag);
  SuperPickItem* item(int itemNum) const;

  std::shared_ptr<IAssetAccess> _assets;
  std::shared_ptr<AdvPickMaths> _advPickMaths;
  std::vector<SuperPickItemPtr> _items;
  PickCaptionWindows _captions;
  std::vector<DisplayObjectPtr> _captionSlots;
  int _itemIndex = 0;
  // Where the items go in the stack: above the backdrops, again when a restart builds new ones.
  int _firstItemIndex = 0;

  PickLayers _back;
  PickLayers _fore;
  PickProps _props;
  PickReplay _replay;

  std::shared_ptr<Timer> _startUpTimer;
  std::shared_ptr<Timer> _endGame;
  std::shared_ptr<Timer> _autoTimeOut;

  std::shared_ptr<Sound> _backMusic;
  std::shared_ptr<MSound> _backMusicChannel;
  std::shared_ptr<MSound> _endGameSound;

  std::unique_ptr<ButtonManager> _playBtnMng;
  std::unique_ptr<ButtonManager> _btnMng;
  SimpleButtonPtr _webBtn;
  SimpleButtonPtr _revealBtn;
  SimpleButtonPtr _collectWinBtn;
  SimpleButtonPtr _menuButton;
  bool _playButtonsOn = false;

  MWindowPtr _picksLeftWindow;
  MWindowPtr _winMoneyWindow;
  MWindowPtr _creditWindow;
  std::shared_ptr<ProgressWindow> _gLevelWindow;
  MWindowPtr _finalWinWindow;
  DisplayObjectPtr _finalWinDO;
  TweenStageListPtr _finalWinFxParams;
  MTweenPtr _finalWinTween;
  M2TextFieldPtr _winMessages;
  DisplayObjectPtr _background;

  bool _autoRevealAllStarted = false;
  bool _menuDisabled = false;
  bool _revealAtGameEnd = false;
  bool _useB4Result4Reveals = false;
  bool _animateLevelChange = ANIMATE_LEVEL_CHANGE;
  PickReveal _revealOne;
  bool _bonusPlayed = false;
  bool _disposed = false;
};

}  // namespace vt
