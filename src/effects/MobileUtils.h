#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/strings/MString.h"
#include "assets/IAssetAccess.h"
#include "effects/AirWebButton.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// Builds the link buttons the screens show ("More Games").
class MobileUtils {
 public:
  MobileUtils() = delete;

  // A link button whose up and over faces are the up picture with its text, whose down face is the
  // down picture, and whose hit area is the up face; none when either picture is missing. The down
  // face takes the up text and size when it has none of its own. It is named after its up picture.
  static std::shared_ptr<AirWebButton> createWebButton(
      IAssetAccess& assets, const std::string& upAsset, const std::string& downAsset, const std::string& gameName,
      const FontFxSettings* fontFx = nullptr, const std::optional<MString>& upStr = std::nullopt, int upFontSize = 0,
      const std::optional<MString>& downStr = std::nullopt, int downFontSize = 0, bool center = true, int xOffset = 0,
      int yOffset = 0, const std::string& navigateURL = "", bool useWebView = false, int pollInterval = 60000,
      int maxTWidth = 0, int maxTHeight = 0, bool suppressZarv = false);
};

}  // namespace vt
