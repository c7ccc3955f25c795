#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/GameBase.h"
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
#include "superpick/PickItemSettings.h"
#include "superpick/SuperPickItem.h"
#include "widgets/ButtonManager.h"
#include "widgets/M2TextField.h"
#include "widgets/MSound.h"
#include "widgets/MWindow.h"
#include "widgets/ProgressWindow.h"

namespace vt {

class SuperPickEvent;

// The pick screen that the bonus games are made from: items that hide values, backdrop and
// foreground effect layers bound to the moments of a pick, a play group (web, reveal and collect
// buttons) and a menu group, value windows, caption windows, a win-message line and a final-win
// window, a start timer, an end timer and an optional auto-reveal time-out, and the play itself:
// the start, each pick through its five item events, reveal-all, Collect, the result display and
// the report. A screen builds these in its own look and stacking order with the builders below, and
// gives what it does differently as its Rules and the few hooks at the end of the class.
class PickScreen : public GameBase {
 public:
  static constexpr double MUSIC_VOLUME = 0.25;
  static constexpr int MUSIC_LOOPS = MSound::LOOP_FOREVER;
  // The auto-reveal time-out's period once reveal-all has run.
  static constexpr Millis AUTO_REVEAL_PERIOD = 3000;
  // Whether a rise in the game level is announced, until a screen switches it.
  static constexpr bool ANIMATE_LEVEL_CHANGE = false;
  // The text colour of a caption window on an item revealed when the result shows.
  static constexpr std::uint32_t REVEALED_CAPTION_COLOUR = 0xFDCB02;

  // When the background music stops or starts again during play.
  struct MusicSwitches {
    bool stopOnSelection = false;   // an item is selected
    bool restartAfterTurn = false;  // from its beginning, when a turn ends
    bool stopAtResult = false;      // the result shows
  };
  // The gun fires when an item is selected, or when its turn starts (at "win / lose started"); both,
  // either or neither.
  struct GunSwitches {
    bool onSelection = true;
    bool atTurnStart = false;
  };

  // What a screen does differently in play.
  struct Rules {
    // The catalogue group of every picture and sound of the screen.
    std::string game;
    // Milliseconds from being shown to the start of play, from the last turn's end to the result
    // display, and from the result display to the report.
    Millis startDelay = 1000;
    Millis resultDelay = 1000;
    Millis reportDelay = 1000;
    // Reveal-all after this long without a touch (0: never).
    Millis autoPlayTime = 0;
    // The order in which a pick moment walks the two kinds of layer.
    bool foregroundsFirst = false;
    // A pick moment takes a value that is not zero as a win; otherwise only a value above zero.
    bool nonZeroWins = false;
    // A return to the screen starts its foreground layers again by the build-time rule.
    bool restartForegroundsOnReturn = false;
    // How the final-win window words the result.
    PickTexts::ResultLook result{&PickTexts::AMOUNT, true};
    // A caption window's text colour when its item's turn ends.
    std::uint32_t captionColour = 0xFFFFFF;
    // Where set, the screen's captions stand on one row with their tops at this y, each centred
    // under its item's resting picture; otherwise each is centred on its item's picture of the
    // moment.
    std::optional<double> captionRow{};
    MusicSwitches music{};
    GunSwitches gun{};
  };
  // The screen's effect layers of both kinds: how each kind takes part in play, and its rows.
  struct LayerTables {
    PickLayerRules backdropRules;
    std::vector<PickLayer> backdrops;
    PickLayerRules foregroundRules;
    std::vector<PickLayer> foregrounds;
  };

  // The maths must be a pick maths (anything else is fatal); the item list is sized by its items.
  PickScreen(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Rules rules,
             LayerTables layers);
  ~PickScreen() override;

  // --- hooks of the application ----------------------------------------------------------------
  // Play again with new pick maths (anything else is fatal): new items, the windows reset, the music
  // again, and play after the start delay.
  void returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) override;
  void disableMenu() override;
  // The balance in the credits window, and the game level in the level window (announced in the
  // final-win window when the switch is on).
  void updateDisplay() override;
  void bonusPlayed(bool played) override { _bonusPlayed = played; }
  // Stops the final-win window's effect, the layers in play, the gun, the music and the end sound.
  void stopEffects() override;
  void dispose() override;

