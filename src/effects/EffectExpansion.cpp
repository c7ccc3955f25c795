/*
 * Turns one effect's settings into stage records appended to an output list. Modifier texts pass
 * through computeDefaults, which sets the glow, blur, dim and blink values; standard reads those
 * when a record is filled. applyDuring has to run before the stages that should show its values
 * and added text, and applyAfter last, because it recomputes the same values for its closing
 * stage. Records hold their own values, so that leaves earlier stages alone.
 */
#include "effects/EffectExpansion.h"

#include <cmath>
#include <memory>

#include "effects/EffectParams.h"

namespace vt {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The keys most stages carry.
constexpr const char* FULL_KEYS[] = {"effect",   "startX",    "startY",     "endX",     "endY",     "glowSize",
                                     "blurSize", "dimLevel",  "blinkRate",  "adjustment", "color", "tFunction",
                                     "hideAtEnd", "duration", "reverse",    "spriteStartFrame"};

}  // namespace

// Clears the whole added text, not just the prefix. Prefixes start with a blank because
// applyDuring puts one in front of the text.
void EffectExpansion::dropAddedIf(const std::string& prefix) {
  if (_addedEffect.starts_with(prefix)) _addedEffect.clear();
}

std::string EffectExpansion::computeDefaults(const std::string& extra) {
  const double w = width();
  // A width that is not a number gets fixed sizes; a width of 200 gives glow 14 and blur 25.
  _glowValue = std::isnan(w) ? 10 : 10 + w / 50;
  _blurValue = std::isnan(w) ? 20 : 5 + w / 10;
  _dimLevel = 0.5;
  if (has(extra, "fadeUp")) _dimLevel = 1;
  if (has(extra, "fadeDown")) _dimLevel = 0;
  const std::string effect = name();
  auto either = [&](const std::string& token) { return extra == token || effect == token; };
  // The tokens are compared whole, so a modifier text with anything besides the token leaves the
  // rate at 0 unless the effect's name matches.
  _blinkRate = either(EffectParams::GLOWMODULATE) || either(EffectParams::DIM_MODULATE) ? 500
               : either(EffectParams::FLASH)                                            ? 250
                                                                                        : 0;
  _shakeValue = 15;
  std::string offList;
  if (has(extra, "Off ")) {
    if (has(extra, "glow")) offList += "glow ";
    if (has(extra, "blur")) offList += "blur ";
    if (has(extra, "dim")) offList += "dim ";
  }
  return offList;
}

void EffectExpansion::applyDuring() {
  const std::string text = during();
  const std::string offList = computeDefaults(text);
  if (has(text, "Off")) {
    _addedEffect = offList;
    if (has(text, "glow")) _glowValue = 0;
    if (has(text, "blur")) _blurValue = 0;
    if (has(text, "dim")) _dimLevel = 1;
    return;
  }
  if (text == EffectParams::HIDE_AT_END || after() == EffectParams::HIDE_AT_END) _hide = true;
  _addedEffect = " " + text;
}

void EffectExpansion::applyAfter() {
  const std::string text = after();
  const std::string offList = computeDefaults(text);
  if (has(text, "Off ")) {
    TweenStageParams& last = stage(offList, {"color"});
    last.set("glowSize", 0.0);
    last.set("blurSize", 0.0);
    last.set("dimLevel", 1.0);
    last.set("duration", 1.0);
    return;
  }
  // An after text equal to the during text adds no stage, nor does one holding an SP token or
  // fewer than two characters.
  if (text != during() && !has(text, "SP ") && text.size() > 1) {
    TweenStageParams& last = stage(text, {"glowSize", "blurSize", "dimLevel", "blinkRate", "color"});
    last.set("duration", 1.0);
  }
}

StageValue EffectExpansion::copied(const std::string& key) const {
  const StageValue* value = _settings.find(key);
  // A missing setting still yields a value, so the key is present in the record but empty.
  return value ? *value : StageValue{};
}

StageValue EffectExpansion::standard(const std::string& key) const {
  if (key == "glowSize") return _glowValue;
  if (key == "blurSize") return _blurValue;
  if (key == "dimLevel") return _dimLevel;
  if (key == "blinkRate") return _blinkRate;
  if (key == "adjustment") return _shakeValue;
  if (key == "hideAtEnd") return _hide;
  if (key == "tFunction") return copied("easing");
  return copied(key);
}

TweenStageParams& EffectExpansion::stage(const std::string& effect, std::initializer_list<const char*> keys) {
  // Each record has its own heap allocation, so references handed out earlier stay valid as the
  // list grows; builders hold several at once.
  auto record = std::make_shared<TweenStageParams>();
  record->set("effect", effect);
  // The effect key is skipped here, or the settings' name would replace the token text just set.
  for (const char* key : keys)
    if (std::string(key) != "effect") record->set(key, standard(key));
  _out.push_back(record);
  return *record;
}

TweenStageParams& EffectExpansion::fullStage(const std::string& effect, std::initializer_list<const char*> without) {
  TweenStageParams& record = stage(effect, {});
  for (const char* key : FULL_KEYS) {
    bool skip = std::string(key) == "effect";
    for (const char* left : without) skip = skip || std::string(left) == key;
    if (!skip) record.set(key, standard(key));
  }
  return record;
}

TweenStageParams& EffectExpansion::positions(TweenStageParams& stage, double sx, double sy, double ex, double ey) {
  stage.set("startX", sx);
  stage.set("startY", sy);
  stage.set("endX", ex);
  stage.set("endY", ey);
  return stage;
}

TweenStageParams& EffectExpansion::origin(TweenStageParams& stage, double ox, double oy) {
  stage.set("originX", ox);
  stage.set("originY", oy);
  return stage;
}

}  // namespace vt
