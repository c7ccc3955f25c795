#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/money/Money.h"
#include "games/effectslots/EffectSlot.h"
#include "games/effectslots/EffectSlotHost.h"
#include "games/effectslots/EffectSlotTables.h"
#include "games/effectslots/SlotSounds.h"
#include "platform/display/Shape.h"

namespace vt {

class MWindow;

// The 30 backdrop and 70 foreground effect slots of the main slot screen. The screen builds them
// at its two construction points and calls the dispatch at fixed moments of a round; each dispatch
// tests every slot's trigger against the round, starts or stops its player, and answers how long
// the round waits for what it started (the longest chain plus its delay; 0 when nothing started).
class MainSlotsEffectSlots {
 public:
  static constexpr int NUM_BACKDROPS = 30;
  static constexpr int NUM_FOREGROUND = 70;
  static constexpr double BIG_BET_TRIGGER = 1000;  // cents
  static constexpr double BIGWIN_MULT_AMOUNT = 2;
  static constexpr double HUGEWIN_MULT_AMOUNT = 10;
  static constexpr double MEGAWIN_MULT_AMOUNT = 0;  // 0: no mega tier
  static constexpr std::uint32_t DIM_BACKGROUND_COLOUR = 0x000000;
  static constexpr double DIM_BACKGROUND_ALPHA = 0.4;
  static constexpr double LOW_VOLUME = 0.15;
  static constexpr double RANDOM_LOSE_CHANCE = 0.33;

  // The end-of-round lists of slots that `startAfterGameTweens` goes over.
  enum class AfterGame { EndOfGame, LevelChange };

  explicit MainSlotsEffectSlots(EffectSlotHost host, const std::vector<EffectSlotSettings>& backRows = backDropSlotRows(),
                                const std::vector<EffectSlotSettings>& foreRows = foreGroundSlotRows());
  ~MainSlotsEffectSlots();
  MainSlotsEffectSlots(const MainSlotsEffectSlots&) = delete;
  MainSlotsEffectSlots& operator=(const MainSlotsEffectSlots&) = delete;

  // ---- construction: pictures, chains, clones, then the construction-time start ----
  // Right after the screen's background picture (the backdrops lie below the reel set).
  void buildBackdrops();
  // After the reel set, buttons and meters (the slots lie above them).
  void buildForeground();

  // ---- dispatch at the moments of a round ----
  // Every spin start, before the reels roll: stops what must not outlive the spin, starts the spin
  // triggers, then forgets the delayed-symbol notes.
  void startSpinTweens();
  // A reel's stop: starts the clones of the symbol-bound slots on the cells of reel `reel` (0 to 4)
  // that show their symbol. `rowSymbols` are the symbols of its rows from the top; `winPossible`
  // answers whether a symbol landing on this reel can still complete a win (or is sticky or an
  // effect symbol).
  void reelFinished(int reel, const std::vector<int>& rowSymbols, const std::function<bool(int)>& winPossible);
  // The same for one cell, when the screen tests the cells itself: whether foreground slot `slot`
  // marks cells of reel `reel`, and the mark of one cell (`withSound` for the first of a landing).
  bool hasSymbolSlot(int slot, int reel) const;
  void playSymbolCell(int slot, int reel, int row, bool withSound);
  // Between the reel stop and the win display.
  Millis startAfterSpinStage3Tweens();
  // After a spin's win display; during a free spin the last started player is kept.
  Millis startAfterSpinTweens();
  // Reveal triggers (no caller in this machine).
  Millis startAfterSpinStage2Tweens();
  // After the spin, the per-cell starts of the symbol-bound slots that follow a selected symbol,
  // the symbol noted while the reels landed, or the hidden symbols (no caller in this machine).
  Millis doPerSymbolAfterSpinFx();
  // Whether a reveal slot may start: with a reel of its own, only when its symbol shows there at
  // least once and at least `minNumOnReel` times.
  bool canStartStage2SpinFx(const SymbolFxSet& symFxSet, int trigger) const;
  // Free spins were awarded and the first free spin has not begun.
  void startFreeSpinAwardTweens();
  // Every meter refresh: the slots that follow the total bet and the lines.
  void updateBetTweens();
  // End of a round or free-bonus press (EndOfGame), level rise (LevelChange).
  Millis startAfterGameTweens(AfterGame list);
  // Round-end stop: clones, then the long-lived triggers.
  void stopAnySpecialFx();
  // The long-lived triggers alone.
  void stopNonRepeatingTweens();
  // Return to idle (after the screen stop): the periodic slots start again.
  void startRepeatingTweens();
  // Stops the clones of the symbol-bound slots; the clones of a sticky symbol shown on the screen
  // stay and only show or hide, unless `forceReset` or the sticky spins have ended.
  void setSymbolSpecificFxState(bool isVisible, bool forceReset = false);
  // Screen stop: every slot player unless free spins go on. The screen stops its own music.
  void stopEffects();

