// The gun that fires at a selected card, with its target and bullet, and the hammer that strikes a
// card as its result comes, with its stars. Each exists only when its picture does; this game's
// catalogue holds none of them.
#include <cmath>
#include <numbers>

#include "assets/IAssetAccess.h"
#include "effects/EffectParams.h"
#include "games/pick3/SubAdvancedPick3.h"
#include "games/pick3/SubAdvancedPick3Tables.h"
#include "games/picklayers/PickEffectRecord.h"
#include "superpick/SuperPickEvent.h"

namespace vt {

namespace {

using Tables = SubAdvancedPick3Tables;

Point sizeOf(const DisplayObject& picture) { return {picture.width(), picture.height()}; }

}  // namespace

SubAdvancedPick3::Prop SubAdvancedPick3::makeProp(const std::string& name, bool visible, std::shared_ptr<Sound> sound) {
  Prop prop;
  if (!_assets->containsBitmap(GAMENAME, name)) return prop;
  prop.picture = _assets->getBitmap(GAMENAME, name);
  prop.picture->setSmoothing(true);
  prop.picture->setVisible(visible);
  addChild(prop.picture);
  prop.tween = std::make_shared<MTween>(prop.picture, std::move(sound));
  return prop;
}

void SubAdvancedPick3::buildProps() {
  _target = makeProp("Target", false);
  auto gunSound = loadSound("BulletSound");
  _gun = makeProp("Gun", true, gunSound ? gunSound : loadSound("GunSound"));
  if (_gun.picture) {
    _bullet = makeProp("Bullet", false);
    if (_bullet.picture) {
      _bullet.picture->setX(_gun.picture->x() + _gun.picture->width() / 2 - _bullet.picture->width() / 2);
      _bullet.picture->setY(_gun.picture->y() - _bullet.picture->height());
    }
  }
  _stars = makeProp("PostHitElement", false);
  _hammer = makeProp("Hitter", false, loadSound("HammerSound"));
}

void SubAdvancedPick3::gunFire(const SuperPickEvent& event) {
  if (!_gun.picture) return;
  if (_gun.tween->isRunning()) _gun.tween->reset();
  _gun.tween->stop();
  if (_bullet.tween) _bullet.tween->stop();
  const DisplayObject& gun = *_gun.picture;
  const Rectangle& card = event.position();
  const double dx = card.x - (gun.x() + gun.width() / 2);
  const double dy = card.y - gun.y() - gun.height();
  const double distance = std::hypot(dx, dy);
  const double angle = distance > 0 ? std::asin(dx / distance) * 180 / std::numbers::pi : 0;
  _gun.tween->start(PickEffectRecord::chain(Tables::gunChain(angle, sizeOf(gun))));
  if (_target.tween) _target.tween->start(PickEffectRecord::chain(Tables::targetChain(card, sizeOf(*_target.picture))));
  if (!_bullet.tween) return;
  DisplayObject& bullet = *_bullet.picture;
  bullet.setRotation(0);
  bullet.setX(gun.x() + gun.width() / 2 - bullet.width() / 2 + gun.height() * std::sin(angle * std::numbers::pi / 180));
  bullet.setY(gun.y() - bullet.height());
  const Point target{card.x + card.width / 2, card.y + card.height / 2};
  _bullet.tween->start(PickEffectRecord::chain(Tables::bulletChain(angle, {bullet.x(), bullet.y()}, target, sizeOf(bullet))));
}

void SubAdvancedPick3::hammerStrike(const SuperPickEvent& event) {
  if (!_hammer.picture) return;
  const Rectangle& card = event.position();
  DisplayObject& hammer = *_hammer.picture;
  hammer.setVisible(false);
  const Point at{card.x + hammer.width() / 2, card.y - hammer.height()};
  _hammer.tween->start(PickEffectRecord::chain(Tables::hammerChain(at, sizeOf(hammer))));
  if (_stars.tween) _stars.tween->start(PickEffectRecord::chain(Tables::starsChain(card, sizeOf(*_stars.picture))));
}

}  // namespace vt
