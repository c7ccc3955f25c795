#include "assets/AssetEmbbeded.h"

#include "app/log/Loging.h"
#include "assets/EmbeddedClipLoader.h"
#include "platform/clip/ClipLoader.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/sound/Sound.h"

namespace vt {

AssetEmbbeded::AssetEmbbeded(SubAssets subAssets) : _subAssets(std::move(subAssets)) {}

AssetEmbbeded::~AssetEmbbeded() { unsubscribeLoader(); }

void AssetEmbbeded::init() {
  _bitmapMap = createNestedBitmapMap();
  _soundMap = createNestedSoundMap();
}

PictureTable AssetEmbbeded::createBitmapMap() { Loging::fail("Failed to override AssetEmbbeded.createBitmapMap"); }
SoundTable AssetEmbbeded::createSoundsMap() { Loging::fail("Failed to override AssetEmbbeded.createSoundsMap"); }
ClipTable AssetEmbbeded::createMediaMap() { Loging::fail("Failed to override AssetEmbbeded.createMediaMap"); }

template <class Asset>
AssetTable<Asset> AssetEmbbeded::createNestedMaps(AssetTable<Asset> map,
                                                  const std::function<AssetTable<Asset>(AssetEmbbeded&)>& subCreator) {
  // Per game, not per asset: a sub-store that holds a game takes it over wholly; the later one wins.
  for (const auto& sub : _subAssets)
    for (auto& [game, assets] : subCreator(*sub)) map[game] = std::move(assets);
  return map;
}

PictureTable AssetEmbbeded::createNestedBitmapMap() {
  return createNestedMaps<PictureFactory>(createBitmapMap(), [](AssetEmbbeded& s) { return s.createNestedBitmapMap(); });
}

SoundTable AssetEmbbeded::createNestedSoundMap() {
  return createNestedMaps<SoundFactory>(createSoundsMap(), [](AssetEmbbeded& s) { return s.createNestedSoundMap(); });
}

ClipTable AssetEmbbeded::createNestedMediaMap() {
  return createNestedMaps<EmbeddedClip>(createMediaMap(), [](AssetEmbbeded& s) { return s.createNestedMediaMap(); });
}

template <class Asset>
const Asset& AssetEmbbeded::getAsset(const std::string& game, const std::string& name, const AssetTable<Asset>& map) {
  const Redirect redirect = AssetRedirect::read(game, name);
  const bool redirected = redirect.kind != Redirect::Kind::None;
  const std::string& g = redirected ? redirect.game : game;
  const std::string& n = redirected ? redirect.name : name;
  // A redirect that leads nowhere names the setting that sent the lookup there.
  const std::string from = redirected ? " (redirected by " + AssetRedirect::origin(game, name, redirect) + ")" : "";
  const auto* assets = gameTable(map, g);
  if (!assets) Loging::fail("Asked about unknown game " + g + from);
  auto it = assets->find(n);
  if (it == assets->end()) Loging::fail("Asked about unknown asset " + g + ":" + n + from);
  return it->second;
}

template <class Asset>
bool AssetEmbbeded::containsAsset(const std::string& game, const std::string& name, const AssetTable<Asset>& map) {
  const auto* assets = gameTable(map, game);
  if (!assets) {
    Loging::log("Whilst checking if assets exists asked about unknown game " + game);
    return false;
  }
  return assets->contains(name);
}

std::shared_ptr<Bitmap> AssetEmbbeded::getBitmap(const std::string& game, const std::string& name) {
  return getAsset(game, name, _bitmapMap)();
}

bool AssetEmbbeded::containsBitmap(const std::string& game, const std::string& name) {
  // The name as asked: a picture redirect takes effect in getBitmap only.
  return containsAsset(game, name, _bitmapMap);
}

std::shared_ptr<Sound> AssetEmbbeded::getSound(const std::string& game, const std::string& name) {
  return getAsset(game, name, _soundMap)();
}

bool AssetEmbbeded::containsSound(const std::string& game, const std::string& name) {
  const Redirect redirect = AssetRedirect::read(game, name);
  switch (redirect.kind) {
    case Redirect::Kind::Silenced:
      return false;
    case Redirect::Kind::Malformed:
      Loging::log("Sound asset " + redirect.value +
                  " has an incorrect name format. There is no '_' character to delinate the game name from the "
                  "asset name.");
      return false;
    case Redirect::Kind::Target: {
      const bool held = containsAsset(redirect.game, redirect.name, _soundMap);
      if (!held && _silentRedirects.insert(game + "_" + name).second)
        Loging::log("Sound asset " + redirect.value + " is not in the catalogue; " +
                    AssetRedirect::origin(game, name, redirect) + " leaves " + game + ":" + name + " silent");
      return held;
    }
    default:
      return containsAsset(game, name, _soundMap);
  }
}

std::shared_ptr<DisplayObject> AssetEmbbeded::getDisplayObject(const std::string& game, const std::string& name) {
  if (containsBitmap(game, name)) return getBitmap(game, name);
  if (!_clipLoader) {
    Loging::log("Asked for clip " + game + ":" + name + " before the clips were loaded");
    return nullptr;
  }
  return _clipLoader->getEmbeddedClip(game, name);
}

bool AssetEmbbeded::containsMedia(const std::string& game, const std::string& name) {
  if (!_clipLoader) {
    Loging::log("Asked whether clip " + game + ":" + name + " exists before the clips were loaded");
    return false;
  }
  return _clipLoader->containsMedia(game, name);
}

void AssetEmbbeded::load() {
  _mediaMap = createNestedMediaMap();
  _clipLoader = std::make_shared<EmbeddedClipLoader>(_mediaMap);
  if (_clipLoader->noClipsToLoad()) {
    dispatchEvent(Event(INIT));
    return;
  }
  // Each of the loader's events is raised again as the store's own.
  for (const std::string& type : {EmbeddedClipLoader::ASSET_LOADED, EmbeddedClipLoader::INIT})
    _clipLoader->addEventListener(type, [this, type](Event&) { dispatchEvent(Event(type)); }, {this, type});
  _clipLoader->addEventListener(
      IOErrorEvent::IO_ERROR, [this](Event& e) { dispatchEvent(IOErrorEvent(e.as<IOErrorEvent>().text())); },
      {this, IOErrorEvent::IO_ERROR});
}

void AssetEmbbeded::unsubscribeLoader() {
  if (_clipLoader) _clipLoader->removeListenersOf(this);
}

void AssetEmbbeded::dispose() {
  unsubscribeLoader();
  clearTable(_bitmapMap);
  clearTable(_soundMap);
  clearTable(_mediaMap);
  if (_clipLoader) {
    _clipLoader->dispose();
    // The store may be disposed from inside one of the loader's own notices: the loader's memory
    // goes at the end of the tick, after that notice has returned.
    if (Scheduler* scheduler = Scheduler::installed()) scheduler->keepAlive(_clipLoader);
  }
  _clipLoader.reset();
}

}  // namespace vt
