#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameBase.h"
#include "effects/TweenStageParams.h"
#include "games/mainslots/CurrentSymbolInfo.h"
#include "games/mainslots/MainSlotsConstants.h"
#include "games/mainslots/MainSlotsLayout.h"
#include "games/mainslots/MainSlotsServices.h"
#include "games/effectslots/EffectSlotRound.h"
#include "games/mainslots/ScreenEffects.h"
#include "games/mainslots/RoundStepTimer.h"
#include "games/mainslots/ScreenMusic.h"
#include "games/mainslots/SlotReelSet.h"
#include "games/mainslots/SpinSummary.h"
#include "slots/AutoplayButton.h"
#include "slots/MessageWindow.h"
#include "slots/SlotButtonState.h"
#include "slots/SlotsMaths.h"
#include "slots/pick/BonusPickLocation.h"
#include "widgets/MWindow.h"
#include "widgets/ProgressWindow.h"

namespace vt {

class IAssetAccess;
class MSound;
class MTween;
class PickABonus;
class SimpleButton;
class Sound;

// The five-reel slot machine screen, the application's default game: built once, kept while the
// bonus games and help pages come and go, and resumed through returnToGame. It runs every round
// over its slot maths: the stake, the reels with their ordered stops and anticipation, the win
// presentation counted into the meters and the banner, the report of each spin to the game flow,
// free spins, the gamble hand-off, the game-end and level effects, autoplay and the free bonus.
//
// Its work is split over several source files by stage of the round: construction and layout,
// the spin, the after-spin stages, the round end, free spins, the meters and the player commands.
class MainSlots : public GameBase {
 public:
  static inline const std::string PAYTABLE_CLOSING = "Paytable Closing";

  MainSlots(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Money bonus,
            MainSlotsServices services = {});
  ~MainSlots() override;

  // --- hooks of the game base ------------------------------------------------------------------
  void returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) override;
  void bonusPlayed(bool played) override { _bonusPlayed = played; }
  bool isIdle() const override { return !_inBet; }
  bool inFreeGame() const override;
  void enableFreeBonusSelection(bool on) override;
  void showHelp() override { showHelpScreen(); }
  void disableMenu() override;
  void updateDisplay() override;
  void stopEffects() override;
  void dispose() override;

  // --- readings (for the application and tests) ------------------------------------------------
  const SlotReelSetPtr& reels() const { return _reels; }
  const std::shared_ptr<SlotsMaths>& slotsMaths() const { return _slotsMaths; }
  SlotButtonState& buttons() { return *_buttonMng; }
  Money interimWin() const { return _interimWinAmount; }
  Money totalGameWin() const { return _totalGameWin; }
  int autoPlaysLeft() const { return _autoPlay; }
  bool gambleEnabled() const { return _bigWinBonusEnabled; }
  const SpinWinSummary* lastWin() const { return _lastWin ? &*_lastWin : nullptr; }
  const std::shared_ptr<SimpleButton>& button(const std::string& name) const;
  const MWindowPtr& creditWindow() const { return _creditWindow; }
  const MWindowPtr& fixedWinWindow() const { return _fixedWinWindow; }
  const MWindowPtr& winWindow() const { return _winWindow; }
  const MWindowPtr& autoPlayWindow() const { return _autoPlayWindow; }
  const MessageWindowPtr& messageWindow() const { return _messageWindow; }
  const MessageWindowPtr& freeSpinMessageWindow() const { return _fsMessageWindow; }
  const std::shared_ptr<ProgressWindow>& levelWindow() const { return _gLevelWindow; }
  const std::shared_ptr<ProgressWindow>& freeSpinsBarWindow() const { return _freeSpinsBarWindow; }
  const MWindowPtr& fixedFreeSpinWinWindow() const { return _fixedFSWinWindow; }
  const MWindowPtr& freeSpinsWindow() const { return _freeSpinsWindow; }
  const std::vector<MWindowPtr>& progressiveWindows() const { return _progressiveWindows; }
  const std::shared_ptr<SimpleButton>& soundToggle() const { return _soundToggle; }
  const std::shared_ptr<SimpleButton>& gambleToggle() const { return _gambleToggle; }
  const AutoplayButtonPtr& autoplayButton() const { return _autoPlayButton; }
  // The random pick bonus's overlay while it is laid over the reels.
  const std::shared_ptr<PickABonus>& bonusPicker() const { return _bonusPicker; }
  // The pay-table pages while they are open.
  const std::shared_ptr<Container>& payTablePages() const { return _paytableScreen; }
  // A configuration that hides buttons during free spins.
  void setFreeSpinButtonHiding(FreeSpinButtonHiding hiding) { _buttonHiding = hiding; }
  // The banner text at the start of sticky spins; empty (this game) shows none.
  void setStickyStartMessage(TString message) { _stickyStartMessage = std::move(message); }
  // --- symbol queries of the current spin (MainSlotsSymbols.cpp) -------------------------------
  CurrentSymbolInfo getCurrentSymbolInfo(int symbol) const;
  // A scatter with a run building (or still early on the reels), or a line-win symbol.
  bool isNearHit(int symbol, int reelNum) const;
  // NaN covers every reel; a 1-based reel number covers that reel alone.
  static ReelRange getReelsMaxMin(double currentReel);
  // The cells of the screen lines (0 middle, 1 top, 2 bottom) that show a symbol taking part in
  // the spin on reels min to max - 1, indexed reel + 5 x line; other entries are empty.
  std::vector<std::optional<BonusPickLocation>> getSymbolScreenLocations(
      int symbol, int reelsMin, int reelsMax, const std::vector<ScreenLine>& fullScreenLines,
      bool checkAllSyms = false) const;
  // The same list for the cells of reels min to max - 1 that hold a hidden symbol in the maths'
  // hidden-symbol overlay; `hiddenSymbolsScreenLocations` reads a given overlay ([row][reel]).
  std::vector<std::optional<BonusPickLocation>> getHiddenSymbolsScreenLocations(int reelsMin, int reelsMax) const;
  static std::vector<std::optional<BonusPickLocation>> hiddenSymbolsScreenLocations(const SymbolOverlay& overlay,
                                                                                    int reelsMin, int reelsMax);

