#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "assets/IAssetAccess.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "platform/sound/Sound.h"

namespace vt {

// A catalogue of made-up media: pictures and clips of given sizes and short sounds, by game and
// name. A missing picture or clip answers none, as the real catalogue does after its fatal report.
class FakeCatalogue : public IAssetAccess {
 public:
  using Key = std::pair<std::string, std::string>;
  struct Size {
    int width, height;
  };

  FakeCatalogue& picture(const std::string& game, const std::string& name, Size size = {40, 30}) {
    _pictures[{game, name}] = size;
    return *this;
  }
  FakeCatalogue& clip(const std::string& game, const std::string& name, Size size) {
    _clips[{game, name}] = size;
    return *this;
  }
  FakeCatalogue& sound(const std::string& game, const std::string& name) {
    _sounds.insert({game, name});
    return *this;
  }
  void forget(const std::string& game, const std::string& name) {
    _pictures.erase({game, name});
    _clips.erase({game, name});
    _sounds.erase({game, name});
  }

  // Everything the journey map and the celebrations take, with a 40x60 pin and 60x60 sparkles.
  FakeCatalogue& withJourney() {
    const std::string game = "SupportGame";
    picture(game, "backgroundMap", {960, 576});
    for (int level = 1; level <= 20; ++level) picture(game, "levelOverlay" + std::to_string(level), {960, 576});
    picture(game, "TinyBadge_960_576", {40, 40});
    picture(game, "Coin_Rotate_Angle_00000", {40, 40});
    clip(game, "arrowClip", {40, 60});
    clip(game, "particles", {60, 60});
    return *this;
  }

  std::shared_ptr<DisplayObject> getDisplayObject(const std::string& game, const std::string& name) override {
    if (auto found = _clips.find({game, name}); found != _clips.end()) {
      auto holder = std::make_shared<Container>();
      holder->addChild(bitmapOf(found->second));
      return holder;
    }
    return getBitmap(game, name);
  }
  std::shared_ptr<Bitmap> getBitmap(const std::string& game, const std::string& name) override {
    ++fetches[{game, name}];
    auto found = _pictures.find({game, name});
    return found == _pictures.end() ? nullptr : bitmapOf(found->second);
  }
  std::shared_ptr<Sound> getSound(const std::string& game, const std::string& name) override {
    return _sounds.contains({game, name}) ? Sound::ofLength(300) : nullptr;
  }
  bool containsBitmap(const std::string& game, const std::string& name) override {
    return _pictures.contains({game, name});
  }
  bool containsMedia(const std::string& game, const std::string& name) override { return _clips.contains({game, name}); }
  bool containsSound(const std::string& game, const std::string& name) override {
    return _sounds.contains({game, name});
  }
  void load() override {}
  void dispose() override {}
  ListenerToken addEventListener(const std::string& type, EventDispatcher::Listener listener, ListenerKey key,
                                 bool useCapture, int priority) override {
    return _events.addEventListener(type, std::move(listener), std::move(key), useCapture, priority);
  }

  std::map<Key, int> fetches;

 private:
  static std::shared_ptr<Bitmap> bitmapOf(Size size) {
    return std::make_shared<Bitmap>(std::make_shared<BitmapData>(size.width, size.height, true, 0x80FFFFFF));
  }

  std::map<Key, Size> _pictures;
  std::map<Key, Size> _clips;
  std::set<Key> _sounds;
  EventDispatcher _events;
};

}  // namespace vt
