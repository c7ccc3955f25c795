/*
 * Turns the rows of an effect table into one list of stages that a player can run. Each record
 * first becomes a settings object with named values, then the settings are expanded in order into
 * the growing list. Both forms of chain end in the same loop.
 */
#include "games/picklayers/PickEffectRecord.h"

#include "effects/EffectParams.h"

namespace vt {

EffectSettingsPtr PickEffectRecord::settings() const {
  // Settings are made anew on every call, so changing the returned object leaves the record
  // untouched. A missing startView is still written, as an empty value.
  auto s = std::make_shared<EffectSettings>(EffectSettings{{"effect", effect},
                                                           {"duration", duration},
                                                           {"strength", strength},
                                                           {"easing", easing},
                                                           {"during", during},
                                                           {"after", after},
                                                           {"startX", start.x},
                                                           {"startY", start.y},
                                                           {"endX", end.x},
                                                           {"endY", end.y},
                                                           {"sizeX", size.x},
                                                           {"sizeY", size.y},
                                                           {"color", color},
                                                           {"reverse", false},
                                                           {"spriteFrames", 0.0},
                                                           {"spriteStartFrame", 0.0},
                                                           {"startView", startView ? StageValue{*startView} : StageValue{}}});
  // An absent pLocation is written as 0, 0, so the settings cannot tell it from a real point at
  // the origin.
  const Point p = pLocation.value_or(Point{});
  s->set("pLocationX", p.x);
  s->set("pLocationY", p.y);
  return s;
}

TweenStageListPtr PickEffectRecord::chain(const std::vector<PickEffectRecord>& records) {
  std::vector<EffectSettingsPtr> settings;
  for (const PickEffectRecord& record : records) settings.push_back(record.settings());
  return chain(settings);
}

TweenStageListPtr PickEffectRecord::chain(const std::vector<EffectSettingsPtr>& records) {
  TweenStageListPtr list;
  // The list so far goes into each call and the result replaces it; the first record gets null. No
  // records leave it null, so callers must check before dereferencing.
  for (const EffectSettingsPtr& record : records) list = EffectParams::Get(record, list);
  return list;
}

}  // namespace vt
