/*
 * Centres one coin picture in a container, then drives the container's scale and rotation from the
 * flight time, leaving the picture's own offset alone.
 */
#include "journey/CoinParticle.h"

#include <cmath>

#include "app/log/Loging.h"
#include "assets/IAssetAccess.h"
#include "journey/SupportGame.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"

namespace vt {

namespace {
const std::string COIN = "Coin_Rotate_Angle_00000";
}

CoinParticle::CoinParticle(IAssetAccess& pictures) {
  auto coin = pictures.getBitmap(SupportGame::GameName, COIN);
  if (!coin) Loging::fail("Asked about unknown asset " + SupportGame::GameName + ":" + COIN);
  coin->setX(-coin->width() / 2);
  coin->setY(-coin->height() / 2);
  addChild(coin);
  setRotation(Random::shared().next() * START_TURN);
}

// At 375 ms the scale is 0.55 and the cosine about -1, so the coin shows mirrored; at 750 ms it
// faces front again at 0.8.
void CoinParticle::trajectory(double ms) {
  const double scale = START_SCALE + ms / FLIGHT_MS;
  setScaleX(scale * std::cos(SPIN_RATE * ms / FLIGHT_MS));
  setScaleY(scale);
  setRotation(rotation() + 360 * std::sin(TURN_RATE * ms / FLIGHT_MS));
}

}  // namespace vt