  // The screen's sound of that name, or none when the catalogue lacks it.
  std::shared_ptr<Sound> loadSound(const std::string& name) const;
  // Switches on the reveal of the items not taken when the result shows, optionally showing each
  // one's before-result picture first. With free plays both stay off.
  void setRevealAtGameEnd(bool on, bool beforeResultReveals = false);
  // A rise in the game level is announced in the final-win window at the next updateDisplay.
  void setAnimateLevelChange(bool on) { _animateLevelChange = on; }
  // Picks one idle item on screen at random, retrying every 250 ms until one is taken.
  void revealOne();

  // --- readings for the application and for tests ----------------------------------------------
  const std::vector<SuperPickItemPtr>& items() const { return _items; }
  const std::shared_ptr<AdvPickMaths>& pickMaths() const { return _pickMaths; }
  const PickLayers& backdrops() const { return _back; }
  const PickLayers& foregrounds() const { return _fore; }
  // The gun, the hammer and their parts, when their pictures exist.
  const PickProps& props() const { return _props; }
  const SimpleButtonPtr& revealButton() const { return _revealButton; }
  const SimpleButtonPtr& collectButton() const { return _collectButton; }
  const SimpleButtonPtr& menuButton() const { return _menuButton; }
  const MWindowPtr& creditsWindow() const { return _creditsWindow; }
  const MWindowPtr& winningsWindow() const { return _winningsWindow; }
  const std::shared_ptr<ProgressWindow>& levelWindow() const { return _levelWindow; }
  const MWindowPtr& picksLeftWindow() const { return _picksLeftWindow; }
  const MWindowPtr& finalWinWindow() const { return _finalWinWindow; }
  const std::vector<MWindowPtr>& captionWindows() const { return _captions.windows(); }
  const M2TextFieldPtr& winMessage() const { return _winMessage; }
  const std::shared_ptr<MSound>& backgroundMusic() const { return _music; }
  const std::shared_ptr<Timer>& autoTimeOut() const { return _autoTimeOut; }
  // Reveal-all has run (by the reveal button or the time-out); never cleared.
  bool revealStarted() const { return _revealAllStarted; }
  bool playButtonsEnabled() const { return _playButtonsOn; }
  // From the start of play to the report.
  bool playing() const { return _playing; }

 protected:
  // The four buttons a screen may have, each made (or not) by the screen in its own look.
  struct Buttons {
    SimpleButtonPtr web, reveal, collect, menu;
  };

  // --- builders, called by the screen's constructor in its stacking order (PickScreen.cpp) -------
  // The picture "Background" at the bottom of the display, where the background stack begins.
  void buildBackground();
  const DisplayObjectPtr& background() const { return _background; }
  // Puts the object directly above the last one of the background stack, which it then ends.
  void insertAboveStack(const DisplayObjectPtr& object);
  // The backdrop layers go on the background stack, the foreground layers on top of the display.
  void buildBackdrops(const FontFxSettings& labelFont);
  void buildForegrounds(const FontFxSettings& labelFont);
  // Builds the items (again on a return), each just above the background stack.
  void setItems();
  void buildProps();
  // The two button groups, and the buttons given, each on top of the display in the order web,
  // reveal, collect, menu; every button starts disabled.
  void buildButtons(Buttons buttons);
  // The final-win window (its settings hold its face), hidden at its place on top of the display,
  // with its entrance and a player carrying the sound "FinalWinSound".
  void buildFinalWinWindow(const WindowSettings& settings, const FontFxSettings& textEffects, Point at,
                           TweenStageListPtr chain);
  // Loops the sound "BackgroundMusic" when the catalogue holds it.
  void startMusic();

  // Actions of the buttons, and the screen's switches.
  void collectWins();
  void revealAll();
  void showMenuScreen();
  void setAutoPlayTime(Millis ms) { _autoPlayTime = ms; }
  void setMusicSwitches(MusicSwitches switches) { _rules.music = switches; }
  void setGunSwitches(GunSwitches switches) { _rules.gun = switches; }
  // With dual pick, Collect stays disabled while a multiplier item is due.
  void setHoldCollectDuringMultiplierPick(bool on) { _holdCollect = on; }

  IAssetAccess& assets() const { return *_assets; }
  const std::string& game() const { return _rules.game; }

  // Parts of the layout that the screen fills in.
  PickCaptionWindows _captions;
  MWindowPtr _creditsWindow;
  MWindowPtr _winningsWindow;
  std::shared_ptr<ProgressWindow> _levelWindow;
  MWindowPtr _picksLeftWindow;
  M2TextFieldPtr _winMessage;

