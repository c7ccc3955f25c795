// The sprite, pan, motion and rotation names.
#include <string>

#include "effects/EffectExpansion.h"
#include "effects/EffectNames.h"

namespace vt {
namespace {

using X = EffectExpansion;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The apex of a hop: half-way across, the strength's percent of the height above the end height.
Point apex(X& e) {
  // With height 200 and strength 50, a hop from (0, 300) to (80, 260) peaks at (40, 160): the
  // height counts from the end, not the start.
  const double k = e.height() * e.strength() / 100;
  return {e.startX() + (e.endX() - e.startX()) / 2, e.endY() - k};
}

void spriteStage(X& e, const std::string& token, double passTime) {
  TweenStageParams& s = e.fullStage(token + e.added());
  s.set("spriteDuration", passTime);
  s.set("startView", Rectangle{0, 0, e.width(), e.height()});
  const StageValue* frames = e.settings().find("spriteFrames");
  s.set("spriteFrames", frames ? *frames : StageValue{});
}

// A pan stage: the item stands at the start position while its window of the given size travels.
TweenStageParams& panStage(X& e, std::initializer_list<const char*> without, double viewW, double viewH) {
  TweenStageParams& s = e.fullStage("panMove " + e.added(), without);
  s.set("startView", Rectangle{0, 0, viewW, viewH});
  s.set("pLocationX", e.startX());
  s.set("pLocationY", e.startY());
  return s;
}

// The first stage of the slow shakes: it carries the filter values, and no easing or direction.
TweenStageParams& slowShakeStart(X& e, const std::string& token) {
  return e.stage(token + e.added(), {"startX", "startY", "endX", "endY", "glowSize", "blurSize", "dimLevel", "color",
                                     "blinkRate", "spriteStartFrame"});
}

}  // namespace

void EffectNames::spriteAnim(X& e) { spriteStage(e, e.name(), e.strength()); }

void EffectNames::spriteCell(X& e) { spriteStage(e, "spriteAnim ", 9999999999.0); }

void EffectNames::pan(X& e) {
  // The new name goes into the settings, not a local, so the stage token below and a later after
  // modifier both see it.
  if (e.name() == "scrollImage ") e.settings().set("effect", std::string("pan move "));
  TweenStageParams& s = e.fullStage(e.name() + e.added());
  for (const char* key : {"startView", "pLocationX", "pLocationY"}) {
    const StageValue* value = e.settings().find(key);
    s.set(key, value ? *value : StageValue{});
  }
}

// Strength is the window's extent along the travel, and the other side is the full item. For
// panDown_S with strength 50 and width 200 the window is 200 by 50 and the position goes from (0,
// 0) to (0, -50); panUp_S runs the same path backwards.
void EffectNames::panDirection(X& e) {
  // A during text that begins with move is dropped entirely, since the stage has its own motion
  // token and would otherwise get a second one.
  e.dropAddedIf(" move");
  const std::string name = e.name();
  const double s = e.strength(), w = e.width(), h = e.height();
  const bool vertical = name == "panUp_S " || name == "panDown_S ";
  TweenStageParams& stage = panStage(e, {}, vertical ? w : s, vertical ? s : h);
  if (name == "panUp_S ") X::positions(stage, 0, -s, 0, 0);
  if (name == "panDown_S ") X::positions(stage, 0, 0, 0, -s);
  if (name == "panLeft_S ") X::positions(stage, -s, 0, 0, 0);
  if (name == "panRight_S ") X::positions(stage, 0, 0, -s, 0);
}

// Slides in, waits, flips, waits and slides out. For a duration of 2000 the stages last 250, 500,
// 510, 500 and 250 ms. The waits are half the duration less 500, so durations from 1000 up keep
// them from going negative.
void EffectNames::popUpS(X& e) {
  e.dropAddedIf(" move");
  const double s = e.strength(), d = e.duration(), w = e.width(), h = e.height();
  X::positions(panStage(e, {"adjustment"}, w, s), 0, -s, 0, 0).set("duration", 250.0);
  e.stage("delay ", {"startX", "startY"}).set("duration", d / 2 - 500);
  TweenStageParams& flip =
      e.stage("flipY " + e.added(), {"originX", "originY", "reverse", "spriteStartFrame", "scaleChange"});
  X::origin(flip, w / 2, h / 2);
  flip.set("scaleChange", 0.0);
  flip.set("duration", 510.0);
  e.stage("delay ", {"startX", "startY"}).set("duration", d / 2 - 500);
  TweenStageParams& down = panStage(e, {"adjustment"}, w, s);
  X::positions(down, 0, 0, 0, -s);
  down.set("duration", 250.0);
  down.set("tFunction", std::string("linear"));
}

void EffectNames::moveOrShake(X& e) {
  // A shake with no added move is made a move that ends where it starts, so the item does not
  // travel. This replaces any other added text and overwrites the end position in the settings.
  if (e.name().starts_with("shake") && !e.added().starts_with(" move")) {
    e.added() = " move ";
    for (const auto& [from, to] : {std::pair{"startX", "endX"}, std::pair{"startY", "endY"}}) {
      const StageValue* value = e.settings().find(from);
      e.settings().set(to, value ? *value : StageValue{});
    }
  }
  e.fullStage(e.name() + e.added()).set("adjustment", e.strength());
}

// Climbs for three quarters of the duration and lands in the last quarter, so 1000 ms split into
// 750 and 250. The first stage leaves out hideAtEnd, otherwise a hiding effect would lose the item
// at the apex.
void EffectNames::hop(X& e) {
  e.dropAddedIf(" move");
  const Point p = apex(e);
  const double d = e.duration();
  TweenStageParams& up = e.fullStage("moveYBeforeLinearX " + e.added(), {"adjustment", "tFunction", "hideAtEnd"});
  X::positions(up, e.startX(), e.startY(), p.x, p.y);
  up.set("duration", 3 * d / 4);
  TweenStageParams& down =
      e.stage("moveLinearXBeforeY ", {"startX", "startY", "endX", "endY", "hideAtEnd", "reverse", "duration"});
  X::positions(down, p.x, p.y, e.endX(), e.endY());
  down.set("duration", d / 4);
}

// The reverse split of hop: a quarter up with a fixed easing, three quarters down with the easing
// from the settings.
void EffectNames::bounce(X& e) {
  e.dropAddedIf(" move");
  const Point p = apex(e);
  const double d = e.duration();
  TweenStageParams& up = e.fullStage("move " + e.added(), {"hideAtEnd"});
  X::positions(up, e.startX(), e.startY(), p.x, p.y);
  up.set("duration", d / 4);
  up.set("tFunction", std::string("easeOutBack"));
  TweenStageParams& down = e.stage(
      "move ", {"startX", "startY", "endX", "endY", "tFunction", "adjustment", "hideAtEnd", "reverse", "duration"});
  X::positions(down, p.x, p.y, e.endX(), e.endY());
  down.set("duration", 3 * d / 4);
}

void EffectNames::shootUp(X& e) {
  e.dropAddedIf(" move");
  const Point p = apex(e);
  const double d = e.duration(), cx = e.width() / 2, cy = e.height() / 2;
  TweenStageParams& up =
      e.fullStage("moveYBeforeLinearX , scale" + e.added(), {"adjustment", "tFunction", "hideAtEnd"});
  X::positions(up, e.startX(), e.startY(), p.x, p.y);
  TweenStageParams& across = e.stage("moveLinearXBeforeY , scale ", {"startX", "startY", "endX", "endY", "scaleChange",
                                                                     "originX", "originY", "reverse", "duration"});
  X::positions(across, p.x, p.y, e.endX(), e.endY());
  TweenStageParams& burst = e.stage("burst , reset ", {"scaleChange", "originX", "originY", "reverse", "duration"});
  // Tenths of the duration, in stage order: 1000 ms become 200, 500 and 300. The scale changes go
  // with the same stages.
  const double shares[] = {2, 5, 3}, scales[] = {-0.25, -0.25, 0.25};
  TweenStageParams* stages[] = {&up, &across, &burst};
  for (int i = 0; i < 3; ++i) {
    stages[i]->set("duration", shares[i] * d / 10);
    stages[i]->set("scaleChange", scales[i]);
    X::origin(*stages[i], cx, cy);
  }
  // The item is hidden at the end whatever the modifiers say, by an extra stage of 1 ms beyond the
  // duration.
  TweenStageParams& hide = e.stage("reset ", {"duration"});
  hide.set("hideAtEnd", true);
  hide.set("duration", 1.0);
}

void EffectNames::drop(X& e) {
  e.dropAddedIf(" move");
  TweenStageParams& s = e.fullStage("moveBounce " + e.added(), {"tFunction"});
  X::positions(s, e.startX(), e.startY(), e.startX(), e.endY());
}

// Swings along one axis in three equal stages. With width 200, strength 10 and start and end both
// at 0, x goes from 0 to 20, to -20 and back to 0. The stages join without a jump while start and
// end are equal.
void EffectNames::shakeSlow(X& e) {
  e.dropAddedIf(" move");
  const bool alongX = e.name() == "shakeSlowX_SF ";
  const double ox = alongX ? e.width() * e.strength() / 100 : 0;
  const double oy = alongX ? 0 : e.height() * e.strength() / 100;
  const double sx = e.startX(), sy = e.startY(), ex = e.endX(), ey = e.endY(), third = e.duration() / 3;
  TweenStageParams& out = slowShakeStart(e, "moveRandomPath6 ");
  X::positions(out, sx, sy, ex + ox, ey + oy);
  TweenStageParams& across = e.stage("moveRandomPath6 ", {});
  X::positions(across, sx + ox, sy + oy, ex - ox, ey - oy);
  TweenStageParams& back = e.stage("moveRandomPath6 ", {"hideAtEnd"});
  X::positions(back, sx - ox, sy - oy, ex, ey);
  for (TweenStageParams* s : {&out, &across, &back}) s->set("duration", third);
}

// Moves on both axes in four stages. Offsets of 20 and 10 around (0, 0) give (20, 10), (10, -5),
// (-10, 5) and (0, 0); each start repeats the offsets of the end before it, so a changed corner
// has to be changed in two calls.
void EffectNames::shakeSlowXY(X& e) {
  e.dropAddedIf(" move");
  const double ox = e.width() * e.strength() / 100, oy = e.height() * e.strength() / 100;
  const double sx = e.startX(), sy = e.startY(), ex = e.endX(), ey = e.endY(), quarter = e.duration() / 4;
  TweenStageParams& first = slowShakeStart(e, "moveRandomPath0 ");
  X::positions(first, sx, sy, ex + ox, ey + oy);
  TweenStageParams& second = e.stage("moveRandomPath1 ", {});
  X::positions(second, sx + ox, sy + oy, ex + ox / 2, ey - oy / 2);
  TweenStageParams& third = e.stage("moveRandomPath3 ", {});
  X::positions(third, sx + ox / 2, sy - oy / 2, ex - ox / 2, ey + oy / 2);
  TweenStageParams& last = e.stage("moveRandomPath2 ", {"hideAtEnd"});
  X::positions(last, sx - ox / 2, sy + oy / 2, ex, ey);
  for (TweenStageParams* s : {&first, &second, &third, &last}) s->set("duration", quarter);
}

void EffectNames::rotate(X& e) {
  const std::string name = e.name();
  // Offset in the name pulls an edge pivot a quarter inwards: for a height of 100, Bottom pivots
  // at y 100, or 75 with Offset.
  const double w = e.width(), h = e.height(), f = has(name, "Offset") ? 0.25 : 0;
  Point pivot{w / 2, h / 2};
  // Later tests win, so a name with both Bottom and Right pivots on the right edge. With none of
  // the four the pivot is the centre and Offset has no effect.
  if (has(name, "Bottom")) pivot = {w / 2, h * (1 - f)};
  if (has(name, "Top")) pivot = {w / 2, h * f};
  if (has(name, "Left")) pivot = {w * f, h / 2};
  if (has(name, "Right")) pivot = {w * (1 - f), h / 2};
  TweenStageParams& s = e.fullStage("rotate " + e.added());
  s.set("changeAngle", has(name, "Reverse") ? -e.strength() : e.strength());
  X::origin(s, pivot.x, pivot.y);
}

void EffectNames::shakeRotate(X& e) {
  TweenStageParams& s = e.fullStage("rotateShake " + e.added(), {"adjustment", "tFunction", "reverse"});
  s.set("changeAngle", e.strength());
  X::origin(s, e.width() / 2, e.height() / 2);
}

// Pivots on the middle of the top edge, where spinMove uses the centre.
void EffectNames::spinMoveRandom(X& e) {
  e.dropAddedIf(" move");
  TweenStageParams& s = e.fullStage("moveRandomPath ,rotate " + e.added(), {"tFunction"});
  s.set("changeAngle", e.strength());
  X::origin(s, e.width() / 2, 0);
}

void EffectNames::spinMove(X& e) {
  TweenStageParams& s = e.fullStage("move ,rotate " + e.added());
  s.set("changeAngle", e.strength());
  X::origin(s, e.width() / 2, e.height() / 2);
}

}  // namespace vt
