#include "shell/StartVantrello.h"

#include <filesystem>

#include "app/flow/LiveAppMaths.h"
#include "shell/ModuleLoader.h"
#include "shell/SplashArt.h"
#include "shell/Vantrello.h"
#include "shell/VantrelloMain.h"
#include "assets/LiveEmbbededAssets.h"
#include "assets/SupportAssets.h"
#include "effects/LinkButton.h"
#include "games/RegisterPickMaths.h"
#include "machine/MainSlotsMaths.h"
#include "platform/analytics/AnalyticsKey.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/browser/Browser.h"
#include "platform/browser/BrowserHosts.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/paths/DataFolder.h"
#include "platform/store/SqliteStore.h"

namespace vt {

namespace {
ShellServices programServices(const std::filesystem::path& dataFolder) {
  ShellServices services;
  services.store = std::make_shared<SqliteStore>(dataFolder);
  services.analytics = std::make_shared<FileAnalytics>(dataFolder);
  services.analyticsKey = analyticsKey("");
  services.makeAssets = [] {
    return AssetEmbbeded::create<LiveEmbbededAssets>(AssetEmbbeded::SubAssets{AssetEmbbeded::create<SupportAssets>()});
  };
  services.games = vantrelloGameFactories(services.analytics);
  services.registerMaths = [](LiveAppMaths& app) {
    app.setMathsFactory("MainSlots", [](Money balance, Money bonus) -> std::shared_ptr<GameMaths> {
      return MainSlotsMaths::make(balance, bonus);
    });
    registerPickMaths(app);
  };
  return services;
}

// The browser behind the game's links: the desktop's browser in a window, a recorder headless (a
// scripted run never starts programs). Either opens only https addresses on the hosts that
// VANTRELLO_BROWSER_HOSTS allows. It lives as long as the program.
void installBrowser(bool headless) {
  static std::unique_ptr<Browser> browser;
  LinkButton::setBrowser(nullptr);
  UrlPolicy policy(browserAllowedHosts());
  if (headless)
    browser = std::make_unique<RecordingBrowser>(std::move(policy));
  else
    browser = std::make_unique<SystemBrowser>(std::move(policy));
  LinkButton::setBrowser(browser.get());
}
}  // namespace

std::shared_ptr<Vantrello> startVantrello(Stage& stage, const StartOptions& options) {
  installBrowser(options.headless);
  const auto dataFolder = DataFolder::locate(options.dataDir);
  if (const auto problem = DataFolder::create(dataFolder); !problem.empty())
    log("The data folder " + dataFolder.string() + " cannot be used (" + problem + "); nothing will be kept");

  auto loader = std::make_shared<ModuleLoader>(VantrelloMain::MODULE_NAME, [dataFolder]() -> std::shared_ptr<DisplayObject> {
    return std::make_shared<VantrelloMain>(programServices(dataFolder));
  });
  auto launcher = std::make_shared<Vantrello>(SplashArt::create(), loader);
  stage.addChild(launcher);
  return launcher;
}

}  // namespace vt
