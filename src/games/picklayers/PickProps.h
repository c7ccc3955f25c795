#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAssetAccess.h"
#include "effects/TweenStageParams.h"
#include "effects/MTween.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace vt {

// The props a pick screen may carry: a gun that fires at an item, with a target mark and a bullet,
// and a hammer that strikes an item, with stars. Each exists only when its picture does (the bullet
// also needs the gun), and each has its own effect player; this game's catalogue holds none of them.
class PickProps {
 public:
  // A picture of the screen with its own effect player.
  struct Prop {
    BitmapPtr picture;
    MTweenPtr tween;
  };
  using AddChild = std::function<void(const DisplayObjectPtr&)>;

  // Builds the props whose pictures exist, in stacking order: target, gun, bullet, stars, hammer.
  void build(IAssetAccess& assets, const std::string& game, const AddChild& add);
  // The gun turns towards the item's rectangle and back, the target spins onto the item and the
  // bullet flies from the gun's muzzle to the item's centre. Nothing without a gun.
  void gunFire(const Rectangle& item);
  // The hammer swings down on the item twice and hides; the stars spin off it. Nothing without one.
  void hammerStrike(const Rectangle& item);
  // Returns the gun and the bullet to their state before their effects.
  void stopGun();
  void dispose();

  const Prop& target() const { return _target; }
  const Prop& gun() const { return _gun; }
  const Prop& bullet() const { return _bullet; }
  const Prop& stars() const { return _stars; }
  const Prop& hammer() const { return _hammer; }

 private:
  // The effects of one shot or strike (PickPropsTables.cpp). Sizes are the pictures' own; angles
  // in degrees.
  static std::vector<EffectSettingsPtr> gunChain(double angle, Point gunSize);
  static std::vector<EffectSettingsPtr> targetChain(const Rectangle& item, Point targetSize);
  static std::vector<EffectSettingsPtr> bulletChain(double angle, Point from, Point to, Point bulletSize);
  static std::vector<EffectSettingsPtr> hammerChain(Point at, Point hammerSize);
  static std::vector<EffectSettingsPtr> starsChain(const Rectangle& item, Point starsSize);

  Prop _target, _gun, _bullet, _stars, _hammer;
};

}  // namespace vt
