#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/money/Money.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "slots/SymbolTypes.h"
#include "slots/WinResults.h"
#include "slots/wins/IWinLines.h"
#include "slots/wins/IWinReel.h"
#include "slots/wins/ScattersInfo.h"

namespace vt {

class ISymbolInfo;
class MSound;
class Sound;

// The base of the win presentations: what every presentation holds (the reels, the pay-line layer,
// the sounds, the symbol information), the routines it offers to animate lines, scatters and
// wilds, to dim the reels, to play sounds and to send the presentation's events, the reveal
// routines of hidden symbols, and the class-wide end and reveal modes (written by the constructor
// of the last presentation made).
class WinDisplays : public EventDispatcher {
 public:
  static inline const std::string WIN_DISPLAY_FINISHED = "Win Display Finished";
  static inline const std::string WINS_DISPLAYED = "Wins Displayed";
  static inline const std::string ENABLE_SKIP = "Enable Skip";
  static inline const std::string DISABLE_SKIP = "Disable Skip";

  // End modes: what the pay-line layer shows once a presentation ends.
  static constexpr int SHOW_LINES_AT_END = 0;
  static constexpr int FLASH_LINES_AT_END = 1;
  static constexpr int HIDE_LINES_AT_END = 2;
  // Symbol selectors of the line animations.
  static constexpr int ANIMATE_ALL_SYMBOLS = -1;
  static constexpr int ANIMATE_AS_WIN_SYMBOL = -2;
  // Reveal modes of hidden and sticky symbols.
  static constexpr int NO_REVEAL = 0;
  static constexpr int PER_SYMBOL_REVEAL = 1;
  static constexpr int PER_REEL_REVEAL = 2;
  static constexpr int ALL_REELS_REVEAL = 3;
  static constexpr int PER_SYMBOL_RANDOM_REVEAL = 4;
  static constexpr int PER_SYMBOL_BY_DISTANCE = 5;
  static constexpr int PER_SYMBOL_REVERSED = 6;

  using Reels = std::vector<std::shared_ptr<IWinReel>>;

  WinDisplays(Reels reels, std::vector<bool> mask, std::shared_ptr<IWinLines> winLines, std::shared_ptr<Sound> winSnd,
              std::shared_ptr<ISymbolInfo> symbolInfo, bool defaultLowLines, int endMode,
              bool defaultAnimOverReelOverlayZero, int hiddenRevealMode = 1, int stickyRevealMode = 1);
  ~WinDisplays() override;
  WinDisplays(const WinDisplays&) = delete;
  WinDisplays& operator=(const WinDisplays&) = delete;

  // The modes in force, as the last presentation made set them.
  static int endMode() { return _endMode; }
  static int hiddenRevealMode();
  static int stickyRevealMode() { return _stickyRevealMode; }

  bool defaultLowLines() const { return _defaultLowLines; }
  bool defaultAnimOverReelOverlayZero() const { return _defaultAnimOverReelOverlayZero; }

  // Reveals of hidden, super and sticky symbols; the base reveals nothing and answers 0 ms.
  virtual int tryShowSuperWild(const ScattersInfo& scatters, const SymbolOverlay& overlay, OptionalSymbol superWildSymbol,
                               int hiddenSymbol, int numOfHiddenSyms, const SymbolOverlay& stickyOverlay,
                               OptionalSymbol stickyInPlaceSymbol, bool showingSticky, int hiddenRevealAnimSymbol,
                               bool stickySpinEnded, int forceRevealPeriod);
  virtual int tryShowHiddenSymbols(int initialDelay, const std::vector<std::shared_ptr<Sound>>* hiddenRevealSounds = nullptr);
  // Presentations; the base shows nothing.
  virtual void startWinDisplay(const std::vector<WinLine>& winLines, double postWinDelayTime, Money winTotal,
                               const ScattersInfo* scatters);
  virtual void startFinalWinDisplay(const std::vector<WinLine>& winLines, const ScattersInfo* scatters);
  // Stops the sound the presentation started and lets go of the win sound.
  virtual void dispose();
  virtual void skipWinDisplay() {}

  // Smallest win first: 1 when a's win is greater, -1 when smaller, 0 when equal.
  static double sortOnWinValue(const WinLine& a, const WinLine& b);
  // The symbol's win length, ms.
  int symbolAnimTime(int symbol) const;

  // One cell of a hidden-symbol overlay with its distance from the reference cell.
  struct DistancePosition {
    double distance;
    int row;
    int reel;
    bool operator==(const DistancePosition&) const = default;
  };
  // Every cell of the overlay that holds a symbol, nearest to the first cell holding `symbol` first.
  static std::vector<DistancePosition> getSortedPostionsByDistance(OptionalSymbol symbol, const SymbolOverlay& overlay);
  // Redraws every cell of the overlay that holds a symbol with the replacement at once.
  void replaceSymbols(const SymbolOverlay& overlay, int replacementSym);

