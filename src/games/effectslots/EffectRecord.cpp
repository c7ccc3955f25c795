/*
 * Turns one table row into the settings object the effect engine works on, in a short form for
 * callbacks and a full form for the rest.
 */
#include "games/effectslots/EffectSlotSettings.h"

#include "effects/EffectParams.h"

namespace vt {

EffectSettingsPtr EffectRecord::toSettings() const {
  // A prefix test, so text after the constant does not matter. A match returns just three keys;
  // any position, colour or pan set on such a row is dropped.
  if (effect.starts_with(EffectParams::SPECIAL_FUNCTION))
    return std::make_shared<EffectSettings>(EffectSettings{
        {"effect", effect}, {"duration", duration}, {"effectFunction", effectFunction}});
  // Zeros and empty strings are written too, so the engine finds these keys present even where the
  // row left them at their defaults.
  auto settings = std::make_shared<EffectSettings>(EffectSettings{{"effect", effect},
                                                                  {"duration", duration},
                                                                  {"strength", strength},
                                                                  {"easing", easing},
                                                                  {"during", during},
                                                                  {"after", after},
                                                                  {"startX", startX},
                                                                  {"startY", startY},
                                                                  {"endX", endX},
                                                                  {"endY", endY},
                                                                  {"sizeX", sizeX},
                                                                  {"sizeY", sizeY},
                                                                  {"color", color},
                                                                  {"reverse", reverse},
                                                                  {"spriteFrames", 0.0},
                                                                  {"spriteStartFrame", 0.0},
                                                                  {"pLocationX", pLocationX},
                                                                  {"pLocationY", pLocationY}});
  // One positive side is enough to pass the view on: {0, 0, 240, 180} is set, while a view with
  // only x or y filled in is left out.
  if (startView.width > 0 || startView.height > 0) settings->set("startView", startView);
  return settings;
}

}  // namespace vt
