#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/money/Money.h"
#include "games/mainslots/SlotReelEvents.h"
#include "games/mainslots/SpinSummary.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Container.h"
#include "platform/display/Geometry.h"
#include "slots/ReelStrip.h"

namespace vt {

class IReelSetView;

// What the slot screen needs of its five reels and their win presentation. The reel set raises on
// itself: "FINISHED_BOUNCE" (ReelLandedEvent) as each reel lands, "FINISHED_SPINING" after the
// last one, and the presentation's "Part Win Displayed" (PartWinDisplayedEvent), "Wins
// Displayed", "Win Display Finished", "Enable Skip" and "Disable Skip".
class SlotReelSet : public EventDispatcher {
 public:
  static inline const std::string FINISHED_SPINING = "FINISHED_SPINING";
  static inline const std::string WINS_DISPLAYED = "Wins Displayed";
  static inline const std::string WIN_DISPLAY_FINISHED = "Win Display Finished";
  static inline const std::string ENABLE_SKIP = "Enable Skip";
  static inline const std::string DISABLE_SKIP = "Disable Skip";
  static constexpr int NUM_REELS = 5;
  static constexpr int NUM_ROWS = 3;
  static constexpr double SYMBOL_SIZE = 121;

  ~SlotReelSet() override = default;

  // The reel set on screen.
  virtual std::shared_ptr<Container> view() = 0;
  // The layer above the reels that takes effect pictures living inside the reel area.
  virtual std::shared_ptr<Container> animationLayer() = 0;

  // --- spinning --------------------------------------------------------------------------------
  virtual void startRolling() = 0;
  // The target top-row stops; landing starts once they are known, reels strictly in order.
  virtual void setNewPositions(const std::vector<int>& stops) = 0;
  // Shows the stops at once (no spin).
  virtual void setReelStops(const std::vector<int>& stops) = 0;
  virtual void setReelStrip(ReelStripPtr strips) = 0;
  // Held reels neither roll nor land; the tint marks them.
  virtual void setHeldReels(const std::vector<bool>& held) = 0;
  virtual void setHeldReelsTint() = 0;
  // The wait before the next reel lands; read when that wait starts.
  virtual void setInterSpinPeriod(Millis period) = 0;
  // The last reel spins blurred while it waits.
  virtual void setDelayLastReelsSpin(bool on) = 0;
  // Lands the reel being waited for at once and every later one without wait or bounce, except
  // that the last reel still waits the gap when a bonus is possible.
  virtual void skipSpin(bool isPossibleBonus, Millis lastSpinDelay) = 0;
  virtual bool spinning() const = 0;
  // The stop shown in the top row of a reel.
  virtual int reelStop(int reel) const = 0;
  // The screen position of a reel's top-left corner.
  virtual Point reelPositionCoOrds(int reel) const = 0;
  // What the overlays laid over the reels (the pick overlay, the pay-table pages) read of them.
  virtual std::shared_ptr<IReelSetView> overlayView() = 0;

  // --- win presentation ------------------------------------------------------------------------
  // Stops every win animation.
  virtual void normalDisplay() = 0;
  virtual void showWins(const std::vector<WinLine>& lines, Millis postWinDelay, Money winTotal,
                        const ScattersInfo& scatters) = 0;
  virtual void skipWinDisplay() = 0;
  // The reveals once the reels are down: a super wild and the sticky symbols, then the hidden
  // symbols; each answers how long it runs (0 when there is nothing to reveal).
  virtual Millis tryShowSuperWild(const ScattersInfo& scatters, const SymbolOverlay& hiddenOverlay,
                                  OptionalSymbol superWildSymbol, int hiddenSymbol, int numOfHiddenSyms,
                                  const SymbolOverlay& stickyOverlay, OptionalSymbol stickyInPlaceSymbol,
                                  bool showingSticky, int hiddenRevealAnimSymbol, bool stickySpinsEnded) = 0;
  virtual Millis tryShowHiddenSymbols(Millis initialDelay) = 0;
  // How long a symbol's win animation lasts.
  virtual Millis symbolAnimTime(int symbol) const = 0;
  // Pay lines 1 to n for 2000 ms; line n alone for 750 ms and then lines 1 to n.
  virtual void showLines(int lines) = 0;
  virtual void showJustSelectedLine(int line) = 0;

  virtual void dispose() = 0;
};

using SlotReelSetPtr = std::shared_ptr<SlotReelSet>;

}  // namespace vt
