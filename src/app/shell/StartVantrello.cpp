/*
 * Wires the platform's services to the game and puts the launcher on the stage. The data folder is
 * settled first; then the loader gets a function that builds the main object with its services,
 * and the launcher gets that loader. The services are made inside that function, so the store and
 * the analytics come into being when it is called, not while the launcher is being set up.
 */
#include "app/shell/StartVantrello.h"

#include <filesystem>

#include "app/flow/LiveAppMaths.h"
#include "app/shell/ModuleLoader.h"
#include "app/shell/SplashArt.h"
#include "app/shell/Vantrello.h"
#include "app/shell/VantrelloMain.h"
#include "assets/LiveEmbbededAssets.h"
#include "assets/SupportAssets.h"
#include "games/RegisterPickMaths.h"
#include "machine/MainSlotsMaths.h"
#include "platform/analytics/AnalyticsKey.h"
#include "platform/analytics/FileAnalytics.h"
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
}  // namespace

std::shared_ptr<Vantrello> startVantrello(Stage& stage, const CommandLine& options) {
  const auto dataFolder = DataFolder::locate(options.dataDir);
  // A folder that cannot be made does not stop the start: the problem is logged and the same path
  // is still passed on.
  if (const auto problem = DataFolder::create(dataFolder); !problem.empty())
    log("The data folder " + dataFolder.string() + " cannot be used (" + problem + "); nothing will be kept");

  // The folder is captured by value, because the function can be called after this method has
  // returned and its local is gone.
  auto loader = std::make_shared<ModuleLoader>(VantrelloMain::MODULE_NAME, [dataFolder]() -> std::shared_ptr<DisplayObject> {
    return std::make_shared<VantrelloMain>(programServices(dataFolder));
  });
  auto launcher = std::make_shared<Vantrello>(SplashArt::create(), loader);
  stage.addChild(launcher);
  return launcher;
}

}  // namespace vt
