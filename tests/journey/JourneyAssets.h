#pragma once
#include <string>

#include "TestCatalogue.h"

namespace vt {

// Lists everything the journey map and the celebrations take from the catalogue, with a 40x60 pin
// and 60x60 sparkles.
inline void addJourneyAssets(test::TestCatalogue& catalogue) {
  const std::string game = "SupportGame:";
  catalogue.picture(game + "backgroundMap", 960, 576);
  for (int level = 1; level <= 20; ++level) catalogue.picture(game + "levelOverlay" + std::to_string(level), 960, 576);
  catalogue.picture(game + "TinyBadge_960_576", 40, 40);
  catalogue.picture(game + "Coin_Rotate_Angle_00000", 40, 40);
  catalogue.clip(game + "arrowClip", test::TestCatalogue::pixels(40, 60));
  catalogue.clip(game + "particles", test::TestCatalogue::pixels(60, 60));
}

// A catalogue of made-up media in which a missing picture or clip answers none, as the real catalogue
// does after its fatal report.
inline std::shared_ptr<test::TestCatalogue> forgivingCatalogue() {
  return std::make_shared<test::TestCatalogue>("", test::TestCatalogue::Missing::Nothing);
}

}  // namespace vt
