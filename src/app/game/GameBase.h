#pragma once
#include <any>
#include <memory>

#include "app/game/GameSettings.h"
#include "app/maths/GameMaths.h"
#include "app/money/Money.h"
#include "app/util/Disposable.h"
#include "platform/display/Container.h"

namespace vt {

class Event;
class Shape;
class TextField;

// The base of every game and screen the main class shows. It holds the game's maths, declares the
// hooks through which the main class drives the current game (each with a harmless default) and
// shows the version text while "V" is held. Game classes are built with the asset catalogue, their
// maths and a bonus amount, and hand the maths on to this base.
//
// dispose() lets go of the stage's key listeners and the overlay; a game that overrides it calls
// GameBase::dispose() too.
class GameBase : public Container, public GameSettings, public Disposable {
 public:
  static constexpr unsigned VERSION_KEY = 'V';

  explicit GameBase(std::shared_ptr<GameMaths> maths);
  ~GameBase() override;

  const std::shared_ptr<GameMaths>& maths() const { return _maths; }

  // --- hooks -----------------------------------------------------------------------------------
  // Play comes back to this game object: the base takes the new maths.
  virtual void returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths);
  virtual void disableMenu() {}
  virtual void updateDisplay() {}
  virtual void bonusPlayed(bool) {}
  virtual bool isIdle() const { return false; }
  virtual bool inFreeGame() const { return false; }
  virtual void enableFreeBonusSelection(bool) {}
  virtual void showHelp() {}
  void dispose() override;
  virtual void stopEffects() {}

  const DisplayObjectPtr& backgroundImage() const { return _backgroundImage; }
  void setBackgroundImage(DisplayObjectPtr image) { _backgroundImage = std::move(image); }
  bool useThisBackGndOnStage() const { return _useThisBackGndOnStage; }
  void setUseThisBackGndOnStage(bool use) { _useThisBackGndOnStage = use; }

  bool versionShown() const { return _versionText != nullptr; }

 private:
  void addedToStage();
  void keyDown(Event& event);
  void removeVersion();
  void stopKeyListening();

  std::shared_ptr<GameMaths> _maths;
  DisplayObjectPtr _backgroundImage;
  bool _useThisBackGndOnStage = false;
  std::weak_ptr<DisplayObject> _keyStage;
  std::shared_ptr<Shape> _versionBox;
  std::shared_ptr<TextField> _versionText;
};

}  // namespace vt