  // Whether the slots that follow the scatters as the reels land exist.
  bool hasDuringSpinEffects() const { return _effects->hasDuringSpinSlot(ScreenEffects::DURING_SPIN_SLOTS[0], 0); }

 private:
  // --- construction and layout (MainSlotsLayout.cpp) -------------------------------------------
  void buildReels();
  void loadSounds();
  void buildToggles();
  void buildSlotButtons();
  std::function<void(Event&)> slotButtonAction(const std::string& name);
  void buildMeterWindows();
  // One meter window of the layout tables, when its picture exists.
  void addMeterWindow(const MainSlotsLayout::WindowRow& row);
  void buildLateWindows();
  void buildWinBanner();
  void init();
  void applyAutoplaySettings(const AutoplaySettings& limits);
  void startByItself();
  void reportOwedResult(const GameMaths::ResultAtStart& owed);
  std::shared_ptr<Sound> loadSound(const std::string& name);
  void playSound(const std::shared_ptr<Sound>& sound, int loops = 0);
  void swapFaces(SimpleButton& button);
  // The sound toggle shows the sound level's state.
  void showSoundLevel();
  void listenToMaths();
  void stopListeningToMaths();

  // --- the spin (MainSlotsSpin.cpp) ------------------------------------------------------------
  // Spin and Autoplay start a spin only while the balance covers the bet and the store keeps the
  // round's record (see GameMaths::recordKept).
  bool mayStartSpin() const;
  void showSpinState();
  void startBet();
  void startSpining();
  void playSpinSound();
  void stopsLoaded();
  void stopsFailed();
  // The store did not take the paid spin's stake with its stops: the spin is not taken (its stake
  // back, nothing of its draw shown) and the screen waits between rounds.
  void callOffSpin(const GameMaths::RoundState& beforeStake);
  // The store did not take a free spin's stops: the spin is not taken (nothing of its draw shown,
  // the spin back in the series) and the series waits until saving works.
  void callOffFreeSpin(const GameMaths::RoundState& beforeDraw);
  void restOnScreenPayingNothing();
  void stopSpinSound();
  void reelFinished(int reel);
  void skipSpin();
  void finishedSpining();
  void resetOverlayStrips();
  void revealOverlaySymbols();
  Millis showStickyStartMessage();
  void updateWin(bool dontUpdateFreeSpinValues);
  void decideSpinWin();
  void listenToReels();
  void removeReelListeners();

