#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/log/Loging.h"
#include "assets/IAssetAccess.h"
#include "platform/display/Bitmap.h"
#include "platform/sound/Sound.h"

namespace vt {

// A symbol strip whose pixels tell where they came from: the pixel at (x, y) of cell N reads
// 0xFF000000 | N << 16 | (y within the cell), so a view drawn from it can be decoded row by row.
// Cells are square unless a width is given.
inline BitmapDataPtr makeCodedStrip(int cells, int cellSize = 121, int cellWidth = 0) {
  const int width = cellWidth > 0 ? cellWidth : cellSize;
  auto strip = std::make_shared<BitmapData>(width, cells * cellSize, true, 0);
  for (int symbol = 0; symbol < cells; ++symbol)
    for (int within = 0; within < cellSize; ++within)
      strip->fillRect({0, double(symbol * cellSize + within), double(width), 1},
                      0xFF000000u | std::uint32_t(symbol) << 16 | std::uint32_t(within));
  return strip;
}

// The strip cell a coded pixel came from.
struct CodedCell {
  int symbol;
  int within;
  bool operator==(const CodedCell&) const = default;
};
inline CodedCell decodeCell(std::uint32_t pixel) {
  return {int(pixel >> 16 & 0xFF), int(pixel & 0xFFFF)};
}

// A catalogue of named pictures, sounds and clips ("Group:Name"), recording what it is asked. A
// fetch of something it lacks fails as the real catalogue does.
class ReelTestAssets : public IAssetAccess {
 public:
  std::map<std::string, BitmapDataPtr> pictures;
  std::set<std::string> sounds;
  std::set<std::string> media;
  std::vector<std::string> asked;

  std::shared_ptr<DisplayObject> getDisplayObject(const std::string& game, const std::string& name) override {
    asked.push_back("display " + game + ":" + name);
    return nullptr;
  }
  std::shared_ptr<Bitmap> getBitmap(const std::string& game, const std::string& name) override {
    asked.push_back("bitmap " + game + ":" + name);
    auto it = pictures.find(game + ":" + name);
    if (it == pictures.end()) Loging::fail("Asked about unknown asset " + game + ":" + name);
    return std::make_shared<Bitmap>(it->second);
  }
  std::shared_ptr<Sound> getSound(const std::string& game, const std::string& name) override {
    asked.push_back("sound " + game + ":" + name);
    if (!sounds.contains(game + ":" + name)) Loging::fail("Asked about unknown asset " + game + ":" + name);
    return Sound::ofLength(100);
  }
  bool containsBitmap(const std::string& game, const std::string& name) override {
    asked.push_back("has bitmap " + game + ":" + name);
    return pictures.contains(game + ":" + name);
  }
  bool containsMedia(const std::string& game, const std::string& name) override {
    asked.push_back("has media " + game + ":" + name);
    return media.contains(game + ":" + name);
  }
  bool containsSound(const std::string& game, const std::string& name) override {
    asked.push_back("has sound " + game + ":" + name);
    return sounds.contains(game + ":" + name);
  }
  void load() override {}
  void dispose() override {}
  ListenerToken addEventListener(const std::string& type, EventDispatcher::Listener listener, ListenerKey key,
                                 bool useCapture, int priority) override {
    return _events.addEventListener(type, std::move(listener), std::move(key), useCapture, priority);
  }

 private:
  EventDispatcher _events;
};

}  // namespace vt
