// The effects of the pick screens' props: the gun's turn, the target's spin, the bullet's flight, the
// hammer's swing and the stars. Every duration 0 lasts the effect engine's default 1000 ms.
#include <memory>

#include "games/picklayers/PickProps.h"

namespace vt {

namespace {

using Values = std::initializer_list<std::pair<const std::string, StageValue>>;

// One stage with the keys every prop stage shares, then its own.
EffectSettingsPtr stage(Point from, Point to, Point size, Values values) {
  // The shared keys get neutral values first, so a stage lists just what differs; a duration left
  // out stays 0.
  auto s = std::make_shared<EffectSettings>(EffectSettings{{"startX", from.x},
                                                           {"startY", from.y},
                                                           {"endX", to.x},
                                                           {"endY", to.y},
                                                           {"sizeX", size.x},
                                                           {"sizeY", size.y},
                                                           {"easing", ""},
                                                           {"during", ""},
                                                           {"after", ""},
                                                           {"strength", 0.0},
                                                           {"duration", 0.0}});
  // Own values are set after the shared ones and so replace them: the bullet's turn changes
  // duration 0 to 1.
  for (const auto& [key, value] : values) s->set(key, value);
  return s;
}

Point centre(const Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

// The two turns cancel out: for an angle of 30 the first stage carries 30 and the last -30, with a
// 1000 ms pause between them, so the strengths must stay opposite.
std::vector<EffectSettingsPtr> PickProps::gunChain(double angle, Point gunSize) {
  return {
      stage({}, {}, gunSize,
            {{"effect", "rotateBottomOffset "}, {"strength", angle}, {"during", "glow "}, {"color", double(0xFF0000)}}),
      stage({}, {}, gunSize, {{"effect", "delay "}}),
      stage({}, {}, gunSize,
            {{"effect", "rotateBottomOffset "},
             {"strength", -angle},
             {"color", double(0x00FF00)},
             {"after", "reset "},
             {"easing", "easeInCirc"}})};
}

// The path runs from the item's top left corner to its centre: an item at (100, 50) of 80 by 60
// gives (100, 50) to (140, 80). 720 degrees are two full turns.
std::vector<EffectSettingsPtr> PickProps::targetChain(const Rectangle& item, Point targetSize) {
  return {stage({item.x, item.y}, centre(item), targetSize,
                {{"effect", "spinMoveRandom_SF "},
                 {"during", "glow "},
                 {"after", "SP hideAtEnd "},
                 {"strength", 720.0},
                 {"color", double(0x00FF00)}})};
}

// The first wait lasts as long as the gun's first turn, 1000 ms, so a bullet started together with
// the gun stays unseen until the gun has turned. It takes its angle within 1 ms and then flies
// during the gun's pause.
std::vector<EffectSettingsPtr> PickProps::bulletChain(double angle, Point from, Point to,
                                                                   Point bulletSize) {
  return {stage(from, from, bulletSize, {{"effect", "delay "}, {"during", "invisible "}}),
          stage(from, from, bulletSize, {{"effect", "rotate "}, {"strength", angle}, {"duration", 1.0}}),
          stage(from, to, bulletSize,
                {{"effect", "shootUp_SF "},
                 {"during", "glow "},
                 {"after", "SP hideAtEnd "},
                 {"strength", 50.0},
                 {"color", double(0x00FF00)}})};
}

// Start and end are one point in every stage, so the hammer swings where it stands. The waits hold
// it for 1000 + 200 ms first, and the hiding sits on the last stage so that no swing is cut off.
std::vector<EffectSettingsPtr> PickProps::hammerChain(Point at, Point hammerSize) {
  return {stage(at, at, hammerSize, {{"effect", "delay "}}),
          stage(at, at, hammerSize, {{"effect", "delay "}, {"duration", 200.0}}),
          stage(at, at, hammerSize, {{"effect", "rotateBottom "}, {"duration", -100.0}}),
          stage(at, at, hammerSize, {{"effect", "rotateBottom "}, {"duration", -100.0}}),
          stage(at, at, hammerSize, {{"effect", "rotateBottom "}, {"after", "SP hideAtEnd "}})};
}

// The stars end at the middle of the item's right edge: (100, 50) of 80 by 60 gives (180, 80).
std::vector<EffectSettingsPtr> PickProps::starsChain(const Rectangle& item, Point starsSize) {
  return {stage({item.x, item.y}, {item.x + item.width, item.y + item.height / 2}, starsSize,
                {{"effect", "spinMoveRandom_SF "},
                 {"duration", 1000.0},
                 {"strength", 360.0},
                 {"during", "glow "},
                 {"after", "SP hideAtEnd "},
                 {"color", double(0x00FF00)}})};
}

}  // namespace vt
