/*
 * Links the easing names to their curve functions and serves the lookups by name. The table keeps
 * the addresses of the name constants, not copies of their text, so a renamed constant needs no
 * change here. A new curve must be entered in the table, with its size raised, before data can
 * select it. byName builds on find and differs in treating an unknown name as a failure.
 */
#include <array>
#include <utility>

#include "app/log/Loging.h"
#include "effects/MEquations.h"

namespace vt {
namespace {

using E = MEquations;

// The names in the order byName compares them.
const std::array<std::pair<const std::string*, MEquations::Curve>, 42> CURVES{{
    {&E::LINEAR, E::linear},
    {&E::IN_QUAD, E::easeInQuad},         {&E::OUT_QUAD, E::easeOutQuad},
    {&E::IN_OUT_QUAD, E::easeInOutQuad},  {&E::OUT_IN_QUAD, E::easeOutInQuad},
    {&E::IN_CUBIC, E::easeInCubic},       {&E::OUT_CUBIC, E::easeOutCubic},
    {&E::IN_OUT_CUBIC, E::easeInOutCubic}, {&E::OUT_IN_CUBIC, E::easeOutInCubic},
    {&E::IN_QUART, E::easeInQuart},       {&E::OUT_QUART, E::easeOutQuart},
    {&E::IN_OUT_QUART, E::easeInOutQuart}, {&E::OUT_IN_QUART, E::easeOutInQuart},
    {&E::IN_QUINT, E::easeInQuint},       {&E::OUT_QUINT, E::easeOutQuint},
    {&E::IN_OUT_QUINT, E::easeInOutQuint}, {&E::OUT_IN_QUINT, E::easeOutInQuint},
    {&E::IN_SINE, E::easeInSine},         {&E::OUT_SINE, E::easeOutSine},
    {&E::IN_OUT_SINE, E::easeInOutSine},  {&E::OUT_IN_SINE, E::easeOutInSine},
    {&E::IN_CIRC, E::easeInCirc},         {&E::OUT_CIRC, E::easeOutCirc},
    {&E::IN_OUT_CIRC, E::easeInOutCirc},  {&E::OUT_IN_CIRC, E::easeOutInCirc},
    {&E::IN_EXPO, E::easeInExpo},         {&E::OUT_EXPO, E::easeOutExpo},
    {&E::IN_OUT_EXPO, E::easeInOutExpo},  {&E::OUT_IN_EXPO, E::easeOutInExpo},
    {&E::IN_ELASTIC, E::easeInElastic},   {&E::OUT_ELASTIC, E::easeOutElastic},
    {&E::IN_OUT_ELASTIC, E::easeInOutElastic}, {&E::OUT_IN_ELASTIC, E::easeOutInElastic},
    {&E::IN_BACK, E::easeInBack},         {&E::OUT_BACK, E::easeOutBack},
    {&E::IN_OUT_BACK, E::easeInOutBack},  {&E::OUT_IN_BACK, E::easeOutInBack},
    {&E::IN_BOUNCE, E::easeInBounce},     {&E::OUT_BOUNCE, E::easeOutBounce},
    {&E::IN_OUT_BOUNCE, E::easeInOutBounce}, {&E::OUT_IN_BOUNCE, E::easeOutInBounce},
    {&E::EASENONE, E::linear},
}};

}  // namespace

// Goes through the table from the front and stops at the first equal name. Upper and lower case
// matter: "easeinElastic" is found, "easeInElastic" is not.
MEquations::Curve MEquations::find(const std::string& name) {
  for (const auto& [curveName, curve] : CURVES)
    if (*curveName == name) return curve;
  // Null lets a caller test whether a text is an easing name without causing a failure.
  return nullptr;
}

double MEquations::byName(const std::string& name, double t, double b, double c, double d,
                          const EasingParams* params) {
  Curve curve = find(name);
  // Checked before the call below, which needs a real function pointer.
  if (curve == nullptr) Loging::fail("equation name '" + name + "' not found");
  return curve(t, b, c, d, params);
}

}  // namespace vt
