#pragma once
#include <memory>
#include <optional>

#include "app/strings/MString.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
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

  // A centred value window on the graphic, with negative values allowed; none without a graphic.
  static MWindowPtr createWindow(const DisplayObjectPtr& graphic, std::optional<Point> offset,
                                 std::optional<Point> size, const FontFxSettings* fontFx, bool showZeroDigits = true,
                                 const DisplayObjectPtr& fontShader = nullptr, bool suppressZarv = false);

  // A shape holding one 1x1 square centred on each pixel whose alpha is not 0; only ever a hit area.
  static ShapePtr getHitTestShape(const BitmapData& bitmapData);

 private:
  static Point placeOnPicture(M2TextField& field, double width, double height, bool center,
                              int xOffset, int yOffset, int maxTWidth, int maxTHeight, bool wrap);
};

}  // namespace vt
