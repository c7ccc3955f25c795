#pragma once
#include "assets/AssetEmbbeded.h"

namespace vt {

// The application's asset catalogue: the pictures, sounds and clips of every game and screen,
// under the 15 game keys of the manifest (empty where a key has nothing of a kind). The journey
// map's store is merged in as a sub-store. Make it with AssetEmbbeded::create<LiveEmbbededAssets>.
class LiveEmbbededAssets : public AssetEmbbeded {
 protected:
  friend class AssetEmbbeded;
  explicit LiveEmbbededAssets(SubAssets subAssets = {}) : AssetEmbbeded(std::move(subAssets)) {}

  PictureTable createBitmapMap() override;
  SoundTable createSoundsMap() override;
  ClipTable createMediaMap() override;
};

}  // namespace vt
