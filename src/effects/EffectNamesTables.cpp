/*
 * Maps effect names to the function that builds their stages, the strength they start with and the
 * way the `during` and `after` modifiers apply. EffectNames::match walks the rows from the top and
 * hands back the first that accepts the name, or null. EffectParams::Get then reads the row: it
 * fills in the default strength, calls the builder and runs the modifier steps that the row
 * allows. The table is constant, so a lookup leaves no state behind.
 */
#include "effects/EffectNames.h"

namespace vt {
namespace {

using N = EffectNames;
constexpr auto BEGINS = N::Test::BeginsWith;
constexpr auto EQUALS = N::Test::Equals;
// With Shared, EffectParams::Get applies `during` before the builder and `after` behind it; Own
// leaves out the `during` step, and None leaves out both.
constexpr auto SHARED = N::Modifiers::Shared;
// An empty default makes writeStrength leave the settings alone, unlike 0, which is written as a
// real strength.
const std::optional<double> NO_STRENGTH;

// Tested from the top; the first row that accepts a name builds its stages.
const std::vector<N::Row> ROWS = {
    {BEGINS, {"spriteAnim"}, 1000, SHARED, N::spriteAnim},
    {BEGINS, {"spriteCell"}, 0, SHARED, N::spriteCell},
    {EQUALS, {"pan ", "scrollImage "}, 100, SHARED, N::pan},
    {EQUALS, {"panUp_S ", "panDown_S ", "panLeft_S ", "panRight_S "}, 100, SHARED, N::panDirection},
    {EQUALS, {"popUp_S "}, 100, SHARED, N::popUpS},
    {BEGINS, {"move", "shakeX", "shakeY"}, 20, SHARED, N::moveOrShake},
    {EQUALS, {"hop_SF "}, 20, SHARED, N::hop},
    {EQUALS, {"bounce_S "}, 20, SHARED, N::bounce},
    {EQUALS, {"shootUp_SF "}, 20, SHARED, N::shootUp},
    {EQUALS, {"drop_SF "}, NO_STRENGTH, SHARED, N::drop},
    {EQUALS, {"shakeSlowX_SF ", "shakeSlowY_SF "}, 20, SHARED, N::shakeSlow},
    {EQUALS, {"shakeSlowXY_SF "}, 20, SHARED, N::shakeSlowXY},
    {BEGINS, {"rotate"}, 360, SHARED, N::rotate},
    {EQUALS, {"shake_SF "}, 12, SHARED, N::shakeRotate},
    {EQUALS, {"spinMoveRandom_SF "}, 360, SHARED, N::spinMoveRandom},
    {EQUALS, {"spinMove_S "}, 360, SHARED, N::spinMove},
    {BEGINS, {"scale"}, 20, SHARED, N::scale},
    {EQUALS, {"squashIntoBottomRight "}, 20, SHARED, N::squash},
    {EQUALS, {"popUp "}, 100, SHARED, N::popUp},
    {BEGINS, {"burst"}, 10, SHARED, N::burst},
    {EQUALS, {"pointBurst "}, 10, SHARED, N::pointBurst},
    {EQUALS, {"bulgeX ", "bulgeY "}, 10, SHARED, N::bulge},
    {EQUALS, {"flipX_F ", "flipY_F "}, 0, SHARED, N::flip},
    {EQUALS, {"zoomUpShrinkDown ", "shrinkDownZoomUp "}, 10, SHARED, N::zoom},
    {EQUALS, {"dim "}, 50, SHARED, N::dim},
    {EQUALS, {"dimModulate_F "}, 50, SHARED, N::dimModulate},
    {BEGINS, {"fade"}, 50, SHARED, N::fade},
    {EQUALS, {"flash_F "}, 20, SHARED, N::flash},
    {BEGINS, {"blur", "sharp"}, 100, SHARED, N::blur},
    {BEGINS, {"glow"}, 100, SHARED, N::glow},
    {BEGINS, {"delay"}, NO_STRENGTH, N::Modifiers::Own, N::delay},
    {BEGINS, {"invisible"}, NO_STRENGTH, SHARED, N::invisible},
    {BEGINS, {"forceVisible"}, NO_STRENGTH, SHARED, N::forceVisible},
    {BEGINS, {"reset"}, NO_STRENGTH, N::Modifiers::None, N::reset},
};

// An Equals row compares the whole name with its closing space, so "pan " is accepted and "pan" is
// not. A BeginsWith row takes any ending: "moveLinear " passes through "move".
bool accepts(const N::Row& row, const std::string& name) {
  for (const std::string& candidate : row.names)
    if (row.test == EQUALS ? name == candidate : name.starts_with(candidate)) return true;
  return false;
}

}  // namespace

// The pointer leads into ROWS and the caller does not own it; null means that no row took the
// name.
const EffectNames::Row* EffectNames::match(const std::string& name) {
  for (const Row& row : ROWS)
    if (accepts(row, name)) return &row;
  return nullptr;
}

}  // namespace vt
