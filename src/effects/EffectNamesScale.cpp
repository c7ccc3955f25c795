// The scaling, brightness, filter, visibility, wait and reset names.
#include <array>
#include <string>

#include "effects/EffectExpansion.h"
#include "effects/EffectNames.h"

namespace vt {
namespace {

using X = EffectExpansion;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The clip commands that the "popUp " and "delay" names lift out of `during`, in the order tested.
const std::array<std::string, 5> CLIP_COMMANDS = {"loopSWFfrom ", "loopSWFfastfrom ", "playSWFfastfrom ",
                                                  "playSWFfrom ", "autoPlaySWF "};

// The order of the table decides, not the position in the text, when several commands occur.
std::string firstClipCommand(const std::string& text) {
  for (const std::string& command : CLIP_COMMANDS)
    if (has(text, command)) return command;
  return "";
}

TweenStageParams& centred(X& e, TweenStageParams& s) { return X::origin(s, e.width() / 2, e.height() / 2); }

}  // namespace

void EffectNames::scale(X& e) {
  const std::string name = e.name();
  const double s = e.strength() / 100, w = e.width(), h = e.height();
  const bool reset = has(name, "Reset");
  // A Reset name starts scaled and returns to 1: strength 40 gives start 0.4 and change 0.6.
  // Otherwise the start is 1 and the change 0.4.
  const double start = reset ? s : 1, change = reset ? 1 - s : s;
  char axis = has(name, "X") ? 'X' : 0;
  if (has(name, "Y")) axis = 'Y';
  double ox = 0, oy = 0, sx = 0, sy = 0;
  if (has(name, "FromCenter ")) {
    ox = w / 2, oy = h / 2;
    // Places the shrunken item so that its centre matches that of the full-size one: at width 200
    // and start 0.4 it is 80 wide and begins at 60.
    if (reset && axis != 'Y') sx = w / 2 - start * w / 2;
    if (reset && axis != 'X') sy = h / 2 - start * h / 2;
  }
  if (has(name, "FromBottom ")) {
    // The comma keeps both assignments under the one if; as two statements the second would run
    // for every axis.
    if (axis == 'X') ox = w / 2, sx = reset ? w / 2 : sx;
    oy = h, sy = reset ? h : sy;
  }
  if (has(name, "FromTop ") && axis == 'X') ox = w / 2, sx = reset ? w / 2 : sx;
  if (has(name, "FromRight ")) {
    if (axis == 'Y') oy = h / 2, sy = reset ? h / 2 : sy;
    ox = w, sx = reset ? w : sx;
  }
  if (has(name, "FromLeft ") && axis == 'Y') oy = h / 2, sy = reset ? h / 2 : sy;
  // The added text has to be complete before the token is put together below.
  if (has(name, "move") && !has(e.added(), "move")) e.added() += " move ";
  if (has(name, "rotate")) e.added() += " rotate ";
  const std::string token = axis ? std::string("scale") + axis + " " : "scale ";
  TweenStageParams& stage = e.fullStage(token + e.added());
  X::positions(stage, e.startX() + sx, e.startY() + sy, e.endX(), e.endY());
  stage.set("scaleStart", start);
  stage.set("scaleChange", change);
  stage.set("changeAngle", 360.0);
  X::origin(stage, ox, oy);
}

// The change is negative and the origin is the bottom right corner; strength 30 gives -0.3.
void EffectNames::squash(X& e) {
  TweenStageParams& s = e.fullStage("scale " + e.added());
  s.set("scaleChange", -e.strength() / 100);
  X::origin(s, e.width(), e.height());
}

// Unfolds for 100 ms, travels, and folds for 100 ms, with the travel taking the duration less 200:
// 800 of 1000. A duration of at least 200 keeps that from going negative.
void EffectNames::popUp(X& e) {
  const double s = e.strength(), d = e.duration(), h = e.height();
  const std::string command = firstClipCommand(e.during());
  std::string moving = e.added();
  // The clip command goes to the unfolding stage, so the travelling stage loses it along with the
  // text after it.
  if (!command.empty() && has(moving, command)) moving = moving.substr(0, moving.find(command));
  TweenStageParams& unfold = e.stage("scaleY " + (command.empty() ? "" : " " + command),
                                     {"startX", "startY", "scaleStart", "scaleChange", "originX", "originY", "reverse",
                                      "spriteStartFrame", "tFunction", "duration"});
  unfold.set("startY", e.startY() + h / 2);
  unfold.set("duration", 100.0);
  unfold.set("scaleStart", 0.0);
  unfold.set("scaleChange", s / 100);
  X::origin(unfold, 0, h);
  TweenStageParams& travel =
      e.stage("moveLinear " + moving, {"startX", "startY", "endX", "endY", "glowSize", "blurSize", "dimLevel",
                                       "reverse", "color", "blinkRate", "duration"});
  travel.set("duration", d - 200);
  TweenStageParams& fold =
      e.stage("scaleY ", {"scaleChange", "originX", "originY", "tFunction", "hideAtEnd", "reverse", "duration"});
  fold.set("startX", e.endX());
  fold.set("startY", e.endY());
  fold.set("duration", 100.0);
  fold.set("scaleChange", -s / 100);
  X::origin(fold, 0, h);
  fold.set("tFunction", std::string("easeOutCirc"));
  // The fold hides the item whatever the modifiers ask.
  fold.set("hideAtEnd", true);
}

void EffectNames::burst(X& e) { centred(e, e.fullStage(e.name() + e.added())).set("scaleChange", e.strength() / 100); }

// Unlike burst, it sets a starting scale of 0.
void EffectNames::pointBurst(X& e) {
  TweenStageParams& s = centred(e, e.fullStage("burst " + e.added()));
  s.set("scaleStart", 0.0);
  s.set("scaleChange", e.strength() / 100);
}

// Three bulges of falling size: for strength 40 and 1000 ms the changes are 0.4, 0.2 and 0.1 over
// 500, 250 and 250 ms. hideAtEnd is in the last stage only, so the item stays until then.
void EffectNames::bulge(X& e) {
  const std::string token = e.name() == "bulgeX " ? "scaleBulgeX " : "scaleBulgeY ";
  const double c = e.strength() / 100, d = e.duration();
  TweenStageParams& first = centred(e, e.fullStage(token + e.added(), {"adjustment", "tFunction", "hideAtEnd"}));
  first.set("scaleChange", c);
  first.set("duration", d / 2);
  const std::initializer_list<const char*> keys = {"startX", "startY", "endX", "endY", "originX", "originY", "reverse"};
  TweenStageParams& second = centred(e, e.stage(token, keys));
  second.set("scaleChange", c / 2);
  second.set("duration", d / 4);
  TweenStageParams& third =
      centred(e, e.stage(token, {"startX", "startY", "endX", "endY", "originX", "originY", "reverse", "hideAtEnd"}));
  third.set("scaleChange", c / 4);
  third.set("duration", d / 4);
}

void EffectNames::flip(X& e) {
  TweenStageParams& s =
      centred(e, e.fullStage((e.name() == "flipX_F " ? "flipX " : "flipY ") + e.added(), {"tFunction"}));
  // The strength is used as it is here, not as a percentage.
  s.set("scaleChange", e.strength());
}

// Scales one way, waits and scales back, each for a third of the duration. The position shift goes
// with the stage that gets -c; for strength 40 and width 200 it is (1 - 0.4) x 200 / 2 = 60.
void EffectNames::zoom(X& e) {
  const bool growFirst = e.name() == "zoomUpShrinkDown ";
  const double c = e.strength() / 100, d = e.duration();
  const double qx = (1 - c) * e.width() / 2, qy = (1 - c) * e.height() / 2;
  StageValue first{}, second{};
  const StageValue* easing = e.settings().find("easing");
  // A setting that is present but holds nothing counts as missing. The fallback is also written
  // back to the settings, where later stages read their tFunction.
  if (easing == nullptr || std::holds_alternative<std::monostate>(*easing)) {
    first = std::string("easeOutBack");
    second = std::string("easeOutCubic");
    e.settings().set("easing", std::string("easeOutCubic"));
  } else {
    first = second = *easing;
  }
  const double sx = e.startX(), sy = e.startY();
  TweenStageParams& out = centred(e, e.fullStage("scale " + e.added(), {"hideAtEnd"}));
  out.set("scaleChange", growFirst ? c : -c);
  out.set("tFunction", first);
  out.set("duration", d / 3);
  if (!growFirst) out.set("startX", sx + qx), out.set("startY", sy + qy);
  e.stage("delay ", {"startX", "startY"}).set("duration", d / 3);
  TweenStageParams& back = centred(e, e.stage("scale ", {"startX", "startY", "endX", "endY", "originX", "originY",
                                                         "tFunction", "hideAtEnd", "reverse"}));
  back.set("scaleChange", growFirst ? -c : c);
  back.set("tFunction", second);
  back.set("duration", d / 3);
  if (growFirst) back.set("startX", sx + qx), back.set("startY", sy + qy);
}

void EffectNames::dim(X& e) { e.fullStage("dim " + e.added()).set("dimLevel", e.strength() / 100); }

void EffectNames::dimModulate(X& e) {
  TweenStageParams& s = e.fullStage("dimModulate " + e.added(), {"tFunction"});
  s.set("dimLevel", e.strength() / 100);
  s.set("blinkRate", 500.0);
}

void EffectNames::fade(X& e) {
  e.dropAddedIf(" dim");
  e.fullStage(e.name() + e.added()).set("dimLevel", e.strength() / 100);
}

// Adding 1 keeps strength 0 from dividing by zero; it gives 10000, strength 19 gives 500 and
// strength 99 gives 100.
void EffectNames::flash(X& e) { e.fullStage("flash " + e.added()).set("blinkRate", 100 * (100 / (e.strength() + 1))); }

void EffectNames::blur(X& e) {
  e.dropAddedIf(" blur");
  e.dropAddedIf(" sharp");
  e.fullStage(e.name() + e.added()).set("blurSize", e.strength() / 10);
}

void EffectNames::glow(X& e) {
  e.dropAddedIf(" glow");
  TweenStageParams& s = e.fullStage(e.name() + e.added(), {"tFunction"});
  s.set("glowSize", e.strength() / 5);
  if (has(e.name(), "Flash")) s.set("blinkRate", 500.0);
}

void EffectNames::delay(X& e) {
  const std::string during = e.during();
  // The flag has to be set before the stage is built, since its hideAtEnd value is read at that
  // moment.
  if (during == "SP hideAtEnd " || e.after() == "SP hideAtEnd ") e.setHide(true);
  // Only a visibility word and a clip command are kept from the during text; invisible wins over
  // forceVisible.
  std::string added = has(during, "invisible ") ? "invisible " : has(during, "forceVisible ") ? "forceVisible " : "";
  const std::string command = firstClipCommand(during);
  if (!command.empty()) added += " " + command;
  e.stage("delay " + added,
          {"startX", "startY", "endX", "endY", "reverse", "tFunction", "spriteStartFrame", "duration", "hideAtEnd"});
}

void EffectNames::invisible(X& e) { e.fullStage("invisible " + e.added(), {"adjustment"}); }

void EffectNames::forceVisible(X& e) { e.fullStage("forceVisible " + e.added(), {"adjustment"}); }

// No settings are copied; the record holds just the token and the 1 ms duration.
void EffectNames::reset(X& e) { e.stage("reset ", {}).set("duration", 1.0); }

}  // namespace vt
