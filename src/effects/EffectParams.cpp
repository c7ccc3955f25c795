/*
 * Expands one settings record into stages at the end of a stage list. AddEffect packs its
 * arguments into a fresh record and passes it to Get, which does the work. Get fills in the
 * defaults that hold for any name, looks the name up in the table of EffectNames, adds the default
 * strength of the row, and then lets an EffectExpansion build the stages between the `during` and
 * `after` steps. The order matters, because the expansion reads the same record that the earlier
 * steps have completed.
 */
#include "effects/EffectParams.h"

#include <cmath>
#include <sstream>

#include "app/log/Loging.h"
#include "effects/EffectExpansion.h"
#include "effects/EffectNames.h"

namespace vt {
namespace {

bool isEmptyText(const EffectSettings& settings, const std::string& key) {
  const auto text = settings.text(key);
  return !text || text->empty();
}

// Step of Get shared by every name, accepted or not: the strength cap and the written-back defaults.
void writeDefaults(EffectSettings& s) {
  // A strength over the limit falls back to 100 and not to the limit itself: 100000 stays as it
  // is, 100001 becomes 100.
  if (s.hasNumber("strength") && s.number("strength") > 100000) s.set("strength", 100.0);
  // Zero counts as missing, so a duration of 0 turns into 1000; the same holds for spriteFrames
  // below, where 0 turns into 1.
  if (!s.hasNumber("duration") || s.number("duration") == 0) s.set("duration", 1000.0);
  // Missing text becomes an empty string, so that the later steps find a text under both keys.
  for (const char* key : {"during", "after"})
    if (isEmptyText(s, key)) s.set(key, std::string());
  if (!s.flag("reverse")) s.set("reverse", false);
  if (!s.hasNumber("spriteFrames") || s.number("spriteFrames") == 0) s.set("spriteFrames", 1.0);
}

// Runs after the lookup because the default depends on the row. A strength of 0 given by the
// caller is kept, except for names beginning with "spriteAnim", where 0 means unset and becomes
// 1000.
void writeStrength(EffectSettings& s, const EffectNames::Row& row, const std::string& name) {
  if (!row.defaultStrength) return;
  const bool zeroReplaced = name.starts_with("spriteAnim") && s.number("strength") == 0;
  if (!s.hasNumber("strength") || zeroReplaced) s.set("strength", *row.defaultStrength);
}

// Writes the record on one line for the log. Texts stand in quotes, so an empty one shows as ""
// and can be told from null.
std::string describe(const EffectSettings& settings) {
  std::ostringstream out;
  out << "{";
  for (const auto& [key, value] : settings.values()) {
    out << " " << key << ":";
    if (const double* n = std::get_if<double>(&value)) out << *n;
    if (const bool* f = std::get_if<bool>(&value)) out << (*f ? "true" : "false");
    if (const std::string* t = std::get_if<std::string>(&value)) out << "\"" << *t << "\"";
    if (const Rectangle* r = std::get_if<Rectangle>(&value))
      out << "(" << r->x << "," << r->y << "," << r->width << "," << r->height << ")";
    if (std::holds_alternative<std::monostate>(value)) out << "null";
  }
  out << " }";
  return out.str();
}

}  // namespace

TweenStageListPtr EffectParams::Get(const EffectSettingsPtr& settings, TweenStageListPtr currentParams) {
  TweenStageListPtr list = currentParams ? std::move(currentParams) : std::make_shared<TweenStageList>();
  EffectSettings& s = *settings;
  const std::string name = s.textOr("effect");
  // The caller's own record becomes the stage, without defaults or a lookup. List and caller then
  // share it, so a later change to the stage list shows in the caller's settings too.
  if (name.starts_with(SPECIAL_FUNCTION)) {
    list->push_back(settings);
    return list;
  }
  // Comes before the check for an empty name, so the logged record already holds the defaults, and
  // they stay in the settings even when null is returned.
  writeDefaults(s);
  if (name.empty()) {
    Loging::log("Effect name not specified. Empty string or Null used in parameter array : " + describe(s));
    // The result is null even if a list was passed in; that list has gained no stage.
    return nullptr;
  }
  const EffectNames::Row* row = EffectNames::match(name);
  // The lines below dereference `row`, so they rely on Loging::fail not returning.
  if (row == nullptr)
    Loging::fail(" error getting Tween parameters for '" + name + "'  NOTE - Effect names " +
                 " should end with a space character");
  writeStrength(s, *row, name);
  EffectExpansion expansion(s, *list);
  // `during` goes first so that it is in place when the builder runs; `after` follows once the
  // builder has added its stages.
  if (row->modifiers == EffectNames::Modifiers::Shared) expansion.applyDuring();
  row->build(expansion);
  if (row->modifiers != EffectNames::Modifiers::None) expansion.applyAfter();
  return list;
}

// Takes the start point and the size from itemPos, but only the point from endPos, whose width and
// height are ignored. As a strength is passed in every call, the default of the table comes into
// play here just for a "spriteAnim" name with strength 0.
TweenStageListPtr EffectParams::AddEffect(const std::string& effectName, const Rectangle& itemPos,
                                          const Rectangle& endPos, double strengthVal, double durationVal,
                                          std::optional<std::string> easingName, std::optional<std::string> duringName,
                                          std::optional<std::string> afterName, bool reverseVal, double colorVal,
                                          double spriteFramesVal, double spriteStartFrameVal,
                                          TweenStageListPtr currentEParams) {
  // An argument left out is stored as null under its key, not dropped from the record.
  auto text = [](const std::optional<std::string>& value) { return value ? StageValue{*value} : StageValue{}; };
  auto settings = std::make_shared<EffectSettings>(EffectSettings{{"effect", effectName},
                                                                  {"startX", itemPos.x},
                                                                  {"startY", itemPos.y},
                                                                  {"endX", endPos.x},
                                                                  {"endY", endPos.y},
                                                                  {"sizeX", itemPos.width},
                                                                  {"sizeY", itemPos.height},
                                                                  {"strength", strengthVal},
                                                                  {"easing", text(easingName)},
                                                                  {"during", text(duringName)},
                                                                  {"after", text(afterName)},
                                                                  {"reverse", reverseVal},
                                                                  {"color", colorVal},
                                                                  {"duration", durationVal},
                                                                  {"spriteFrames", spriteFramesVal},
                                                                  {"spriteStartFrame", spriteStartFrameVal}});
  return Get(settings, std::move(currentEParams));
}

}  // namespace vt
