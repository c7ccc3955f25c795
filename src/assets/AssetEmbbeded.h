#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetRedirect.h"
#include "assets/AssetTables.h"
#include "assets/IAssetAccess.h"
#include "platform/core/EventDispatcher.h"

namespace vt {

class EmbeddedClipLoader;

// The store of the assets built into the game, whose tables concrete stores supply. It merges
// the tables of its sub-stores into its own (per game: a sub-store's game replaces the store's),
// lets settings redirect or silence an asset, and loads its clips before the first game starts.
//
// Construction has two steps because the base builds its tables from the subclass's builders:
// make a store with AssetEmbbeded::create<Store>(...), which constructs it and then calls init().
class AssetEmbbeded : public EventDispatcher,
                      public IAssetAccess,
                      public std::enable_shared_from_this<AssetEmbbeded> {
 public:
  using SubAssets = std::vector<std::shared_ptr<AssetEmbbeded>>;
  static inline const std::string INIT = "init";

  template <class Store, class... Args>
  static std::shared_ptr<Store> create(Args&&... args) {
    std::shared_ptr<Store> store(new Store(std::forward<Args>(args)...));
    store->init();
    return store;
  }

  ~AssetEmbbeded() override;

  std::shared_ptr<DisplayObject> getDisplayObject(const std::string& game, const std::string& name) override;
  std::shared_ptr<Bitmap> getBitmap(const std::string& game, const std::string& name) override;
  std::shared_ptr<Sound> getSound(const std::string& game, const std::string& name) override;
  bool containsBitmap(const std::string& game, const std::string& name) override;
  bool containsMedia(const std::string& game, const std::string& name) override;
  bool containsSound(const std::string& game, const std::string& name) override;
  void load() override;
  void dispose() override;
  ListenerToken addEventListener(const std::string& type, Listener listener, ListenerKey key = {},
                                 bool useCapture = false, int priority = 0) override {
    return EventDispatcher::addEventListener(type, std::move(listener), std::move(key), useCapture, priority);
  }

  // The store's own table of a kind with its sub-stores' tables merged in (depth first).
  PictureTable createNestedBitmapMap();
  SoundTable createNestedSoundMap();
  ClipTable createNestedMediaMap();

 protected:
  explicit AssetEmbbeded(SubAssets subAssets = {});
  // The second construction step: builds the picture and sound tables.
  virtual void init();

  // Each returns a new table of its kind; a concrete store overrides all three.
  virtual PictureTable createBitmapMap();
  virtual SoundTable createSoundsMap();
  virtual ClipTable createMediaMap();

 private:
  template <class Asset>
  AssetTable<Asset> createNestedMaps(AssetTable<Asset> map,
                                     const std::function<AssetTable<Asset>(AssetEmbbeded&)>& subCreator);
  template <class Asset>
  const Asset& getAsset(const std::string& game, const std::string& name, const AssetTable<Asset>& map);
  template <class Asset>
  bool containsAsset(const std::string& game, const std::string& name, const AssetTable<Asset>& map);
  void unsubscribeLoader();

  SubAssets _subAssets;
  PictureTable _bitmapMap;
  SoundTable _soundMap;
  ClipTable _mediaMap;
  std::shared_ptr<EmbeddedClipLoader> _clipLoader;
  // The sound redirects found to name no sound, each logged once.
  std::set<std::string> _silentRedirects;
};

}  // namespace vt