  // --- symbol queries (MainSlotsSymbols.cpp) ---------------------------------------------------
  bool isPossibleWin(int symbol, int reelNum) const;
  bool wantsDuringSpinFx(int symbol, int reelNum) const;
  bool isPossibleBonus() const;
  bool isSymLineWin(int symbol) const;
  int countDisplayedScatters(int symbol, int reelNum) const;

  // --- after-spin stages and win presentation (MainSlotsWins.cpp) ------------------------------
  void doAfterSpinFxStage2();
  void doAfterSpinFxStage3();
  void doWinDisplaysAfterSpin();
  void winDisplayed();
  void winDisplayFinished();
  void partWinDisplayed(const PartWinDisplayedEvent& part);
  Money addWinDisplay(Money amount, double lineNum, Millis displayTime);
  void dropWinBanner(Millis partTime);
  // A copy of the banner's chain whose hold stage lasts `hold`.
  TweenStageListPtr bannerChain(Millis hold) const;
  Millis doAfterSpinWinFx();
  void enableWinSkip();
  void skipWin();
  void disableWinSkip();
  RoundFacts roundFacts() const;
  // The round as the effect slots read it (MainSlotsEffectRound.cpp).
  EffectSlotRound effectRound() const;
  std::unique_ptr<ScreenEffects> makeLiveEffects();

  // --- round end (MainSlotsRoundEnd.cpp) -------------------------------------------------------
  void doPreBonusFX(bool atWinDisplayEnd, Millis fxTime = 0);
  void endRound();
  void finishWin(Money finalWin, const std::any& resultTable);
  // The jackpot part of the booked spin's win, as its total counted it (a free spin's multiplier
  // applies to it).
  Money spinJackpot() const;
  void endOfBet();
  Millis doEndGameFx();
  void postEndGameFx(bool byTimer);
  void finishedDisplay(bool byTimer);
  // The screen between rounds again, waiting for the player or the next autoplay spin.
  void backBetweenRounds(bool byTimer);
  void stopAnySpecialFx();
  void clearReelsToHold();

  // --- the random pick bonus (MainSlotsRandomPick.cpp) -----------------------------------------
  // Lays the pick overlay over the cells of the trigger symbol; false when the pay table names none.
  bool showPlayerPick(Millis timeout);
  void bonusSelected(double itemPicked);
  void removeBonusPicker();

  // --- free spins (MainSlotsFreeSpins.cpp) -----------------------------------------------------
  void doFreeSpinFX();
  void setMetersForFreeSpins();
  void doNextFreespin(Millis wait);
  void doFreeSpins();
  void endFreeSpinsBlock(Money adjustment);
  void resetMetersAtFreeSpinsEnd();
  void hideFreeSpinMeters();

  // --- meters (MainSlotsMeters.cpp) ------------------------------------------------------------
  void balanceChanged(const Event& event);
  void updateLevelMeter(bool usePreviousLevel);
  Millis updateGameLevelDisplay(bool startup, bool dueToBalanceEvent);
  void updateLevelElements();
  void displayProgressive(const Event& event);
  void alertProgressive(const Event& event);
  void displayCurrentProgressive();
  void showHideProgressives();
  void setWinDisplay(Money amount);
  void freeSpinsBarDisplay();

  // --- player commands (MainSlotsCommands.cpp) -------------------------------------------------
  void startAutoPlays(int spins);
  void stopAutoPlaysPushed();
  void doAutoPlay();
  void stopAutoPlay();
  void showAutoPlayCount();
  void startApplyFreeBonus(Event& click);
  void applyFreeBonus();
  void disableFreeBonusButton();
  void addlines();
  void removelines();
  void linesChanged();
  void changeStake(bool up);
  void maxBet();
  void collect();
  // --- pages over and away from the screen (MainSlotsPages.cpp) --------------------------------
  void showHelpScreen();
  void showMenuScreen();
  // Leaves the screen for another one through a report of the maths.
  void leaveForScreen(const std::string& analyticsEvent, const std::string& result);
  void showPaytable();
  void hidePaytable();
  void dropPaytable();
  // Takes an overlay off the screen and disposes it.
  void releaseOverlay(std::shared_ptr<Container> overlay);
  // Shows or hides the buttons that free spins hide.
  void setButtonsVisibleState(bool on);
  void logAutoplay(const std::string& name);

