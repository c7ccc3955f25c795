#pragma once
#include <memory>

#include "assets/AssetEmbbeded.h"

namespace vt {

// The journey map's store: its world map, city overlays, particle pictures and clips under the
// one game "SupportGame". It is merged into the catalogue, which loads its clips; the journey code
// also takes its pictures from the last store built, through instance(). Make it with
// AssetEmbbeded::create<SupportAssets>().
class SupportAssets : public AssetEmbbeded {
 public:
  // The SupportAssets built last, or null.
  static std::shared_ptr<SupportAssets> instance() { return _instance.lock(); }

 protected:
  friend class AssetEmbbeded;
  SupportAssets() = default;
  void init() override;

  PictureTable createBitmapMap() override;
  SoundTable createSoundsMap() override;
  ClipTable createMediaMap() override;

 private:
  static inline std::weak_ptr<SupportAssets> _instance;
};

}  // namespace vt
