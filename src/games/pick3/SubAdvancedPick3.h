#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameBase.h"
#include "games/pick3/GambleLayers.h"
#include "games/picklayers/PickCaptionWindows.h"
#include "games/picklayers/PickProps.h"
#include "games/picklayers/PickReplay.h"
#include "games/picklayers/PickReveal.h"
#include "platform/core/Timer.h"
#include "superpick/AdvPickMaths.h"
#include "superpick/PickItemSettings.h"
#include "superpick/SuperPickItem.h"
#include "widgets/ButtonManager.h"
#include "widgets/M2TextField.h"
#include "widgets/MSound.h"
#include "widgets/MWindow.h"

namespace vt {

class IAssetAccess;
class SuperPickEvent;

// The 'DOUBLE OR NOTHING' gamble: four face-down cards, each turned card doubling the slot round's
// win or losing it, and a Collect button that ends the gamble at any time. The stake is the round's
// win, already credited and held by the maths, so the screen reports the net change at the end.
class SubAdvancedPick3 : public GameBase {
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
  // The time-out's period once reveal-all has run.
  static constexpr Millis AUTO_REVEAL_PERIOD = 3000;
  // Text colours of a caption window: on a card whose turn ended, and on a card revealed at the end.
  static constexpr std::uint32_t CAPTION_COLOUR = 0xFCBE03;
  static constexpr std::uint32_t REVEALED_CAPTION_COLOUR = 0xFDCB02;

  // `bonusStart` is not read: the stake is held by the maths, which must be a pick maths.
  SubAdvancedPick3(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, const Money& bonusStart);
  ~SubAdvancedPick3() override;

  void returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) override;
  void updateDisplay() override;
  void bonusPlayed(bool played) override { _bonusPlayed = played; }
  void stopEffects() override;
  void disableMenu() override;
  void dispose() override;

  // Builds the four cards (also for a replay).
  void setItems();
  // This screen's sound of that name, or none when the catalogue lacks it.
  std::shared_ptr<Sound> loadSound(const std::string& name) const;
  // The Collect action.
  void collectWins();
  // Turns one random idle card (the reveal button's action).
  void revealAll();
  // Ends the gamble with "ShowMenu" (the menu button's action).
  void showMenuScreen();
  // Turns one idle card on screen at random, retrying every 250 ms until one is taken.
  void revealOne();

  // Switches of the screen, all off in this game (SubAdvancedPick3Modes.cpp).
  // Reveal-all after this long without a touch (0: never); read when play starts.
  void setAutoPlayTime(Millis ms) { _autoPlayTime = ms; }
  // The cards not taken are revealed when the result shows, optionally with their before-result
  // picture first. With free plays both stay off.
  void setRevealAtGameEnd(bool on, bool beforeResultReveals = false);
  // A rise in the game level is announced in the final-win window at the next updateDisplay.
  void setAnimateLevelChange(bool on) { _animateLevelChange = on; }
  // When the background music stops or restarts during play.
  struct MusicSwitches {
    bool stopOnSelection = false;   // a card is selected
    bool restartAfterTurn = false;  // from its beginning, when a turn ends
    bool stopAtResult = false;      // the result shows
  };
  void setMusicSwitches(MusicSwitches switches) { _musicSwitches = switches; }

  // The gun fires when a card is selected, or when its turn starts (at "win / lose started"); both,
  // either or neither.
  struct GunSwitches {
    bool onSelection = true;
    bool atTurnStart = false;
  };
  void setGunSwitches(GunSwitches switches) { _gunSwitches = switches; }
  // With dual pick, Collect stays disabled while a multiplier card is due.
  void setHoldCollectDuringMultiplierPick(bool on) { _holdCollect = on; }

  using Prop = PickProps::Prop;

  // ---- what tests and the layout read ----
  const std::vector<SuperPickItemPtr>& items() const { return _items; }
  const std::shared_ptr<MWindow>& bonusWinWindow() const { return _winningsWindow; }
  const std::shared_ptr<MWindow>& finalWinWindow() const { return _finalWinWindow; }
  const Prop& gun() const { return _props.gun(); }
  const Prop& bullet() const { return _props.bullet(); }
  const Prop& hammer() const { return _props.hammer(); }
  const std::shared_ptr<MWindow>& creditsWindow() const { return _creditsWindow; }
  const std::shared_ptr<MWindow>& levelWindow() const { return _levelWindow; }
  const std::shared_ptr<MWindow>& picksLeftWindow() const { return _picksLeftWindow; }
  const SimpleButtonPtr& collectButton() const { return _collectButton; }
  const SimpleButtonPtr& revealButton() const { return _revealButton; }
  const SimpleButtonPtr& menuButton() const { return _menuButton; }
  const M2TextFieldPtr& winMessage() const { return _winMessage; }
  const std::shared_ptr<MSound>& backgroundMusic() const { return _music; }
  const GambleLayers& backdrops() const { return *_backDrops; }
  const std::shared_ptr<AdvPickMaths>& pickMaths() const { return _pickMaths; }
  const std::shared_ptr<Timer>& autoTimeOut() const { return _autoTimeOut; }
  const std::vector<MWindowPtr>& captionWindows() const { return _captions.windows(); }
  bool playing() const { return _playing; }

