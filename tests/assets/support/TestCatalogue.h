#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAssetAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/BitmapData.h"

namespace vt::test {

// A catalogue of made-up media for tests: pictures, clips and sounds named "Game:Name" (or just
// "Name" for the catalogue's own game), recording every question it is asked. Each fetch of a
// picture is a new picture over the listed pixels, shared until either is changed, as the real
// catalogue gives; each fetch of a sound is a new sound of the listed length. What it lacks fails as
// the real catalogue's fetch does ("Asked about unknown asset Game:Name"), or answers nothing.
class TestCatalogue : public IAssetAccess {
 public:
  enum class Missing {
    Fail,     // a fetch of an absent picture, sound or clip is the catalogue's fatal failure
    Nothing,  // it answers nothing, as the real catalogue does after its fatal report
  };

  explicit TestCatalogue(std::string game = "", Missing missing = Missing::Fail)
      : game(std::move(game)), missing(missing) {}

  // Pixels of a plain colour for a listed picture.
  static BitmapDataPtr pixels(int width, int height, std::uint32_t argb = 0xFFFFFFFF) {
    return std::make_shared<BitmapData>(width, height, true, argb);
  }

  // Lists a picture, a sound or a clip; returns the catalogue, so that listings chain.
  TestCatalogue& picture(const std::string& key, BitmapDataPtr pixels);
  TestCatalogue& picture(const std::string& key, int width, int height, std::uint32_t argb = 0xFFFFFFFF) {
    return picture(key, pixels(width, height, argb));
  }
  TestCatalogue& sound(const std::string& key, Millis length = 100);
  // A clip's one instance holds a picture of these pixels; a clip listed without pixels is still
  // loading, and its fetch answers nothing.
  TestCatalogue& clip(const std::string& key, BitmapDataPtr pixels = nullptr);
  // Takes every asset of the name off the lists.
  void forget(const std::string& key);

  // The pictures fetched, in order ("G:N"), and how often one was.
  std::vector<std::string> fetched() const;
  int fetches(const std::string& key) const;

  std::shared_ptr<DisplayObject> getDisplayObject(const std::string& game, const std::string& name) override;
  std::shared_ptr<Bitmap> getBitmap(const std::string& game, const std::string& name) override;
  std::shared_ptr<Sound> getSound(const std::string& game, const std::string& name) override;
  bool containsBitmap(const std::string& game, const std::string& name) override;
  bool containsMedia(const std::string& game, const std::string& name) override;
  bool containsSound(const std::string& game, const std::string& name) override;
  void load() override {}
  void dispose() override {}
  ListenerToken addEventListener(const std::string& type, EventDispatcher::Listener listener, ListenerKey key,
                                 bool useCapture, int priority) override {
    return _events.addEventListener(type, std::move(listener), std::move(key), useCapture, priority);
  }

  // The game whose assets may be listed by name alone.
  std::string game;
  Missing missing;
  // The lists, by key ("Game:Name" or "Name").
  std::map<std::string, BitmapDataPtr> pictures;
  std::map<std::string, Millis> sounds;
  std::map<std::string, BitmapDataPtr> clips;
  // Every question in order: "bitmap G:N", "has bitmap G:N", "sound G:N", "has sound G:N",
  // "display G:N", "has media G:N".
  std::vector<std::string> asked;

 private:
  // The listing of game:name in `list`, or the list's end.
  template <class List>
  typename List::const_iterator find(const List& list, const std::string& game, const std::string& name) const {
    if (auto found = list.find(game + ":" + name); found != list.end()) return found;
    return game == this->game ? list.find(name) : list.end();
  }
  // The fatal failure of a fetch of something absent, or nothing.
  void absent(const std::string& game, const std::string& name) const;

  std::map<std::string, std::shared_ptr<DisplayObject>> _clipInstances;
  EventDispatcher _events;
};

}  // namespace vt::test
