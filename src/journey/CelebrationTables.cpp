/*
 * Builds the settings of the coin fountain and the badge spray, each once on first call, and hands
 * out the same constant object from then on.
 */
#include "journey/SupportGame.h"

namespace vt {

namespace {
ParticleSetup particle(int copies, double streamTime, JitteredPoint position, JitteredPoint speed) {
  ParticleSetup setup;
  setup.duplicate = copies;
  setup.streamTime = streamTime;
  setup.position = position;
  setup.speed = speed;
  setup.delay = 100;
  setup.randomDelay = 100;
  return setup;
}
}  // namespace

const FountainSetup& SupportGame::coinFountainSetup() {
  //                                  gravity drag duration
  static const FountainSetup coins{2000, 0, 6000, {particle(100, 3000, {500, 400}, {0, -750, 500, 200})}};
  return coins;
}

const FountainSetup& SupportGame::badgeSpraySetup() {
  // Reads in the column order given above: gravity 500, drag 0.25, duration 3500.
  static const FountainSetup badges{500, 0.25, 3500, {particle(15, 1500, {0, 220}, {500, -250, 100, 150})}};
  return badges;
}

}  // namespace vt
