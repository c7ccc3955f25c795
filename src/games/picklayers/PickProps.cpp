/*
 * Handles the optional props that act out a hit on an item: a gun with bullet and target, and a
 * hammer with stars. build makes a prop only when its bitmap exists, and the firing and striking
 * calls skip what is absent. Each action works out positions from the item's rectangle and starts
 * a new chain on each prop's own player.
 */
#include "games/picklayers/PickProps.h"

#include <cmath>
#include <numbers>

#include "effects/MTween.h"
#include "games/picklayers/PickEffectRecord.h"

namespace vt {

namespace {

Point sizeOf(const DisplayObject& picture) { return {picture.width(), picture.height()}; }

std::shared_ptr<Sound> soundOf(IAssetAccess& assets, const std::string& game, const std::string& name) {
  return assets.containsSound(game, name) ? assets.getSound(game, name) : nullptr;
}

PickProps::Prop makeProp(IAssetAccess& assets, const std::string& game, const std::string& name, bool visible,
                         const PickProps::AddChild& add, std::shared_ptr<Sound> sound = nullptr) {
  PickProps::Prop prop;
  // Picture and tween are set together or not at all, so testing one of them answers for both.
  if (!assets.containsBitmap(game, name)) return prop;
  prop.picture = assets.getBitmap(game, name);
  prop.picture->setSmoothing(true);
  prop.picture->setVisible(visible);
  add(prop.picture);
  prop.tween = std::make_shared<MTween>(prop.picture, std::move(sound));
  return prop;
}

}  // namespace

void PickProps::build(IAssetAccess& assets, const std::string& game, const AddChild& add) {
  _target = makeProp(assets, game, "Target", false, add);
  auto gunSound = soundOf(assets, game, "BulletSound");
  // The gun's player carries the shot's sound: BulletSound when the catalogue has it, otherwise
  // GunSound, otherwise none.
  _gun = makeProp(assets, game, "Gun", true, add, gunSound ? gunSound : soundOf(assets, game, "GunSound"));
  if (_gun.picture) {
    _bullet = makeProp(assets, game, "Bullet", false, add);
    if (_bullet.picture) {
      // Centres the bullet over the gun: gun x 200, width 60 and bullet width 10 give 200 + 30 - 5
      // = 225.
      _bullet.picture->setX(_gun.picture->x() + _gun.picture->width() / 2 - _bullet.picture->width() / 2);
      _bullet.picture->setY(_gun.picture->y() - _bullet.picture->height());
    }
  }
  _stars = makeProp(assets, game, "PostHitElement", false, add);
  _hammer = makeProp(assets, game, "Hitter", false, add, soundOf(assets, game, "HammerSound"));
}

void PickProps::gunFire(const Rectangle& item) {
  if (!_gun.picture) return;
  if (_gun.tween->isRunning()) _gun.tween->reset();
  _gun.tween->stop();
  if (_bullet.tween) _bullet.tween->stop();
  const DisplayObject& gun = *_gun.picture;
  const double dx = item.x - (gun.x() + gun.width() / 2);
  const double dy = item.y - gun.y() - gun.height();
  const double distance = std::hypot(dx, dy);
  // The lean in degrees, positive when item.x is right of the gun's middle. A dx of 30 and dy of
  // -40 give a distance of 50 and asin(0.6), about 36.9. The guard avoids dividing zero by zero.
  const double angle = distance > 0 ? std::asin(dx / distance) * 180 / std::numbers::pi : 0;
  _gun.tween->start(PickEffectRecord::chain(gunChain(angle, sizeOf(gun))));
  if (_target.tween) _target.tween->start(PickEffectRecord::chain(targetChain(item, sizeOf(*_target.picture))));
  if (!_bullet.tween) return;
  DisplayObject& bullet = *_bullet.picture;
  // Clears any turn left by the last shot before the bullet is placed.
  bullet.setRotation(0);
  // The sine term moves the start sideways with the lean: a gun 100 high at 30 degrees shifts it
  // by 50.
  bullet.setX(gun.x() + gun.width() / 2 - bullet.width() / 2 + gun.height() * std::sin(angle * std::numbers::pi / 180));
  bullet.setY(gun.y() - bullet.height());
  const Point centre{item.x + item.width / 2, item.y + item.height / 2};
  _bullet.tween->start(PickEffectRecord::chain(bulletChain(angle, {bullet.x(), bullet.y()}, centre, sizeOf(bullet))));
}

void PickProps::hammerStrike(const Rectangle& item) {
  if (!_hammer.picture) return;
  DisplayObject& hammer = *_hammer.picture;
  hammer.setVisible(false);
  // An item at 100, 200 and a hammer of 60 by 80 give 130, 120, so the hammer's lower edge meets
  // the item's top.
  const Point at{item.x + hammer.width() / 2, item.y - hammer.height()};
  _hammer.tween->start(PickEffectRecord::chain(hammerChain(at, sizeOf(hammer))));
  if (_stars.tween) _stars.tween->start(PickEffectRecord::chain(starsChain(item, sizeOf(*_stars.picture))));
}

void PickProps::stopGun() {
  resetAndStop(_gun.tween);
  resetAndStop(_bullet.tween);
}

void PickProps::dispose() {
  // Goes through pointers so that the members themselves are emptied, not copies.
  for (Prop* prop : {&_target, &_gun, &_bullet, &_stars, &_hammer}) {
    if (prop->tween) prop->tween->dispose();
    *prop = Prop{};
  }
}

}  // namespace vt
