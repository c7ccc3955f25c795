#pragma once
#include <optional>
#include <string>
#include <vector>

#include "effects/TweenStageParams.h"

namespace vt {

// One effect record of a pick screen's tables, with the fields those tables fill; everything else
// is zero, false or empty. A chain is made from its records in order, each appended to the stages
// of the ones before.
struct PickEffectRecord {
  std::string effect{};
  double duration = 0;
  double strength = 0;
  std::string easing{};
  std::string during{};
  std::string after{};
  Point start{};
  Point end{};
  Point size{};
  double color = 0xFF00FF;
  std::optional<Point> pLocation{};
  std::optional<Rectangle> startView{};

  EffectSettingsPtr settings() const;
  // The stages of the records, or none for no records.
  static TweenStageListPtr chain(const std::vector<PickEffectRecord>& records);
  // The same for records already in settings form (the expansion writes its defaults into them).
  static TweenStageListPtr chain(const std::vector<EffectSettingsPtr>& records);
};

}  // namespace vt
