#pragma once
#include <memory>
#include <optional>

#include "app/strings/MString.h"
#include "assets/IAssetAccess.h"
#include "effects/WebButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "widgets/M2TextField.h"
#include "widgets/MWindow.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// Builds what the screens show from asset pictures: a picture with a styled, size-fitted text on
// it, value windows from a text-style record, and hit areas that follow a picture's opaque pixels.
class M2GraphicUtils {
 public:
  M2GraphicUtils() = delete;

  // While true, a button whose up face is a picture reacts only on its opaque pixels.
  static inline bool TRANSPARENT_BUTTON_HIT_TEST = true;

  // The styled text placed on the picture. Without a style record or a label the result holds only
  // the picture. With useFixedBitmap the text is drawn into the picture's own pixels and the
  // picture is the result; with a font shader the shader is. Otherwise a new container holding the
  // picture and the text, taking no pointer events. Percent limits of 0 stand for 80 % of the
  // width and 95 % of the height.
  static DisplayObjectPtr TextOverlay(const BitmapPtr& bitmap, const FontFxSettings* fontFx = nullptr,
                                      const std::optional<MString>& label = std::nullopt, int fontSize = 0,
                                      bool center = true, int xOffset = 0, int yOffset = 0, int maxTWidth = 0,
                                      int maxTHeight = 0, bool wrap = false, const BitmapPtr& fontShader = nullptr,
                                      bool suppressZarv = false, bool useFixedBitmap = false);

  // A new styled field showing the text (the record's size unless `fontSize` is above 0).
  static M2TextFieldPtr setupTextBox(const FontFxSettings* fontFx, const std::optional<MString>& text, int fontSize,
                                     bool center, bool wrap = false, bool suppressZarv = false);
  static void autoFitTextWidth(M2TextField& textBox, int maxSize);
  static void autoFitTextHeight(M2TextField& textBox, int maxSize);

  // A button with the up picture (and its text) as up and over face and the down picture as down
  // face; none when the catalogue lacks either picture. The down face takes the up text and size
  // when it has none of its own. A picture up face (useFixedBitmap or a font shader) reacts only on
  // its opaque pixels while TRANSPARENT_BUTTON_HIT_TEST is set. The button is named after its up
  // picture.
  static SimpleButtonPtr createButton(IAssetAccess& assets, const std::string& upAsset, const std::string& downAsset,
                                      const std::string& gameName, const FontFxSettings* fontFx = nullptr,
                                      const std::optional<MString>& upStr = std::nullopt, int upFontSize = 0,
                                      const std::optional<MString>& downStr = std::nullopt, int downFontSize = 0,
                                      bool center = true, int xOffset = 0, int yOffset = 0, int maxTWidth = 0,
                                      int maxTHeight = 0, const BitmapPtr& fontShader = nullptr,
                                      bool suppressZarv = false, bool useFixedBitmap = false);
  // The same faces on a browser-only link button, named the same way.
  static std::shared_ptr<WebButton> createWebButton(
      IAssetAccess& assets, const std::string& upAsset, const std::string& downAsset, const std::string& gameName,
      const FontFxSettings* fontFx = nullptr, const std::optional<MString>& upStr = std::nullopt, int upFontSize = 0,
      const std::optional<MString>& downStr = std::nullopt, int downFontSize = 0, bool center = true, int xOffset = 0,
      int yOffset = 0, const std::string& navigateURL = "", bool useWebView = false, int pollInterval = 60000,
      int maxTWidth = 0, int maxTHeight = 0, bool suppressZarv = false, bool useFixedBitmap = false);

  // The two faces of a picture button.
  struct ButtonFaces {
    DisplayObjectPtr up, down;
  };
  // Faces from fresh copies of the two pictures; none when the catalogue lacks either.
  static std::optional<ButtonFaces> buttonFaces(IAssetAccess& assets, const std::string& upAsset,
                                                const std::string& downAsset, const std::string& gameName,
                                                const FontFxSettings* fontFx, const std::optional<MString>& upStr,
                                                int upFontSize, const std::optional<MString>& downStr,
                                                int downFontSize, bool center, int xOffset, int yOffset,
                                                int maxTWidth, int maxTHeight, const BitmapPtr& fontShader,
                                                bool suppressZarv, bool useFixedBitmap);
  // The hit area of a button with this up face.
  static DisplayObjectPtr hitArea(const DisplayObjectPtr& upFace);

  // A centred value window on the graphic, with negative values allowed; none without a graphic.
  static MWindowPtr createWindow(const DisplayObjectPtr& graphic, std::optional<Point> offset,
                                 std::optional<Point> size, const FontFxSettings* fontFx, bool showZeroDigits = true,
                                 const DisplayObjectPtr& fontShader = nullptr, bool suppressZarv = false);

  // A shape covering a 1x1 square centred on each pixel whose alpha is not 0; only ever a hit area.
  static ShapePtr getHitTestShape(const BitmapData& bitmapData);

 private:
  // `drawn`, when given, is the drawn part of the picture that a text raised to the required
  // minimum size keeps inside.
  static Point placeOnPicture(M2TextField& field, double width, double height, bool center,
                              int xOffset, int yOffset, int maxTWidth, int maxTHeight, bool wrap,
                              const Rectangle* drawn = nullptr);
};

}  // namespace vt