 private:
  // --- what the screen does in its own way ------------------------------------------------------
  // The settings of item n, chains included.
  virtual PickItemSettings itemSettings(int n) const = 0;
  // The number of picks left in the picks-left window, when there is one and the number is not
  // negative.
  virtual void showPicksLeft(int left) = 0;
  // Puts the item's caption window into the display.
  virtual void standCaption(const MWindowPtr& window, int itemNum) = 0;

  // A timer that runs, at each expiry, the handler it was last given (none: nothing).
  using Handler = void (PickScreen::*)();
  struct StagedTimer {
    std::shared_ptr<Timer> timer;
    Handler handler = nullptr;
  };
  void arm(StagedTimer& staged, Handler handler, Millis delay);
  void disarm(StagedTimer& staged);

  // --- items (PickScreenItems.cpp) ---------------------------------------------------------------
  SuperPickItem* item(int itemNum) const;
  void addListeners(const SuperPickItemPtr& item);
  void removeItemListeners();
  void removeItems();
  void enableItems(bool on);
  void itemClicked(const SuperPickEvent& event);
  // Makes the pick in the maths and shows its value on the item; false when the store did not
  // take it (the pick is then not made).
  bool setItemClicked(int itemNum);
  void setItemState(SuperPickItem& item, std::int32_t value) const;
  // The message of the item just selected, by the rule set.
  void updateWins(SuperPickItem& item, std::int32_t value) const;
  void itemSelected(const SuperPickEvent& event);
  void itemBeforeResult(const SuperPickEvent& event);
  void itemWinLoseStarted(const SuperPickEvent& event);
  void itemResultEnd(const SuperPickEvent& event);
  // After a turn: the end timer when the game is over and every item has settled, else play on.
  void endCheck();
  // The dual-pick effect hook: nothing plays here.
  void startDualPickFx(int) {}
  // The layers of both kinds at one moment of play, in the screen's order.
  void dispatchLayers(const PickFxMoment& moment);
  std::array<PickLayers*, 2> layersInOrder();
  bool isWin(std::int32_t value) const { return _rules.nonZeroWins ? value != 0 : value > 0; }

  // --- play (PickScreenPlay.cpp) -----------------------------------------------------------------
  void init();
  void startGame();
  // In place of startGame when the maths holds saved picks: they are made again in order, one turn
  // after another, as the player made them.
  void replayGame();
  void enableAllUI();
  void setupTimers();
  void enablePlayButtons(bool on);
  // Once a quantity is taken a multiplier is due: with the hold switch Collect waits for it.
  void holdCollect();
  void startAutoTimeOut();
  void restartAutoTimeOut();
  void stopAutoTimeOut();
  void lastWin();
  void showFinalWin();
  void gameFinished();
  void forceGameEnd();

  // --- reveals and captions (PickScreenReveals.cpp) ----------------------------------------------
  // Places the item's caption window on it with the item's message; none without a window.
  MWindowPtr placeCaption(SuperPickItem& item, std::uint32_t colour);
  void setItemShow(int itemNum);
  void revealAtGameEnd();

  Rules _rules;
  std::shared_ptr<IAssetAccess> _assets;
  std::shared_ptr<AdvPickMaths> _pickMaths;
  std::vector<SuperPickItemPtr> _items;
  DisplayObjectPtr _background;
  // The last element of the background stack: items go directly above it.
  DisplayObjectPtr _stackTop;
  PickLayers _back;
  PickLayers _fore;
  PickProps _props;
  PickReplay _replay;
  PickReveal _revealOne;

  StagedTimer _start;
  StagedTimer _end;
  std::shared_ptr<Timer> _autoTimeOut;
  Millis _autoPlayTime = 0;

  std::unique_ptr<ButtonManager> _playButtons;
  std::unique_ptr<ButtonManager> _menuButtons;
  SimpleButtonPtr _webButton;
  SimpleButtonPtr _revealButton;
  SimpleButtonPtr _collectButton;
  SimpleButtonPtr _menuButton;

  MWindowPtr _finalWinWindow;
  TweenStageListPtr _finalWinChain;
  MTweenPtr _finalWinTween;

  std::shared_ptr<Sound> _musicSound;
  std::shared_ptr<MSound> _music;
  std::shared_ptr<MSound> _endSound;

  bool _initDone = false;
  bool _playing = false;
  bool _playButtonsOn = false;
  bool _revealAllStarted = false;
  bool _menuDisabled = false;
  bool _revealAtGameEnd = false;
  bool _useB4Result4Reveals = false;
  bool _animateLevelChange = ANIMATE_LEVEL_CHANGE;
  bool _holdCollect = false;
  bool _bonusPlayed = false;
  bool _disposed = false;
};

}  // namespace vt