  // The player last started by `startAfterSpinTweens` during a free spin; cleared at idle.
  const MTweenPtr& lastAfterSpinTweenStarted() const { return _lastAfterSpinTweenStarted; }
  void clearLastAfterSpinTween() { _lastAfterSpinTweenStarted.reset(); }
  // Called with the new background-music level when a free-spin win lowers it.
  std::function<void(double)> onBackgroundMusicLevel;

  // ---- playback services ----
  void stopTween(const MTweenPtr& tween);
  void checkDimBackground(int foreIndex, const MTweenPtr& tween);
  void checkStopTweenDimBackground(const MTween* tween);
  // Fills the slot's value window, when its player plays on one.
  void tryShowValue(const EffectSlot& slot, const MTween& tween, std::optional<Money> winValue = std::nullopt);
  // Writes one value; `valueTemplate` none means no template was passed at all.
  void showValue(MWindow& window, int valueType, const std::optional<std::string>& valueTemplate = std::nullopt,
                 int valueNumSteps = 0, int valueStepPeriod = 0, std::optional<Money> winValue = std::nullopt);
  // At the round's end and at the return to idle: clip sizes back to their authored size, and
  // sized again by their rows.
  void clipSizeReset();
  void clipResize();

  // The screen the pictures go on, when it is known only after construction.
  void setScreen(Container* screen) { _host.screen = screen; }

  // ---- reading ----
  const EffectSlot& backdrop(int i) const { return _back.at(static_cast<std::size_t>(i)); }
  const EffectSlot& foreground(int i) const { return _fore.at(static_cast<std::size_t>(i)); }
  const ShapePtr& dimLayer() const { return _dimBackgroundSprite; }
  const MTween* dimOwner() const { return _dimBackgroundMTween; }
  void dispose();

 private:
  // Building (MainSlotsEffectSlotsBuild.cpp).
  void build(std::vector<EffectSlot>& slots, bool backdrop);
  void makePicture(EffectSlot& slot, int& belowButtonsPlaced, int spinIndex);
  DisplayObjectPtr makeVisual(const EffectSlot& slot, const std::string& name, Point& offset, bool& isClip,
                              Point* authoredSize = nullptr);
  DisplayObjectPtr asValueWindow(const EffectSlot& slot, DisplayObjectPtr picture);
  void makeChain(EffectSlot& slot);
  void makeClones(EffectSlot& slot);
  void placeClone(EffectSlot& slot, int cell, int reel, int row);

  // The clones at work (MainSlotsEffectSlotsCells.cpp).
  void playClone(EffectSlot& slot, int reel, int row, bool withSound);
  bool marksReel(const EffectSlot& slot, int reel) const;
  void noteDelayedSymbol(EffectSlot& slot, int symbol);
  std::vector<int> afterSpinCells(const EffectSlot& slot, const EffectSlotRound& round) const;
  Millis startCells(EffectSlot& slot, const std::vector<int>& cells);
  void soundOnChainStart(EffectSlot& slot, EffectSlotClone& clone);
  std::vector<int> symbolCells(int symbol, const SymbolFxSet& fx, bool allSymbols) const;
  bool stickySymOn(int symbol) const { return _host.stickySymOn && _host.stickySymOn(symbol); }
  Container& layerFor(const EffectSlot& slot);

  // Per-slot dispatch (MainSlotsEffectSlotsDispatch.cpp).
  void gameStartTween(EffectSlot& slot);
  void startRepeatingTween(EffectSlot& slot);
  void startSpinTween(EffectSlot& slot, const EffectSlotRound& round);
  void stopNonRepeatingTween(EffectSlot& slot, const EffectSlotRound& round);
  Millis startAndWait(EffectSlot& slot, std::optional<Money> winValue = std::nullopt);
  bool stage3Fires(int trigger, const EffectSlotRound& round) const;
  bool afterSpinFires(int trigger, const EffectSlotRound& round);
  bool afterGameFires(int trigger, const EffectSlotRound& round) const;
  bool betConditionHolds(int trigger, const EffectSlotRound& round) const;
  void start(EffectSlot& slot, const MTweenPtr& tween, const TweenStageListPtr& chain, Millis repeat, Millis delay);
  void stopSlot(EffectSlot& slot);
  Millis chainWait(const EffectSlot& slot) const;
  std::vector<EffectSlot*> chainedSlots();
  EffectSlotRound round() const;

  EffectSlotHost _host;
  const std::vector<EffectSlotSettings>& _backRows;
  const std::vector<EffectSlotSettings>& _foreRows;
  std::vector<EffectSlot> _back;
  std::vector<EffectSlot> _fore;
  ShapePtr _dimBackgroundSprite;
  const MTween* _dimBackgroundMTween = nullptr;
  MTweenPtr _lastAfterSpinTweenStarted;
};

}  // namespace vt
