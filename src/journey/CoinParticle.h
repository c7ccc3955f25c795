#pragma once
#include "effects/Ballistic.h"
#include "platform/display/Container.h"

namespace vt {

class IAssetAccess;

// One coin of the huge-win fountain: the coin picture centred on the particle's origin, turned at
// random to start with. While it flies it grows and spins: its width runs through a cosine so the
// picture narrows to an edge and shows mirrored in turn, and it turns further on every frame.
class CoinParticle : public Container, public ParticleTrajectory {
 public:
  static constexpr double FLIGHT_MS = 1500;  // the time scale of its motion
  static constexpr double START_SCALE = 0.3;
  static constexpr double SPIN_RATE = 12.57;
  static constexpr double TURN_RATE = 3.14;
  static constexpr double START_TURN = 90;

  // Takes the coin picture from `pictures`, under the journey's game name.
  explicit CoinParticle(IAssetAccess& pictures);

  void trajectory(double ms) override;
};

}  // namespace vt
