#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetTables.h"
#include "platform/core/EventDispatcher.h"

namespace vt {

class ClipDecoder;
class ClipLoad;
class DisplayObject;

// Decodes every clip of a clip table at once and keeps the one decoded instance of each. It raises
// "Asset Loaded" per clip and "init" once all are in; a failed clip raises "ioError" with the
// load's error text, and "init" never follows. Each clip's own sound is muted once it is decoded.
class EmbeddedClipLoader : public EventDispatcher {
 public:
  static inline const std::string ASSET_LOADED = "Asset Loaded";
  static inline const std::string INIT = "init";

  // Registers every clip of the table, then starts every decode. With no clip at all the loader
  // raises no event.
  explicit EmbeddedClipLoader(const ClipTable& mediaMap);
  EmbeddedClipLoader(const ClipTable& mediaMap, ClipDecoder& decoder);
  ~EmbeddedClipLoader() override;

  bool noClipsToLoad() const { return _noClips; }
  // The decoded root of the clip, the same object on every call; null while it is still loading.
  std::shared_ptr<DisplayObject> getEmbeddedClip(const std::string& game, const std::string& name);
  // Whether the clip is listed, loaded or not.
  bool containsMedia(const std::string& game, const std::string& name);
  // Unloads every clip, the last started first, and drops the decoded roots.
  void dispose();

 private:
  struct ClipRecord {
    std::string game;
    std::string name;
    EmbeddedClip className;
  };
  struct ClipEntry {
    std::shared_ptr<DisplayObject> asset;
    EmbeddedClip className;
  };

  void createClipList(const ClipTable& mediaMap);
  void addAssetInfo(const ClipRecord& settings);
  void loadEmbeddedClip(const ClipRecord& settings, ClipDecoder& decoder);
  bool allAreSet() const;
  void assetLoaded();
  void assetErrorLoading(const std::string& text);

  std::vector<ClipRecord> _embeddedClipList;
  bool _noClips = false;
  std::map<std::string, std::map<std::string, ClipEntry>> _games;
  std::vector<std::unique_ptr<ClipLoad>> _loadingObject;
  // Shared with the decode handlers so that a notice arriving after dispose finds nobody.
  std::shared_ptr<EmbeddedClipLoader*> _self;
};

}  // namespace vt
