#include "assets/EmbeddedClipLoader.h"

#include "app/log/Loging.h"
#include "assets/ClipDecoder.h"
#include "platform/clip/ClipLoader.h"
#include "platform/display/DisplayObject.h"

namespace vt {

EmbeddedClipLoader::EmbeddedClipLoader(const ClipTable& mediaMap)
    : EmbeddedClipLoader(mediaMap, ClipDecoder::installed()) {}

EmbeddedClipLoader::EmbeddedClipLoader(const ClipTable& mediaMap, ClipDecoder& decoder)
    : _self(std::make_shared<EmbeddedClipLoader*>(this)) {
  createClipList(mediaMap);
  if (_embeddedClipList.empty()) {
    _noClips = true;
    return;
  }
  // Every entry exists before any load starts, so completion cannot be declared early.
  for (const ClipRecord& record : _embeddedClipList) addAssetInfo(record);
  for (const ClipRecord& record : _embeddedClipList) loadEmbeddedClip(record, decoder);
}

EmbeddedClipLoader::~EmbeddedClipLoader() { dispose(); }

void EmbeddedClipLoader::createClipList(const ClipTable& mediaMap) {
  for (const auto& [game, clips] : mediaMap) {
    _games.try_emplace(game);
    if (!clips) continue;
    for (const auto& [name, clip] : *clips) _embeddedClipList.push_back({game, name, clip});
  }
}

void EmbeddedClipLoader::addAssetInfo(const ClipRecord& settings) {
  _games[settings.game][settings.name] = ClipEntry{nullptr, settings.className};
}

void EmbeddedClipLoader::loadEmbeddedClip(const ClipRecord& settings, ClipDecoder& decoder) {
  std::weak_ptr<EmbeddedClipLoader*> self = _self;
  std::string game = settings.game, name = settings.name;
  std::size_t index = _loadingObject.size();
  ClipLoadHandlers handlers;
  handlers.init = [self, game, name](std::shared_ptr<DisplayObject> root) {
    auto loader = self.lock();
    if (!loader) return;
    (*loader)->_games[game][name].asset = std::move(root);
    (*loader)->assetLoaded();
  };
  handlers.complete = [self, index] {
    if (auto loader = self.lock(); loader && index < (*loader)->_loadingObject.size())
      (*loader)->_loadingObject[index]->mute();
  };
  handlers.error = [self](const std::string& text) {
    if (auto loader = self.lock()) (*loader)->assetErrorLoading(text);
  };
  _loadingObject.push_back(decoder.start(settings.className.fileName, std::move(handlers)));
}

bool EmbeddedClipLoader::allAreSet() const {
  for (const auto& [game, clips] : _games)
    for (const auto& [name, entry] : clips)
      if (!entry.asset) return false;
  return true;
}

void EmbeddedClipLoader::assetLoaded() {
  dispatchEvent(Event(ASSET_LOADED));
  if (allAreSet()) {
    Loging::log("AssetLoader finished loading.");
    dispatchEvent(Event(INIT));
  }
}

void EmbeddedClipLoader::assetErrorLoading(const std::string& text) { dispatchEvent(IOErrorEvent(text)); }

std::shared_ptr<DisplayObject> EmbeddedClipLoader::getEmbeddedClip(const std::string& game, const std::string& name) {
  auto clips = _games.find(game);
  if (clips == _games.end()) Loging::fail("Asked for unknown game type: " + game + ".");
  auto entry = clips->second.find(name);
  if (entry == clips->second.end()) Loging::fail("Asked for unknown clip: " + name + ".");
  return entry->second.asset;
}

bool EmbeddedClipLoader::containsMedia(const std::string& game, const std::string& name) {
  auto clips = _games.find(game);
  if (clips == _games.end()) {
    Loging::log("Asked whether game " + game + " has clip " + name + ", but the clip table has no such game.");
    Loging::fail("Asked for unknown game type");
  }
  return clips->second.contains(name);
}

void EmbeddedClipLoader::dispose() {
  _self.reset();
  while (!_loadingObject.empty()) {
    if (_loadingObject.back()) _loadingObject.back()->unload();
    _loadingObject.pop_back();
  }
  // Unloaded roots are not served again.
  for (auto& [game, clips] : _games)
    for (auto& [name, entry] : clips) entry.asset.reset();
}

}  // namespace vt
