/*
 * Loads a stage record into the working values through a table that pairs each key with a member
 * pointer. read checks the keys against FIELDS, then assign writes each value by the type of its
 * member. A new stage key therefore needs both a member and a row in FIELDS, or read turns down
 * the whole record. easing then gives the stage's curve name with its fallback.
 */
#include <map>
#include <variant>

#include "effects/TweenWorkingValues.h"

namespace vt {
namespace {

using W = TweenWorkingValues;
using Field = std::variant<double W::*, bool W::*, std::string W::*, std::optional<std::string> W::*,
                           std::optional<Rectangle> W::*>;

// Every key a stage may carry, and the working value it sets.
const std::map<std::string, Field> FIELDS = {
    {"effect", &W::effect},           {"duration", &W::duration},       {"startX", &W::startX},
    {"startY", &W::startY},           {"endX", &W::endX},               {"endY", &W::endY},
    {"tFunction", &W::tFunction},     {"reverse", &W::reverse},         {"hideAtEnd", &W::hideAtEnd},
    {"originX", &W::originX},         {"originY", &W::originY},         {"startAngle", &W::startAngle},
    {"changeAngle", &W::changeAngle}, {"scaleStart", &W::scaleStart},   {"scaleChange", &W::scaleChange},
    {"adjustment", &W::adjustment},   {"color", &W::color},             {"glowSize", &W::glowSize},
    {"glowCutOut", &W::glowCutOut},   {"blurSize", &W::blurSize},       {"blinkRate", &W::blinkRate},
    {"dimLevel", &W::dimLevel},       {"pLocationX", &W::pLocationX},   {"pLocationY", &W::pLocationY},
    {"startView", &W::startView},     {"spriteFrames", &W::spriteFrames}, {"spriteStartFrame", &W::spriteStartFrame},
    {"spriteDuration", &W::spriteDuration}, {"effectFunction", &W::effectFunction},
};

// Gives null rather than throwing when the value is of another kind, which assign relies on to
// clear a member.
template <class T>
const T* as(const StageValue& value) {
  return std::get_if<T>(&value);
}

// Sets one working value; a value of another kind, or none, clears it.
void assign(W& w, const Field& field, const StageValue& value) {
  // The member's type decides which kind of value is accepted, with no conversion: the number 1
  // given to a bool key reads as false, and true given to a number key becomes NaN.
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(w.*member)>;
        if constexpr (std::is_same_v<T, double>) {
          const double* n = as<double>(value);
          w.*member = n ? *n : W::NONE;
        } else if constexpr (std::is_same_v<T, bool>) {
          const bool* f = as<bool>(value);
          w.*member = f && *f;
        } else if constexpr (std::is_same_v<T, std::string>) {
          const std::string* s = as<std::string>(value);
          w.*member = s ? *s : std::string();
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
          const std::string* s = as<std::string>(value);
          w.*member = s ? std::optional<std::string>(*s) : std::nullopt;
        } else {
          // This branch takes whatever type is left, which is the optional rectangle; another type
          // added to Field needs its own branch above.
          const Rectangle* r = as<Rectangle>(value);
          w.*member = r ? std::optional<Rectangle>(*r) : std::nullopt;
        }
      },
      field);
}

}  // namespace

// Keys are checked in a pass of their own, so a rejected record changes nothing. The map is
// sorted, so of several unknown keys the alphabetically first is returned.
std::optional<std::string> TweenWorkingValues::read(const TweenStageParams& record) {
  for (const auto& [key, value] : record.values())
    if (!FIELDS.contains(key)) return key;
  // Start values do not carry over between stages. After a stage with startX 10 and endX 50, one
  // that gives only endX 80 has startX NaN.
  startX = startY = startAngle = scaleStart = NONE;
  const double rememberedStartFrame = spriteStartFrame;
  for (const auto& [key, value] : record.values()) assign(*this, FIELDS.at(key), value);
  // A start frame key without a usable number would leave NaN, so the earlier frame is put back.
  if (std::isnan(spriteStartFrame)) spriteStartFrame = rememberedStartFrame;
  // This runs after the assignments so that it picks up the duration of the current record.
  if (std::isnan(spriteDuration)) spriteDuration = duration;
  return std::nullopt;
}

// The result refers to tFunction or to a static, so it outlives the call, but a later read may
// change the text behind it.
const std::string& TweenWorkingValues::easing() const {
  static const std::string LINEAR = "linear";
  return tFunction && !tFunction->empty() ? *tFunction : LINEAR;
}

}  // namespace vt
