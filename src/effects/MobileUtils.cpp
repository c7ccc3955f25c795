/*
 * Builds a link button in two steps: M2GraphicUtils::buttonFaces draws the faces, then an
 * AirWebButton is put together from them.
 */
#include "effects/MobileUtils.h"

#include "effects/M2GraphicUtils.h"

namespace vt {

std::shared_ptr<AirWebButton> MobileUtils::createWebButton(
    IAssetAccess& assets, const std::string& upAsset, const std::string& downAsset, const std::string& gameName,
    const FontFxSettings* fontFx, const std::optional<MString>& upStr, int upFontSize,
    const std::optional<MString>& downStr, int downFontSize, bool center, int xOffset, int yOffset,
    const std::string& navigateURL, bool useWebView, int pollInterval, int maxTWidth, int maxTHeight,
    bool suppressZarv) {
  // The null and the last false mean no font shader and no fixed bitmap, for which this method has
  // no parameters.
  auto faces = M2GraphicUtils::buttonFaces(assets, upAsset, downAsset, gameName, fontFx, upStr, upFontSize, downStr,
                                           downFontSize, center, xOffset, yOffset, maxTWidth, maxTHeight, nullptr,
                                           suppressZarv, false);
  if (!faces) return nullptr;
  // The up face serves directly as hit area, without the M2GraphicUtils::hitArea step.
  auto button = std::make_shared<AirWebButton>(faces->up, faces->up, faces->down, faces->up, navigateURL, useWebView,
                                               pollInterval);
  button->setName(upAsset);
  return button;
}

}  // namespace vt
