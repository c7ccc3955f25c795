#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameBase.h"
#include "platform/core/Timer.h"
#include "screens/SimpleScreenSettings.h"
#include "widgets/ButtonManager.h"
#include "widgets/MSound.h"
#include "widgets/MWindow.h"
#include "widgets/ProgressWindow.h"

namespace vt {

class IAssetAccess;
class JourneyMap;
class M2TextField;

// A full-screen help, story or hub page built from its record: background, version label, page
// sound, picture buttons, overlays, a link button, value windows and the journey map. It changes
// no money and ends by reporting "Button<N>" for a touch on button N, or "BackKey" for the back
// key, always with a win of zero.
class SimpleScreen : public GameBase {
 public:
  static constexpr int FLASH_MS = 500;
  static constexpr double DISABLED_BRIGHTNESS = 0.7;
  static constexpr double SOUND_VOLUME = 0.25;
  static constexpr std::uint32_t VERSION_COLOUR = 0xCFCFCF;
  static constexpr double VERSION_X = 10;
  static inline const std::string BACK_KEY = "BackKey";
  static inline const std::string TIMEOUT = "Timeout";

  // Builds the whole page; the bonus amount is not used. A page whose catalogue lacks its
  // "Background" reports a fatal failure and is not built further.
  SimpleScreen(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, const Money& bonusWin,
               const SimpleScreenSettings& settings);
  ~SimpleScreen() override;

  // Fills the windows from the maths and draws the journey map when the page has one.
  void updateDisplay() override;
  // Stops the page sound.
  void stopEffects() override;
  void returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) override;
  void dispose() override;

  const SimpleScreenSettings& settings() const { return _settings; }
  const FontFxSettings& gameFontFX(int style) const { return _settings.styles.at(style); }
  const std::shared_ptr<MWindow>& creditWindow() const { return _creditWindow; }
  const std::shared_ptr<ProgressWindow>& levelWindow() const { return _gLevelWindow; }
  const std::shared_ptr<MWindow>& betPerLineWindow() const { return _betPerLineWindow; }
  const std::shared_ptr<MSound>& screenPlayer() const { return _screenPlayer; }
  const std::shared_ptr<M2TextField>& versionLabel() const { return _versionLabel; }
  const std::vector<std::shared_ptr<JourneyMap>>& journeyMaps() const { return _maps; }
  bool listensForKeys() const { return _keyListening; }

 private:
  void addBackground();
  void addVersionLabel();
  void playPageSound();
  void addButtons();
  void addOverlays();
  void addLinkButton();
  std::shared_ptr<MWindow> makeWindow(const std::string& picture, const SimpleScreenWindow& row, bool level);
  void listenForKeys();
  void stopKeyListening();
  void place(const DisplayObjectPtr& element, double x, double y);

  void handleNativeKeys(Event& event);
  void raiseEvent(int number);
  void timerHit(Event& event);
  void gameLevelDisplay();
  void report(const std::string& result);

  std::shared_ptr<IAssetAccess> _assets;
  const SimpleScreenSettings& _settings;
  std::unique_ptr<ButtonManager> _buttons;
  std::shared_ptr<MSound> _screenPlayer;
  std::shared_ptr<MWindow> _creditWindow;
  std::shared_ptr<ProgressWindow> _gLevelWindow;
  std::shared_ptr<MWindow> _betPerLineWindow;
  std::unique_ptr<Timer> _timeOut;
  std::shared_ptr<M2TextField> _versionLabel;
  std::vector<std::shared_ptr<JourneyMap>> _maps;
  bool _keyListening = false;
  bool _disposed = false;
};

}  // namespace vt
