/*
 * Climbs the display tree by parent links to find the game screen around an item, or the
 * application around a game screen. Both searches begin at the parent, so the object passed in
 * never matches itself.
 */
#include "journey/ApplicationRoot.h"

#include "app/game/GameBase.h"
#include "platform/display/Container.h"

namespace vt {

namespace {
const std::string APPLICATION_NAME = "Vantrello";

FoundApplication asApplication(DisplayObject* object) {
  auto* root = dynamic_cast<ApplicationRoot*>(object);
  auto* container = dynamic_cast<Container*>(object);
  if (!root || !container || root->applicationClassName().find(APPLICATION_NAME) == std::string::npos) return {};
  auto assets = root->applicationAssets();
  if (!assets) return {};
  return {std::static_pointer_cast<Container>(container->shared_from_this()), std::move(assets)};
}
}  // namespace

GameBase* gameScreenOf(const DisplayObject& item) {
  for (DisplayObject* node = item.parent(); node; node = node->parent())
    if (auto* screen = dynamic_cast<GameBase*>(node)) return screen;
  return nullptr;
}

FoundApplication findApplication(const DisplayObject& gameScreen) {
  for (DisplayObject* node = gameScreen.parent(); node; node = node->parent()) {
    if (FoundApplication found = asApplication(node)) return found;
    // A host that fails the tests itself may still keep an object that passes; if it keeps none,
    // the null gives an empty answer and the climb goes on.
    if (auto* host = dynamic_cast<ApplicationRoot*>(node)) {
      if (FoundApplication found = asApplication(host->mainGame().get())) return found;
    }
  }
  return {};
}

}  // namespace vt
