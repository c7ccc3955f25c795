#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/events/BalanceChangedEvent.h"
#include "app/events/StakeChangedEvent.h"
#include "bridge/IZarvWrapper.h"
#include "bridge/StartGameObject.h"
#include "bridge/ZarvWrapperEventType.h"
#include "platform/display/Container.h"

namespace vt {

// The root container of the game when it runs as a module inside a host's wrapper. It finds the
// wrapper (on its parent, or through setZarvWrapper), builds the main game under itself, reports the
// game's start and stake changes to the wrapper, raises the wrapper's notices again on itself and
// forwards the game's calls. There is at most one bridge per process; a subclass names the game.
class ZarvBrane : public Container {
 public:
  using LaunchParameters = std::map<std::string, std::string>;

  // Throws std::logic_error "ZarvBrane already created" when a bridge exists (or existed).
  // `launchParameters` are the name/value texts the host passed when it loaded the module.
  explicit ZarvBrane(LaunchParameters launchParameters = {});
  ~ZarvBrane() override;

  // The one bridge, or none.
  static ZarvBrane* zarvBrane();

  // Binds the wrapper and starts the game. A later call first unbinds the earlier wrapper and
  // ends the earlier main game, so one game and one set of subscriptions exist at a time.
  void setZarvWrapper(std::shared_ptr<IZarvWrapper> wrapper);
  void destroy();

  const std::shared_ptr<IZarvWrapper>& ZarvWrapper() const { return _wrapper; }
  const LaunchParameters& ZarvFlashVars() const { return _launchParameters; }
  const std::string& translationFile() const { return _translationFile; }
  bool preloaded() const { return _preloaded; }
  const std::shared_ptr<Container>& mainGame() const { return _mainGame; }

  // Calls to the wrapper; each does nothing while no wrapper is set.
  void gameStarted(StartGameObject& record);
  void setStake(Money stake);
  void setBalance(Money balance);
  void betsSelected(const PlainData& record);
  void roundStarted(const PlainData& record);
  void roundEnded(const PlainData& record);
  void gameEnded(const PlainData& record);
  void error(const std::string& code, const std::optional<std::string>& text = std::nullopt,
             const std::optional<std::string>& source = std::nullopt);
  void setGameId(const std::string& gameId);
  void setPayoutWinnings(double totalPayout, double totalWinnings, bool useWinnings = false);
  void showServerBusy(bool display);
  void setLoadingProgress(std::int32_t stagesLoaded, std::int32_t bytesLoaded, std::int32_t bytesTotal);
  void setConfigurationProgress(std::int32_t stagesLoaded, std::int32_t percentLoaded);
  void displayMessage(const std::string& title, const std::string& message, const std::string& type,
                      const std::string& reference);
  void setHelpText(const std::string& helpText);
  void sendServerRequest(const std::string& request, const std::optional<std::string>& reference = std::nullopt);
  void setVersion(const std::string& /*componentName*/ = "", const std::string& /*componentVersion*/ = "") {}

  // Lets a later bridge be made; only for test fixtures, since a process has one host.
  static void forgetInstanceForTests();

 protected:
  virtual bool realGame() const;
  virtual std::string gameName() const;
  virtual std::shared_ptr<Container> createMainGame();

  // One handler per wrapper notice, each of which a subclass may replace. Raising again passes
  // the same event object on, unchanged, to the bridge's own listeners.
  virtual void onWrapperAdvertUpdate(Event&) {}
  virtual void onWrapperBalanceUpdate(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperBetSelectionConfirmed(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperConfirmationWindowClosed(Event&) {}
  virtual void onWrapperDestroy(Event&) { destroy(); }
  virtual void onWrapperErrorConfirmed(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperGameEndConfirmed(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperGameStartConfirmed(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperJackpotsUpdate(Event&) {}
  virtual void onWrapperMessageWindowClosed(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperRequestFailed(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperResponseReceived(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperRoundEndConfirmed(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperRoundStartConfirmed(Event& notice) { dispatchEvent(notice); }
  virtual void onWrapperSessionUpdate(Event&) {}
  // Sets the named stream's volume, held to 0..1; a notice without a name and a number is ignored.
  virtual void onWrapperSoundUpdate(Event& notice);
  virtual void onGameStart(Event& event);
  virtual void onStakeChanged(const StakeChangedEvent& event) { setStake(event.stake()); }
  virtual void onBalanceChanged(const BalanceChangedEvent& event) { setBalance(event.balance()); }

 private:
  using NoticeHandler = void (ZarvBrane::*)(Event&);
  struct NoticeRoute {
    std::string_view type;
    NoticeHandler handler;
  };
  // Which handler each wrapper notice goes to (ZarvBraneTables.cpp).
  static const std::array<NoticeRoute, 16>& noticeRoutes();

  void onAddedToStage();
  void unbindWrapper();
  void endMainGame();

  std::shared_ptr<IZarvWrapper> _wrapper;
  std::shared_ptr<Container> _mainGame;
  std::shared_ptr<DisplayObject> _origin;
  LaunchParameters _hostParameters;
  LaunchParameters _launchParameters;
  std::string _translationFile;
  bool _preloaded = false;
};

}  // namespace vt
