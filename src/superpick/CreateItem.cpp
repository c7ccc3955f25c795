#include "superpick/CreateItem.h"

#include <cmath>

#include "app/log/Loging.h"
#include "assets/IAssetAccess.h"
#include "platform/display/Bitmap.h"

namespace vt {

namespace {

struct Source {
  IAssetAccess& assets;
  const std::string& game;

  // The picture's pixels; the catalogue fails on a name it does not hold.
  BitmapDataPtr picture(const std::string& name) const {
    auto bitmap = assets.getBitmap(game, name);
    if (!bitmap) Loging::fail("Asked about unknown asset " + game + ":" + name);
    return bitmap->bitmapData();
  }
  BitmapDataPtr optionalPicture(const std::optional<std::string>& name) const {
    return name ? picture(*name) : nullptr;
  }
  // Sounds are tested first: one the catalogue lacks is simply not played.
  std::shared_ptr<Sound> sound(const std::optional<std::string>& name) const {
    if (!name || !assets.containsSound(game, *name)) return nullptr;
    return assets.getSound(game, *name);
  }
};

Millis delayOr(const std::optional<double>& value, Millis fallback) {
  if (!value || std::isnan(*value) || *value == 0) return fallback;
  return static_cast<Millis>(*value);
}

}  // namespace

CreateItem::CreateItem() { Loging::log(" static CreateItem() constructer has nothing to do"); }

SuperPickItemPtr CreateItem::NewItem(IAssetAccess& assets, const std::string& gameName, int itemNum,
                                     const PickItemSettings& settings) {
  const Source source{assets, gameName};
  SuperPickItemSetup setup;
  setup.idle = source.picture(settings.Idle);
  setup.win = source.picture(settings.win);
  setup.lose = source.optionalPicture(settings.lose);
  setup.mouseOver = source.optionalPicture(settings.mouseOver);
  setup.selected = source.optionalPicture(settings.selected);
  setup.beforeResult = source.optionalPicture(settings.beforeResult);
  setup.winSound = source.sound(settings.winSound);
  setup.loseSound = source.sound(settings.loseSound);
  setup.mouseSound = source.sound(settings.mouseSound);
  setup.selectedSound = source.sound(settings.selectedSound);
  setup.beforeResultSound = source.sound(settings.beforeResultSound);

  setup.x = settings.x;
  setup.y = settings.y;
  setup.visibleAtStart = settings.startVisible.value_or(true);
  setup.idleTwParams = settings.IdleParams;
  setup.idleDelay = delayOr(settings.IdleDelay, IDLELOOP_DELAY_DEFAULT);
  setup.mouseOverTwParams = settings.mouseOverParams;
  setup.selectedTwParams = settings.selectedParams;
  setup.beforeResultTwParams = settings.beforeResultParams;
  setup.winTwParams = settings.winParams;
  setup.loseTwParams = settings.loseParams;
  setup.resultSoundDelay = delayOr(settings.resultDelay, RESULT_DELAY_DEFAULT);
  setup.itemNum = itemNum;
  setup.mode = settings.mode.value_or(std::nan(""));
  setup.captionDefault = settings.captionDefault.value_or(std::nan(""));
  return std::make_shared<SuperPickItem>(setup);
}

}  // namespace vt
