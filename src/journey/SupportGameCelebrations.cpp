// The two celebrations the slot screen calls by name: the badge spray of the free coin bonus and
// the coin fountain of a huge win.
#include <stdexcept>

#include "app/game/GameBase.h"
#include "app/log/Loging.h"
#include "assets/IAssetAccess.h"
#include "assets/SupportAssets.h"
#include "effects/ParticleFountain.h"
#include "journey/ApplicationRoot.h"
#include "journey/CoinParticle.h"
#include "journey/SupportGame.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"

namespace vt {

namespace {
const std::string BADGE = "TinyBadge_960_576";

// The application found from the screen the item lies on; the item must lie on a game screen.
FoundApplication applicationOf(const DisplayObjectPtr& item, const char* callback) {
  GameBase* screen = gameScreenOf(*item);
  if (!screen) throw std::runtime_error(std::string(callback) + ": the item is not on a game screen");
  return findApplication(*screen);
}

std::shared_ptr<IAssetAccess> pictureSource(const FoundApplication& app) {
  if (auto support = SupportAssets::instance()) return support;
  return app.assets;
}

// Starts a fountain and keeps it until its duration ends, when it has cleared its particles.
void runFountain(const std::shared_ptr<Container>& holder, FountainSetup setup) {
  auto fountain = std::make_shared<ParticleFountain>(holder);
  const auto duration = static_cast<Millis>(setup.duration);
  fountain->setup(std::make_shared<const FountainSetup>(std::move(setup)));
  fountain->start();
  Scheduler& scheduler = Scheduler::current();
  // Armed after the fountain's own duration timer, so it runs just after the fountain stopped.
  scheduler.schedule(duration, [fountain, &scheduler] { scheduler.keepAlive(fountain); });
}
}  // namespace

void SupportGame::OnHugeWin(const std::string& arg, const DisplayObjectPtr& item, MTween*) {
  if (!item) return;
  Loging::log("=====SupportGame.OnHugeWin arg=" + arg);
  const FoundApplication app = applicationOf(item, "OnHugeWin");
  if (!app) return;
  FountainSetup setup = coinFountainSetup();
  auto pictures = pictureSource(app);
  setup.particles.front().factory = [pictures] { return std::make_shared<CoinParticle>(*pictures); };
  runFountain(app.top, std::move(setup));
}

void SupportGame::OnFreeBonus(const std::string& arg, const DisplayObjectPtr& item, MTween*) {
  if (!item) return;
  Loging::log("=====SupportGame.OnFreeBonus arg=" + arg);
  const FoundApplication app = applicationOf(item, "OnFreeBonus");
  if (!app) return;
  auto spray = std::dynamic_pointer_cast<Container>(item);
  if (!spray) spray = app.top;
  auto badge = pictureSource(app)->getBitmap(GameName, BADGE);
  if (!badge) Loging::fail("Asked about unknown asset " + GameName + ":" + BADGE);
  FountainSetup setup = badgeSpraySetup();
  setup.particles.front().object = badge;
  runFountain(spray, std::move(setup));
}

}  // namespace vt