 protected:
  // A line's cells and symbols, for a winning line or a screen row alike.
  struct LineCells {
    const std::vector<ReelAndStop>& stops;
    const std::vector<int>& symbols;
    OptionalSymbol winSymbol = NO_SYMBOL;
  };
  static LineCells cellsOf(const WinLine& line) { return {line.stops, line.symbols, double(line.winSymbol)}; }
  static LineCells cellsOf(const ScreenLine& line) { return {line.stops, line.symbols}; }

  // ---- animation routines: each answers the longest time it started, ms ----
  int lineTime(const LineCells& line, int selector) const;
  int animateLineSymbols(const LineCells& line, int animateSymbol, OptionalSymbol baseSymbol = NO_SYMBOL);
  int animateLineWins(const std::vector<WinLine>& winLines, int winDisplayTime);
  int animateScatterWins(const ScattersInfo& scatters);
  int animateWildWinSymbols(const std::vector<WinLine>& winLines);
  void stopWinAnimation(bool allDone = false);
  void hideNormalSymbols();
  bool dimReels(bool on);

  // ---- the pay-line layer ----
  void flashWinLines(const std::vector<WinLine>& winLines);
  void showWinLine(const WinLine& winLine);
  void showWinLines(const std::vector<WinLine>& winLines);
  void hideLinesAndResetTabs();
  void doPostWinDisplay(const std::vector<WinLine>& winLines, const ScattersInfo* scatters);

  // ---- sounds: each new one silences the one before ----
  void playSymbolSound(int symbol);
  void playWinSound();
  void playExternalSound(const std::shared_ptr<Sound>& newSound);
  void stopSound();

  // ---- events ----
  void winFinished();
  void winsDisplayed();
  void enableSkip();
  void disableSkip();
  void moveLineZ(const std::string& position);
  void moveReelOverlayZ(const std::string& position);

  // ---- reveal routines of hidden symbols: each answers its reveal time, ms ----
  int AnimateAndReplaceSymbol(double reelNum, double row, int animSym, int replacementSym, int revealPeriod,
                              OptionalSymbol superWild, const SymbolOverlay& overlay,
                              const std::vector<ScreenLine>& screenLines, double replaceDelay = NO_SYMBOL);
  int AnimateAndReplaceReelSymbols(int reelNum, int animSym, int replacementSym, int revealPeriod,
                                   OptionalSymbol superWild, const SymbolOverlay& overlay,
                                   const std::vector<ScreenLine>& screenLines);
  int AnimateAndReplaceSuperWild(int replacementSym, int revealPeriod, OptionalSymbol superWild,
                                 const SymbolOverlay& overlay, const std::vector<ScreenLine>& screenLines,
                                 double replaceDelay = NO_SYMBOL);
  int AnimateAndReplaceAll(int animSym, int replacementSym, int revealPeriod, OptionalSymbol superWild,
                           const SymbolOverlay& overlay, const std::vector<ScreenLine>& screenLines);

  bool maskFlag(int symbol) const;
  IWinReel* reel(int reelNum) const;
  int numReels() const { return static_cast<int>(_reels.size()); }
  ISymbolInfo& symbolInfo() const { return *_symbolInfo; }
  bool reelDimmersExist() const { return _reelDimmersExist; }

 private:
  struct PendingRedraw {
    int reel;
    int row;
    int symbol;
  };
  // The strip stop shown in a cell, from the spin's screen rows; none when the rows do not say.
  static const ReelAndStop* cellStop(const std::vector<ScreenLine>& screenLines, int reel, int row, int numRows);
  int revealTime(int revealPeriod, int symbol) const;
  void scheduleRedraws(std::vector<PendingRedraw> redraws, double delay);
  void drawPendingRedraws();
  void playSound(const std::shared_ptr<Sound>& sound);

  static inline int _endMode = HIDE_LINES_AT_END;
  static inline int _stickyRevealMode = ALL_REELS_REVEAL;

  Reels _reels;
  std::vector<bool> _useMask;
  std::shared_ptr<IWinLines> _winLines;
  std::shared_ptr<Sound> _winSnd;
  std::shared_ptr<MSound> _playingSound;
  std::shared_ptr<ISymbolInfo> _symbolInfo;
  bool _defaultLowLines;
  bool _defaultAnimOverReelOverlayZero;
  bool _reelDimmersExist = false;
  std::unique_ptr<Timer> _replacementTimer;
  std::vector<PendingRedraw> _pendingRedraws;
};

}  // namespace vt
