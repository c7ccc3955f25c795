#pragma once
#include <memory>
#include <vector>

#include "app/util/Disposable.h"
#include "effects/MTween.h"
#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "slots/pick/BonusPickLocation.h"

namespace vt {

class IReelSetView;
class ISymbolInfo;
class Shape;
class Sound;

// A pick-one bonus over the reels: the screen dims, every offered cell shows the selector symbol's
// repeating effect, and the player clicks one cell. The picked cell then plays the selected
// symbol's effect and, a little later, the other cells play the not-selected symbols' effects; when
// the selected effect is over everything is removed and "USER_PICKED_BONUS" reports the pick. The
// owner adds the overlay in the coordinates of the reel set's parent and disposes it afterwards.
class PickABonus : public Container, public Disposable {
 public:
  static constexpr bool NO_FADE_DOWN = true;
  static constexpr Millis FADE_STEP_MS = 50;
  static constexpr int FADE_STEPS = 10;
  static constexpr Millis SELECTED_EFFECT_MS = 2000;
  static constexpr double PANEL_ALPHA = 0.7;
  static constexpr double PANEL_CORNER = 20;

  PickABonus(std::shared_ptr<IReelSetView> reels, std::vector<BonusPickLocation> locations, int selector,
             std::vector<int> selectedSyms, std::vector<int> notSelectedSyms, std::shared_ptr<Sound> warningSound,
             DisplayObjectPtr warningDisplay, int timeout = 0, int nonSelectDelay = 1000,
             DisplayObjectPtr backGround = nullptr);
  ~PickABonus() override;

  void dispose() override;

  // Whether a click is taken now (after the fade-in, before a pick).
  bool takingClicks() const { return _takingClicks; }
  double pickedItem() const { return _pickedItem; }
  const DisplayObjectPtr& background() const { return _background; }
  // What cell i shows now, and its player (none once removed).
  const DisplayObjectPtr& cellItem(std::size_t cell) const { return _cells[cell].item; }
  const MTweenPtr& cellPlayer(std::size_t cell) const { return _cells[cell].player; }
  std::size_t cellCount() const { return _cells.size(); }
  // Where cell i stands, in the overlay's coordinates.
  Point cellPosition(std::size_t cell) const;

 private:
  struct Cell {
    DisplayObjectPtr item;
    MTweenPtr player;
    TweenStageListPtr chain;
  };

  void showSymbol(std::size_t cell, int symbol, bool withSound, Millis repeatTime, int count);
  void removeItem(Cell& cell);
  void fadeStep();
  void onClick(Event& event);
  int cellAt(Point p) const;
  void showNotSelected();
  void finish();
  void dropTimers();

  DisplayObjectPtr _background;
  bool _externalBackground = false;
  std::shared_ptr<IReelSetView> _reels;
  std::shared_ptr<ISymbolInfo> _symbolInfo;
  Rectangle _symbolSize;
  std::vector<BonusPickLocation> _locations;
  std::vector<int> _selectedSyms;
  std::vector<int> _notSelectedSyms;
  int _timeout;
  std::shared_ptr<Sound> _warningSound;
  DisplayObjectPtr _warningDisplay;
  double _pickedItem;
  std::vector<Cell> _cells;
  std::unique_ptr<Timer> _fadeTimer;
  std::unique_ptr<Timer> _selectedTimer;
  std::unique_ptr<Timer> _notSelectedTimer;
  bool _takingClicks = false;
};

}  // namespace vt
