/*
 * Reads and edits stage lists that are already built. The public functions are short rules handed
 * to two helpers: eachStage applies a change, and anyStage looks for a stage that passes a test.
 * Both take an optional index that narrows the work to one stage. Changes are made in place on the
 * shared stages, and the editing functions that return a list return the one they were given, so
 * calls can be chained.
 */
#include <functional>

#include "effects/EffectParams.h"

namespace vt {
namespace {

// Finds the token anywhere in the effect text, and case counts: "moveLinear " contains "move", but
// "spinMove_S " does not.
bool contains(const TweenStageParams& stage, const std::string& token) {
  return stage.textOr("effect").find(token) != std::string::npos;
}

// Calls `change` on every stage, or on the one at the index.
void eachStage(TweenStageList& list, std::optional<std::size_t> index,
               const std::function<void(TweenStageParams&)>& change) {
  // The index is counted from zero and must lie inside the list; at() checks it, where [] would
  // not.
  if (index) {
    change(*list.at(*index));
    return;
  }
  for (auto& stage : list) change(*stage);
}

// Stops at the first stage that passes. An empty list gives false if no index is given.
bool anyStage(const TweenStageList& list, std::optional<std::size_t> index,
              const std::function<bool(const TweenStageParams&)>& test) {
  if (index) return test(*list.at(*index));
  for (const auto& stage : list)
    if (test(*stage)) return true;
  return false;
}

// Adds `by` to a coordinate that the stage carries as a number.
void shift(TweenStageParams& stage, const std::string& key, double by) {
  if (stage.hasNumber(key)) stage.set(key, stage.number(key) + by);
}

// Overwrites a number that is there and never adds the key, so a stage without a position stays
// without one.
void replace(TweenStageParams& stage, const std::string& key, double value) {
  if (stage.hasNumber(key)) stage.set(key, value);
}

}  // namespace

// Adds up the stages as if played one after another. A stage without a numeric duration adds
// nothing: 1000, none and 500 give 1500, and an empty list gives 0.
double EffectParams::getEffectsDuration(const TweenStageList& list) {
  double total = 0;
  for (const auto& stage : list)
    if (stage->hasNumber("duration")) total += stage->number("duration");
  return total;
}

// For example, a stage from x 10 to 60 shifted by 5 runs from 15 to 65; with startOnly it runs
// from 15 to 60.
TweenStageList& EffectParams::updatePositions(TweenStageList& list, Point p, std::optional<std::size_t> index,
                                              bool startOnly) {
  eachStage(list, index, [&](TweenStageParams& stage) {
    shift(stage, "startX", p.x);
    shift(stage, "startY", p.y);
    if (startOnly) return;
    shift(stage, "endX", p.x);
    shift(stage, "endY", p.y);
  });
  return list;
}

TweenStageList& EffectParams::setPositions(TweenStageList& list, Point p, std::optional<std::size_t> index,
                                           bool startOnly, bool endOnly) {
  eachStage(list, index, [&](TweenStageParams& stage) {
    if (!endOnly) {
      replace(stage, "startX", p.x);
      replace(stage, "startY", p.y);
    }
    if (!startOnly) {
      replace(stage, "endX", p.x);
      replace(stage, "endY", p.y);
    }
  });
  return list;
}

TweenStageList& EffectParams::updatePanPosition(TweenStageList& list, Point p, std::optional<std::size_t> index) {
  eachStage(list, index, [&](TweenStageParams& stage) {
    shift(stage, "pLocationX", p.x);
    shift(stage, "pLocationY", p.y);
  });
  return list;
}

TweenStageList& EffectParams::setPanPosition(TweenStageList& list, Point p, std::optional<std::size_t> index) {
  eachStage(list, index, [&](TweenStageParams& stage) {
    // set() would add the location to any stage, so the ones without a pan effect are passed over
    // first.
    if (!contains(stage, "pan")) return;
    stage.set("pLocationX", p.x);
    stage.set("pLocationY", p.y);
  });
  return list;
}

bool EffectParams::setView(TweenStageList& list, const Rectangle& view) {
  for (auto& stage : list)
    if (contains(*stage, "pan") || contains(*stage, "sprite")) stage->set("startView", view);
  return false;
}

bool EffectParams::movingSpecified(const TweenStageList& list, bool checkScaling) {
  return anyStage(list, std::nullopt, [&](const TweenStageParams& stage) {
    return contains(stage, "move") || (checkScaling && (contains(stage, "scale") || contains(stage, "burst")));
  });
}

// The searched text equals MOVE_RANDOM_POINT with its closing space; the two have to be changed
// together.
bool EffectParams::moveRandomPointSpecified(const TweenStageList& list) {
  return anyStage(list, std::nullopt, [](const TweenStageParams& s) { return contains(s, "moveToRandomPoint "); });
}

bool EffectParams::spriteEffectSpecified(const TweenStageList& list, std::optional<std::size_t> index) {
  return anyStage(list, index, [](const TweenStageParams& s) { return contains(s, "sprite"); });
}

bool EffectParams::panEffectSpecified(const TweenStageList& list, std::optional<std::size_t> index, bool isBasicPan) {
  const std::string token = isBasicPan ? "pan " : "pan";
  return anyStage(list, index, [&](const TweenStageParams& s) { return contains(s, token); });
}

}  // namespace vt
