// The picture buttons of M2GraphicUtils: faces made by TextOverlay from fresh copies of two
// catalogue pictures.
#include "effects/M2GraphicUtils.h"

namespace vt {

// Draws both faces with the same layout settings, so they differ in picture, text and font size
// alone. Both pictures are checked before either is drawn, and a missing one yields no faces at
// all.
std::optional<M2GraphicUtils::ButtonFaces> M2GraphicUtils::buttonFaces(
    IAssetAccess& assets, const std::string& upAsset, const std::string& downAsset, const std::string& gameName,
    const FontFxSettings* fontFx, const std::optional<MString>& upStr, int upFontSize,
    const std::optional<MString>& downStr, int downFontSize, bool center, int xOffset, int yOffset, int maxTWidth,
    int maxTHeight, const BitmapPtr& fontShader, bool suppressZarv, bool useFixedBitmap) {
  if (!assets.containsBitmap(gameName, upAsset) || !assets.containsBitmap(gameName, downAsset)) return std::nullopt;
  // Only an absent down text is replaced; one that is present but empty stays as given.
  const std::optional<MString> downText = !downStr && upStr ? upStr : downStr;
  // The size falls back separately from the text: with an up size of 24 and a down size of 0, a
  // down face with its own text is still drawn at 24.
  const int downSize = downFontSize == 0 && upFontSize > 0 ? upFontSize : downFontSize;
  ButtonFaces faces;
  faces.up = TextOverlay(assets.getBitmap(gameName, upAsset), fontFx, upStr, upFontSize, center, xOffset, yOffset,
                         maxTWidth, maxTHeight, false, fontShader, suppressZarv, useFixedBitmap);
  faces.down = TextOverlay(assets.getBitmap(gameName, downAsset), fontFx, downText, downSize, center, xOffset, yOffset,
                           maxTWidth, maxTHeight, false, fontShader, suppressZarv, useFixedBitmap);
  return faces;
}

// Picks the object that reacts to the pointer. With TRANSPARENT_BUTTON_HIT_TEST on, a bitmap face
// gets a shape made from its bitmap data by getHitTestShape; a face that is no bitmap, or has no
// data, serves as its own hit area.
DisplayObjectPtr M2GraphicUtils::hitArea(const DisplayObjectPtr& upFace) {
  auto picture = std::dynamic_pointer_cast<Bitmap>(upFace);
  if (TRANSPARENT_BUTTON_HIT_TEST && picture && picture->bitmapData()) return getHitTestShape(*picture->bitmapData());
  return upFace;
}

// Returns null when buttonFaces finds a picture missing, so callers must check before they use the
// button. The button takes the up picture's name, so buttons made from the same up picture share a
// name.
SimpleButtonPtr M2GraphicUtils::createButton(IAssetAccess& assets, const std::string& upAsset,
                                             const std::string& downAsset, const std::string& gameName,
                                             const FontFxSettings* fontFx, const std::optional<MString>& upStr,
                                             int upFontSize, const std::optional<MString>& downStr, int downFontSize,
                                             bool center, int xOffset, int yOffset, int maxTWidth, int maxTHeight,
                                             const BitmapPtr& fontShader, bool suppressZarv, bool useFixedBitmap) {
  auto faces = buttonFaces(assets, upAsset, downAsset, gameName, fontFx, upStr, upFontSize, downStr, downFontSize,
                           center, xOffset, yOffset, maxTWidth, maxTHeight, fontShader, suppressZarv, useFixedBitmap);
  if (!faces) return nullptr;
  // The up face is also the over face, so hovering changes nothing in the look.
  auto button = std::make_shared<SimpleButton>(faces->up, faces->up, faces->down, hitArea(faces->up));
  button->setName(upAsset);
  return button;
}

// Follows the same path as createButton, including the null result, but ends in a WebButton that
// also receives the address, the web view choice and the poll interval.
std::shared_ptr<WebButton> M2GraphicUtils::createWebButton(
    IAssetAccess& assets, const std::string& upAsset, const std::string& downAsset, const std::string& gameName,
    const FontFxSettings* fontFx, const std::optional<MString>& upStr, int upFontSize,
    const std::optional<MString>& downStr, int downFontSize, bool center, int xOffset, int yOffset,
    const std::string& navigateURL, bool useWebView, int pollInterval, int maxTWidth, int maxTHeight,
    bool suppressZarv, bool useFixedBitmap) {
  // The null is the font shader, which this method does not offer to its callers.
  auto faces = buttonFaces(assets, upAsset, downAsset, gameName, fontFx, upStr, upFontSize, downStr, downFontSize,
                           center, xOffset, yOffset, maxTWidth, maxTHeight, nullptr, suppressZarv, useFixedBitmap);
  if (!faces) return nullptr;
  auto button = std::make_shared<WebButton>(faces->up, faces->up, faces->down, hitArea(faces->up), navigateURL,
                                            useWebView, pollInterval);
  button->setName(upAsset);
  return button;
}

}  // namespace vt