 private:
  // Layout (SubAdvancedPick3.cpp).
  void buildBackground();
  void buildButtons();
  void buildBonusWinWindow();
  void buildFinalWinWindow();
  void buildWinMessage();
  void startMusic();
  // Elements this game's catalogue does not supply, built when their pictures exist
  // (SubAdvancedPick3Options.cpp).
  void buildOptionalButtons();
  void buildMenuButton();
  void buildCreditsWindow();
  void buildInfoWindows();
  std::shared_ptr<MWindow> infoWindow(const std::string& picture, bool withBar) const;
  void showPicksLeft(int left);
  void insertAboveBackgroundStack(const DisplayObjectPtr& object);
  PickItemSettings cardSettings(int n) const;
  void addListeners(const SuperPickItemPtr& item);
  void removeItemListeners();
  void removeItems();
  // Play (SubAdvancedPick3Play.cpp).
  void init();
  void startGame();
  // In place of startGame when the maths holds saved picks: play starts and the saved cards are
  // touched one turn after another, as the player touched them.
  void replayGame();
  void enableAllUI();
  void setupTimers();
  void setItemState(SuperPickItem& item, std::int32_t value) const;
  // The message of a selected card: its multiplier, or its plain value when the maths now expects a
  // multiplier under dual pick; with free plays the free plays and multiplier won so far.
  void updateWins(SuperPickItem& item) const;
  // The dual-pick effect hook: nothing plays here.
  void startDualPickFx(int) {}
  // The result text of the final-win window or the message field; false when there is none.
  void showResultText();
  void itemClicked(const SuperPickEvent& event);
  void itemSelected(const SuperPickEvent& event);
  void itemBeforeResult(const SuperPickEvent& event);
  void itemWinLoseStarted(const SuperPickEvent& event);
  void itemResultEnd(const SuperPickEvent& event);
  void forceGameEnd();
  void lastWin();
  void gameFinished();
  void setEndTimer(Millis delay, void (SubAdvancedPick3::*handler)());
  void enableCards(bool on);
  // Enables the play group; with the hold switch Collect stays disabled while a multiplier is due.
  void enablePlayButtons();
  void holdCollect();
  // Dormant modes (SubAdvancedPick3Modes.cpp).
  void startAutoTimeOut();
  void restartAutoTimeOut();
  void stopAutoTimeOut();
  void setItemShow(int itemNum);
  void buildCaptionWindows();
  // Stands the card's caption window on it with the card's message, beneath the element under the
  // win-message field; none without a window.
  MWindowPtr placeCaption(SuperPickItem& card, std::uint32_t colour);
  void revealAtGameEnd();
  // Shows the level's description in the final-win window when the level rose; answers how long
  // that takes (0 when nothing is shown).
  Millis gameLevelDisplay();

  std::shared_ptr<IAssetAccess> _assets;
  std::shared_ptr<AdvPickMaths> _pickMaths;
  std::unique_ptr<GambleLayers> _backDrops;
  std::unique_ptr<GambleLayers> _foreGrounds;
  DisplayObjectPtr _background;
  // The last element of the background stack: cards go directly above it.
  DisplayObjectPtr _stackTop;
  std::vector<SuperPickItemPtr> _items;
  std::unique_ptr<ButtonManager> _playButtons;
  std::unique_ptr<ButtonManager> _menuButtons;
  PickProps _props;
  GunSwitches _gunSwitches;
  bool _holdCollect = false;
  SimpleButtonPtr _collectButton;
  SimpleButtonPtr _webButton;
  SimpleButtonPtr _revealButton;
  SimpleButtonPtr _menuButton;
  bool _revealAllStarted = false;
  Millis _autoPlayTime = AUTO_PLAY_TIME;
  std::shared_ptr<Timer> _autoTimeOut;
  PickReveal _revealOne;
  PickCaptionWindows _captions;
  bool _revealAtGameEnd = false;
  bool _useB4Result4Reveals = false;
  bool _animateLevelChange = false;
  MusicSwitches _musicSwitches;
  std::shared_ptr<MWindow> _winningsWindow;
  std::shared_ptr<MWindow> _finalWinWindow;
  std::shared_ptr<MWindow> _creditsWindow;
  std::shared_ptr<MWindow> _levelWindow;
  std::shared_ptr<MWindow> _picksLeftWindow;
  TweenStageListPtr _finalWinChain;
  MTweenPtr _finalWinTween;
  M2TextFieldPtr _winMessage;
  std::shared_ptr<MSound> _music;
  std::shared_ptr<MSound> _endSound;
  std::shared_ptr<Timer> _endTimer;
  void (SubAdvancedPick3::*_endHandler)() = nullptr;
  std::shared_ptr<Timer> _startUpTimer;
  bool _initDone = false;
  PickReplay _replay;
  bool _playing = false;
  bool _bonusPlayed = false;
  bool _menuDisabled = false;
  bool _disposed = false;
};

}  // namespace vt
