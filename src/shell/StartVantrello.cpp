#include "shell/StartVantrello.h"

#include <csignal>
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
#include "platform/paths/FolderLock.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace vt {

namespace {
// The store and the event file live in the claimed folder; a folder that cannot be used keeps
// nothing, quietly: the claim has said so already.
ShellServices programServices(const DataFolderClaim& data) {
  ShellServices services;
  services.dataLock = data.lock;
  if (data.lock) {
    // The claim covers the store's file as well, also one the store makes (a new one, or one
    // in the place of a file set aside).
    services.store = std::make_shared<SqliteStore>(
        data.folder, [lock = data.lock](const std::filesystem::path& file) { return lock->extendTo(file); },
        [lock = data.lock](const std::filesystem::path& file) { lock->release(file); });
    services.analytics = std::make_shared<FileAnalytics>(data.folder);
  } else {
    services.store = std::make_shared<MemoryStore>();
    services.analytics = std::make_shared<NullAnalytics>();
  }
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

DataFolderClaim claimDataFolder(const std::string& dataDir) {
  // A write past a file-size limit fails with EFBIG and is reported like any failed write,
  // instead of the signal ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  DataFolderClaim claim;
  claim.folder = DataFolder::locate(dataDir);
  FolderLock::Claim taken = FolderLock::take(claim.folder, {SqliteStore::FILE_NAME});
  switch (taken.outcome) {
    case FolderLock::Outcome::Taken: claim.lock = std::move(taken.lock); break;
    case FolderLock::Outcome::HeldElsewhere:
      claim.refusal = "vantrello: the data folder " + claim.folder.string() + " is in use by another copy of the game" +
                      (taken.holder ? " (process " + std::to_string(*taken.holder) + ")" : std::string()) +
                      "; only one copy may play on a data folder: close the other one, or give this one "
                      "another folder with --data-dir";
      break;
    // A saved game in a folder that cannot be written is read (the store says so); without one
    // there is nothing to read and nothing can be kept.
    case FolderLock::Outcome::ReadOnly:
      if (std::filesystem::exists(claim.folder / SqliteStore::FILE_NAME)) {
        claim.lock = std::move(taken.lock);
        break;
      }
      [[fallthrough]];
    case FolderLock::Outcome::Unusable:
      log("vantrello: the data folder " + claim.folder.string() + " cannot be used (" + taken.reason +
          "); nothing will be kept this run");
      break;
  }
  return claim;
}

std::shared_ptr<Vantrello> startVantrello(Stage& stage, const StartOptions& options) {
  if (options.data.refused()) return nullptr;
  installBrowser(options.headless);
  auto loader = std::make_shared<ModuleLoader>(VantrelloMain::MODULE_NAME, [data = options.data]() -> std::shared_ptr<DisplayObject> {
    return std::make_shared<VantrelloMain>(programServices(data));
  });
  auto launcher = std::make_shared<Vantrello>(SplashArt::create(), loader);
  stage.addChild(launcher);
  return launcher;
}

}  // namespace vt
