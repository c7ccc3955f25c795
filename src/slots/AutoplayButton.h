#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/SimpleButton.h"
#include "slots/AutoplayEvent.h"

namespace vt {

// The slot screen's autoplay toggle: a picture button with an off, an on and a pressed face that
// asks its owner to start autoplay with a number of spins, or to stop it, by raising an
// AutoplayEvent. It can offer a row of spin-count buttons to choose from. The owner decides what
// autoplay does and says which face to show (autoPlayOn, autoPlayOff); the toggle never switches
// between off and on by itself.
class AutoplayButton : public SimpleButton {
 public:
  static inline const std::string AUTOPLAY_OFF = "OFF";
  static inline const std::string AUTOPLAY_ON = "ON";
  static inline const std::string SHOWING_SPINS = "Showing";

  AutoplayButton(DisplayObjectPtr off, DisplayObjectPtr on, DisplayObjectPtr down, int maxSpins);
  ~AutoplayButton() override;

  // Ignored once enabling is forbidden; otherwise also closes the spin-count row.
  void setEnabled(bool v) override;
  // Forbids (or allows again) enabling; forbidding disables an enabled toggle at once.
  void forceEnable(bool canEnable);
  void forceMaxSpins(int max);
  void forceMinSpins(int min);
  // A spin-count choice; its click asks for that many spins whatever the toggle's own state.
  void addSpinsButton(const SimpleButtonPtr& button, int spins);

  void autoPlayOn();
  void autoPlayOff();

  const std::string& state() const { return _state; }
  int maxSpins() const { return _maxSpins; }
  std::size_t spinsButtonCount() const { return _buttons.size(); }

  void dispose();

 private:
  struct SpinsEntry {
    SimpleButtonPtr button;
    int spins;
  };

  void onClick(Event& click);
  void showSpinsButtons();
  void hideSpinsButtons();
  void setFace(const DisplayObjectPtr& face);
  void dropSpinsEntry(const SpinsEntry& entry);

  DisplayObjectPtr _offState, _onState, _downState;
  DisplayObjectPtr _hitState, _onHitState;
  int _maxSpins;
  bool _canEnable = true;
  std::string _state = AUTOPLAY_OFF;
  std::vector<SpinsEntry> _buttons;
};

using AutoplayButtonPtr = std::shared_ptr<AutoplayButton>;

}  // namespace vt