  // Collaborators.
  std::shared_ptr<IAssetAccess> _assets;
  std::shared_ptr<SlotsMaths> _slotsMaths;
  MainSlotsServices _services;
  std::shared_ptr<Analytics> _analytics;
  SlotReelSetPtr _reels;
  std::unique_ptr<ScreenEffects> _effects;
  std::unique_ptr<SlotButtonState> _buttonMng;
  std::unique_ptr<ButtonManager> _alwaysButtons;
  std::weak_ptr<DisplayObject> _appObject;

  // Buttons by their slot-group name, and the two toggles.
  std::map<std::string, std::shared_ptr<SimpleButton>> _slotButtons;
  std::shared_ptr<SimpleButton> _soundToggle, _gambleToggle;
  AutoplayButtonPtr _autoPlayButton;
  bool _linesWrap = true;
  bool _wrapStake = true;

  // Meters and windows.
  MWindowPtr _creditWindow, _linesWindow, _stakeWindow, _totalBetWindow, _fixedWinWindow, _autoPlayWindow;
  MessageWindowPtr _messageWindow, _fsMessageWindow, _currentMessageWindow;
  std::shared_ptr<ProgressWindow> _gLevelWindow;
  std::shared_ptr<ProgressWindow> _freeSpinsBarWindow;
  MWindowPtr _fixedFSWinWindow, _freeSpinsWindow;
  std::vector<MWindowPtr> _progressiveWindows;
  MWindowPtr _winWindow;
  std::shared_ptr<MTween> _winWindowTween;
  TweenStageListPtr _winWindowFxParams;

  // Round state.
  bool _inBet = false;
  std::optional<SpinWinSummary> _lastWin;
  ScattersInfo _scatters;
  LineWinsResult _lineResults;
  std::vector<int> _minimumRunsNeeded;
  Money _interimWinAmount;
  // The running win when the spin's presentation began.
  Money _winBeforePresentation;
  Money _totalGameWin;
  Money _gambleWin;
  bool _bonusTriggered = false;
  bool _bonusPlayed = false;
  bool _startedWindisplayEvent = false;
  bool _stopsFailed = false;
  // What the round stood on before the spin now drawn (a paid spin: before its stake), until its
  // stops decide; called off when the store does not take them.
  struct PendingDraw {
    GameMaths::RoundState before;
    bool freeSpin = false;
  };
  std::optional<PendingDraw> _pendingDraw;
  bool _doLastSpinDelay = false;
  std::string _afterWinDisplay = AfterWinStep::DO_NOTHING;
  std::string _afterWinDisplayEnd = AfterWinStep::DO_NOTHING;
  RoundStepTimer _fxTimer;
  RoundStepTimer _bonusFxTimer;
  std::shared_ptr<PickABonus> _bonusPicker;
  std::shared_ptr<Container> _paytableScreen;
  FreeSpinButtonHiding _buttonHiding;
  TString _stickyStartMessage = MainSlotsMessages::STICKY_START_MESSAGE;

  // Free spins, gamble and level.
  int _awardedFreeSpins = 0;
  // The screen opened inside free spins: set for their first spin.
  bool _startInFreespins = false;
  bool _freeSpinsJustEnded = false;
  int _gameLevelAtFreeSpinStart = 0;
  bool _gameLevelChangedDuringFS = false;
  bool _bigWinBonusEnabled = false;
  bool _bigWinBonusWasTriggered = false;
  // The sound toggle shows sound off (its pictures are swapped).
  bool _soundToggleShowsOff = false;
  int _gameLevelBeforeGamble = 0;

  // Autoplay and the free bonus.
  int _autoPlay = 0;
  std::unique_ptr<Timer> _autoPlayTimer;
  bool _freeBonusButton_pressed = false;

  // Sounds.
  std::vector<std::shared_ptr<Sound>> _spinSound;
  // Free spins play their own spin sounds: none with free-spin music, else the base set.
  std::vector<std::shared_ptr<Sound>> _freeSpinSound;
  const std::vector<std::shared_ptr<Sound>>* _spinSoundSet = &_spinSound;
  std::unique_ptr<ScreenMusic> _music;
  std::size_t _currentSpinSound = 0;
  double _spinSoundPos = 0;
  std::shared_ptr<MSound> _spinPlay;
  std::shared_ptr<Sound> _spinDelaySound, _cashSound, _buttonSound;

  bool _initDone = false;
  bool _disposed = false;
};

}  // namespace vt
