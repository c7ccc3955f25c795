/*
 * Builds text fields, puts them on pictures, and makes windows and hit areas from graphics.
 * TextOverlay is the main path: setupTextBox creates the field from a font record, placeOnPicture
 * shrinks it to its limits and finds its position, and the result is returned as a shader, as the
 * picture itself or as a new container. createWindow and getHitTestShape stand apart from that
 * path. Objects passed in, such as the picture and the shader, are changed in place and not
 * copied.
 */
#include "effects/M2GraphicUtils.h"

#include <algorithm>
#include <cmath>

#include "widgets/DrawnArea.h"
#include "widgets/TextStyling.h"

namespace vt {

namespace {
// Share of the picture that a text may fill when the caller passes 0 for the limit: on a 200 by
// 100 picture, 160 wide and 95 high.
constexpr int DEFAULT_WIDTH_PERCENT = 80;
constexpr int DEFAULT_HEIGHT_PERCENT = 95;
constexpr double OVERLAY_FONT_SIZE = 18;
// The blank a text field keeps round its lines.
constexpr double TEXT_GUTTER = 2;

bool hasCharacters(const std::optional<MString>& label) { return label && label->length() > 0; }
}  // namespace

// Makes a field from the font record; without a record the defaults below apply. A positive
// fontSize wins over the size in the record, and the minimum font size is applied to whichever was
// chosen.
M2TextFieldPtr M2GraphicUtils::setupTextBox(const FontFxSettings* fontFx, const std::optional<MString>& text,
                                            int fontSize, bool center, bool wrap, bool suppressZarv) {
  const FontFxSettings fx = fontFx ? *fontFx : FontFxSettings{};
  auto field = std::make_shared<M2TextField>(suppressZarv);
  const ChosenFont font = chooseFont(fx);
  TextFormat format;
  format.font = font.font;
  format.size = applyMinimumFontSize(fontSize > 0 ? fontSize : fx.number("fontSize", OVERLAY_FONT_SIZE));
  format.color = recordColour(fx, "colour", 0xFFFFFF);
  format.italic = fx.flag("Italic", false);
  format.bold = fx.flag("Bold", false);
  format.letterSpacing = fx.number("Spacing", 0);
  const std::string shown = text ? text->toString() : "";
  // Leading is taken over only when the text itself has a line break; lines that come from
  // wrapping alone do not bring it in.
  if (shown.find('\n') != std::string::npos && fx.has("leading")) format.leading = fx.number("leading", 0);
  format.align = center ? TextAlign::Center : TextAlign::Left;
  field->field().setEmbedFonts(font.embed);
  field->setDefaultTextFormat(format);
  // The bevel size loses its fraction: 2.7 becomes 2.
  queueStyleEffects(*field, fx, std::trunc(fx.number("BevelSize", 0)), recordColour(fx, "BevelHighLightColor", 0xFFFFFF),
                    recordColour(fx, "BevelShadowColor", 0xFFFFFF));
  field->field().setSelectable(false);
  field->setText(text);
  if (wrap) {
    field->field().setMultiline(true);
    field->field().setWordWrap(true);
  }
  return field;
}

// Leaves the text as it is when the field refuses fitting, has been adjusted already or is empty;
// autoFitTextHeight keeps the same conditions.
void M2GraphicUtils::autoFitTextWidth(M2TextField& textBox, int maxSize) {
  if (textBox.suppressAutoFit() || textBox.isAdjusted() || textBox.plainText().empty()) return;
  shrinkTextToFit(textBox, FitAxis::Width, maxSize);
}

void M2GraphicUtils::autoFitTextHeight(M2TextField& textBox, int maxSize) {
  if (textBox.suppressAutoFit() || textBox.isAdjusted() || textBox.plainText().empty()) return;
  shrinkTextToFit(textBox, FitAxis::Height, maxSize);
}

// Sizes the field, shrinks its text and returns where the field should stand; the caller has to
// set the position. With a drawn part, the vertical position is clamped to it. The upper bound of
// that clamp is never below the lower one, even for a text taller than the part, which then starts
// at the top of the part.
Point M2GraphicUtils::placeOnPicture(M2TextField& field, double width, double height, bool center,
                                     int xOffset, int yOffset, int maxTWidth, int maxTHeight, bool wrap,
                                     const Rectangle* drawn) {
  field.setWidth(width);
  field.setHeight(1.5 * height);
  double widthLimit = width * (maxTWidth ? maxTWidth : DEFAULT_WIDTH_PERCENT) / 100;
  double heightLimit = height * (maxTHeight ? maxTHeight : DEFAULT_HEIGHT_PERCENT) / 100;
  if (drawn) {
    // The room about the text's own centre (or from its left edge) inside the drawn part.
    const double middle = xOffset + width / 2;
    // Centred text grows to both sides, so the nearer edge decides. With a picture 200 wide, no
    // offset and a drawn part from 30 to 190, the middle is 100 and the room is 2 * min(70, 90) =
    // 140, which replaces the usual 160.
    widthLimit = std::min(widthLimit, center ? 2 * std::min(middle - drawn->x, drawn->right() - middle)
                                             : drawn->right() - xOffset - TEXT_GUTTER);
    heightLimit = std::min(heightLimit, drawn->height);
  }
  // Wrapped text breaks at the field's width instead of shrinking to it, so only its height is
  // fitted. The vertical position is worked out after this, from the final text height.
  if (!wrap) autoFitTextWidth(field, static_cast<int>(widthLimit));
  autoFitTextHeight(field, static_cast<int>(heightLimit));
  Point at{static_cast<double>(xOffset), 0};
  if (center) {
    field.field().setAutoSize(AutoSize::Center);
    // A third of the spare height goes above the text: a text 40 high on a picture 100 high starts
    // 20 below yOffset.
    at.y = yOffset + (height - field.textHeight()) / 3;
  } else {
    field.field().setAutoSize(AutoSize::Left);
    const double size = field.defaultTextFormat().size;
    at.y = yOffset + size - field.textHeight() / std::max(1, field.numLines());
  }
  // The lines, below the field's top gutter, stand inside the drawn part.
  if (drawn)
    at.y = std::clamp(at.y, drawn->y - TEXT_GUTTER,
                      std::max(drawn->y, drawn->bottom() - field.textHeight()) - TEXT_GUTTER);
  return at;
}

// The result takes one of three forms, tried in this order: the shader if there is one, the
// picture if it is to be kept as a single bitmap, otherwise a container. Without a font record or
// with an empty label there is no text, but the rest still runs; with no picture either, an empty
// container comes back.
DisplayObjectPtr M2GraphicUtils::TextOverlay(const BitmapPtr& bitmap, const FontFxSettings* fontFx,
                                             const std::optional<MString>& label, int fontSize, bool center,
                                             int xOffset, int yOffset, int maxTWidth, int maxTHeight, bool wrap,
                                             const BitmapPtr& fontShader, bool suppressZarv, bool useFixedBitmap) {
  M2TextFieldPtr field;
  if (fontFx && hasCharacters(label)) field = setupTextBox(fontFx, label, fontSize, center, wrap, suppressZarv);
  Point at;
  // Without a picture there is nothing to fit to, so the text keeps its size and stays at the
  // origin. A field exists only if fontFx is set, which is why fontFx can be dereferenced below.
  if (field && bitmap) {
    // A text raised above its size by the required minimum fits the drawn part of its picture,
    // clear of the picture's rim.
    const double requested = fontSize > 0 ? fontSize : fontFx->number("fontSize", OVERLAY_FONT_SIZE);
    std::optional<Rectangle> drawn;
    if (applyMinimumFontSize(requested) > requested)
      drawn = drawnArea(*bitmap).inflated(-DRAWN_RIM, -DRAWN_RIM);
    // If taking off the rim leaves nothing of the drawn part, null is passed and the limits of the
    // whole picture apply.
    at = placeOnPicture(*field, bitmap->width(), bitmap->height(), center, xOffset, yOffset, maxTWidth,
                        maxTHeight, wrap, drawn && !drawn->isEmpty() ? &*drawn : nullptr);
    field->setX(at.x);
    field->setY(at.y);
  }
  // The shader is stretched to the picture and masked by the text, so it shows through the
  // letters. It is returned alone: the picture gives its size here but is not part of the result.
  if (fontShader) {
    if (bitmap) {
      fontShader->setWidth(bitmap->width());
      fontShader->setHeight(bitmap->height());
    }
    if (field) {
      fontShader->setFilters(field->queuedEffects());
      fontShader->setMask(field);
      if (fontShader->bitmapData()) fontShader->bitmapData()->draw(*field, Matrix::translation(at.x, at.y));
    }
    return fontShader;
  }
  if (useFixedBitmap && bitmap) {
    // Draws the text into the pixels of the caller's bitmap. A second call with the same bitmap
    // draws over the first text.
    if (field && bitmap->bitmapData()) bitmap->bitmapData()->draw(*field, Matrix::translation(at.x, at.y));
    return bitmap;
  }
  // The picture is added before the text, so the text lies on top. Mouse input is switched off for
  // the container and what it holds, so the overlay does not take clicks.
  auto holder = std::make_shared<Container>();
  if (bitmap) {
    bitmap->setMouseEnabled(false);
    holder->addChild(bitmap);
  }
  if (field) {
    field->setMouseEnabled(false);
    field->setMouseChildren(false);
    holder->addChild(field);
  }
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  return holder;
}

// Splits the font record in two: place, font and bevel go into the window settings, spacing,
// outlines and shadow into the style. Without a graphic there is no window and null is returned.
// The defaults differ from those of setupTextBox: here text is bold and grey unless the record
// says otherwise.
MWindowPtr M2GraphicUtils::createWindow(const DisplayObjectPtr& graphic, std::optional<Point> offset,
                                        std::optional<Point> size, const FontFxSettings* fontFx, bool showZeroDigits,
                                        const DisplayObjectPtr& fontShader, bool suppressZarv) {
  if (!graphic) return nullptr;
  const FontFxSettings fx = fontFx ? *fontFx : FontFxSettings{};
  const Point at = offset.value_or(Point{});
  WindowSettings window{{"asset", graphic},
                        {"xOffset", at.x},
                        {"yOffset", at.y},
                        {"windowSize", size.value_or(Point{})},
                        {"font", fx.text("font", DEVICE_SANS)},
                        {"colour", fx.number("colour", 0x7F7F7F)},
                        {"fontSize", fx.number("fontSize", 18)},
                        {"Bold", fx.flag("Bold", true)},
                        {"Italic", fx.flag("Italic", false)},
                        {"EmbedFont", fx.flag("EmbedFont", false)},
                        {"BevelSize", fx.number("BevelSize", 0)},
                        {"BevelHighLightColor", fx.number("BevelHighLightColor", 0x7F7F7F)},
                        {"BevelShadowColor", fx.number("BevelShadowColor", 0x7F7F7F)}};
  FontFxSettings style{{"Spacing", fx.number("Spacing", 0)},
                       {"Thickness", fx.number("Thickness", 0)},
                       {"DropShadowDepth", fx.number("DropShadowDepth", 0)},
                       {"DropShadowBlur", fx.number("DropShadowBlur", 0)},
                       {"DropShadowColor", fx.number("DropShadowColor", 0x7F7F7F)},
                       {"DropShadowTransparency", fx.number("DropShadowTransparency", 1)},
                       {"OutLineSize", fx.number("OutLineSize", 0)},
                       {"OutLineColor", fx.number("OutLineColor", 0x7F7F7F)},
                       {"InnerOutLineSize", fx.number("InnerOutLineSize", 0)},
                       {"InnerOutLineColor", fx.number("InnerOutLineColor", 0x7F7F7F)}};
  // `style` is a local variable, so the pointer to it holds only for the constructor call.
  return std::make_shared<MWindow>(window, &style, true, showZeroDigits, fontShader, suppressZarv, false);
}

// Draws a shape that covers the pixels with any alpha at all: alpha 1 counts like 255, alpha 0 is
// left out. A fully transparent bitmap gives a shape without rectangles.
ShapePtr M2GraphicUtils::getHitTestShape(const BitmapData& bitmapData) {
  auto shape = std::make_shared<Shape>();
  Graphics& g = shape->graphics();
  g.beginFill(0x000000, 1);
  // Neighbouring squares of a row are drawn as one rectangle: the same area, far fewer commands.
  for (int y = 0; y < bitmapData.height(); ++y) {
    int x = 0;
    while (x < bitmapData.width()) {
      if ((bitmapData.getPixel32(x, y) >> 24) == 0) {
        ++x;
        continue;
      }
      // Start of a run of visible pixels; the loop below stops at the first transparent one or at
      // the end of the row.
      const int start = x;
      while (x < bitmapData.width() && (bitmapData.getPixel32(x, y) >> 24) != 0) ++x;
      // Squares are centred on the pixel coordinates, hence the half. Visible pixels 3, 4 and 5
      // leave x at 6 and give one rectangle from 2.5, 3 wide.
      g.drawRect(start - 0.5, y - 0.5, x - start, 1);
    }
  }
  g.endFill();
  return shape;
}

}  // namespace vt
