#pragma once
#include <memory>

#include "app/game/GameBase.h"

namespace vt {

class IAssetAccess;
class TextField;

// Stands in for the slot game screen while the program holds none: it shows the player's balance
// and level on a plain backdrop, and is always between rounds.
class SlotGameStandIn : public GameBase {
 public:
  SlotGameStandIn(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Money bonus);

  void returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) override;
  bool isIdle() const override { return true; }
  void updateDisplay() override;

 private:
  std::shared_ptr<TextField> _status;
};

}  // namespace vt
