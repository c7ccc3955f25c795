#pragma once
#include <memory>
#include <string>

namespace vt {

class Container;
class DisplayObject;
class GameBase;
class IAssetAccess;

// What the journey map and the celebrations need to know of the application's main object: its
// class name, its asset catalogue and, for a host that keeps the game's main object inside its
// own, that object. The application's main object implements it; effects find it from any game
// screen it holds.
class ApplicationRoot {
 public:
  virtual ~ApplicationRoot() = default;

  virtual std::string applicationClassName() const = 0;
  // The asset catalogue, or none (before start-up, or after a fatal failure).
  virtual std::shared_ptr<IAssetAccess> applicationAssets() const = 0;
  // The game's main object kept by a host object; none in the application itself.
  virtual std::shared_ptr<DisplayObject> mainGame() const { return nullptr; }
};

// The application's top container and catalogue, as found from a game screen.
struct FoundApplication {
  std::shared_ptr<Container> top;
  std::shared_ptr<IAssetAccess> assets;
  explicit operator bool() const { return top && assets; }
};

// The game screen an effect's item lies on: its parent, or the nearest game screen above a layer
// that holds it; none when the item is on no game screen.
GameBase* gameScreenOf(const DisplayObject& item);

// Looks through the screen's ancestors for the application: the first main object whose class
// name holds "Vantrello" and which has a catalogue, or the object such a host keeps as its main
// game under the same two tests. Nothing found gives an empty answer.
FoundApplication findApplication(const DisplayObject& gameScreen);

}  // namespace vt
