#include "LayoutCheck.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>

#include "DrawnPicture.h"
#include "PictureCaptions.h"
#include "WrittenOn.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"

namespace vt {

namespace {

// Anti-aliased edges and rounding may stray this far without being a fault.
constexpr double SLACK = 1;
// A text is hidden when this share of its own ink does not reach the screen.
constexpr double HIDDEN_SHARE = 0.15;
// A pixel counts as changed by a text when a channel moves by more than this.
constexpr int CHANGE = 24;
// Ink smaller than this each way is no text to read: the 1-point texts that some windows carry
// only for their value.
constexpr double LEGIBLE = 3;

// A text keeps this far inside the drawn part of its picture: clear of the picture's rim.
constexpr double FRAME = 3;
// A text written on a picture keeps this many pixels of the picture's face on every side of its
// ink: a clear margin between it and the picture's drawn rim, edge or any line drawn on it.
constexpr int CLEAR = 2;
// A text is written on a picture that paints at least this share of the box of its ink.
constexpr double WRITTEN_ON = 0.5;
// Texts smaller than this on the stage are too small to read.
constexpr double READABLE = 10;
// Texts side by side on a line need a gap of this share of their height to read as two words.
constexpr double WORD_GAP = 0.25;
// Two pictures made for texts may share this many pixels, where their soft edges meet.
constexpr int SHARED_PIXELS = 8;

const Rectangle STAGE{0, 0, Host::STAGE_WIDTH, Host::STAGE_HEIGHT};

std::string nameOf(const std::string& text) {
  std::string name = text.substr(0, 40);
  std::replace(name.begin(), name.end(), '\n', ' ');
  return "\"" + name + (text.size() > 40 ? "...\"" : "\"");
}

std::string describe(const Rectangle& r) {
  std::ostringstream out;
  out << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.width) << " x "
      << std::lround(r.height) << ")";
  return out.str();
}

bool inside(const Rectangle& inner, const Rectangle& outer) {
  return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK &&
         inner.bottom() <= outer.bottom() + SLACK;
}

bool intended(const std::vector<IntendedOverlap>& list, const std::string& a, const std::string& b) {
  for (const auto& overlap : list) {
    if (overlap.second.empty()) continue;
    const auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    if ((has(a, overlap.first) && has(b, overlap.second)) || (has(b, overlap.first) && has(a, overlap.second)))
      return true;
  }
  return false;
}

// The stage as drawn now, as 0xAARRGGBB pixels row by row.
std::vector<std::uint32_t> drawnStage(GameSession& session) {
  cairo_surface_t* surface = session.host().renderStage();
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Host::STAGE_WIDTH * Host::STAGE_HEIGHT), 0);
  for (int y = 0; y < std::min(height, Host::STAGE_HEIGHT); ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(y * Host::STAGE_WIDTH)], data + y * stride,
                static_cast<std::size_t>(std::min(width, Host::STAGE_WIDTH)) * 4);
  return pixels;
}

bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > CHANGE) return true;
  return false;
}

// Whether the text changed the stage at a pixel or next to it: a text drawn through its filters
// may land half a pixel from where its own drawing puts it.
bool changedNear(const std::vector<std::uint32_t>& with, const std::vector<std::uint32_t>& without, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px < 0 || py < 0 || px >= Host::STAGE_WIDTH || py >= Host::STAGE_HEIGHT) continue;
      const auto index = static_cast<std::size_t>(py * Host::STAGE_WIDTH + px);
      if (differs(with[index], without[index])) return true;
    }
  return false;
}

bool meantToBeCovered(const std::vector<IntendedOverlap>& list, const std::string& text) {
  for (const auto& overlap : list)
    if (overlap.second.empty() && text.find(overlap.first) != std::string::npos) return true;
  return false;
}

// The size a text is drawn at on the stage, in pixels.
double shownSize(const TextField& field) {
  const Matrix m = field.concatenatedMatrix();
  return field.defaultTextFormat().size * std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

// The share of a text's own ink that leaves the stage unchanged when the text is taken away.
double hiddenShare(const TextField& field, const std::vector<std::uint32_t>& with,
                   const std::vector<std::uint32_t>& without) {
  const int width = static_cast<int>(std::ceil(field.contentBounds().width));
  const int height = static_cast<int>(std::ceil(field.contentBounds().height));
  if (width <= 0 || height <= 0) return 0;
  // The glyphs alone, without the field's filters (an outline or a shadow may rightly vanish
  // into what lies under it).
  cairo_surface_t* own = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(own);
  field.drawContent(cr, 1);
  cairo_destroy(cr);
  cairo_surface_flush(own);
  const unsigned char* pixels = cairo_image_surface_get_data(own);
  const int stride = cairo_image_surface_get_stride(own);
  const Matrix toStage = field.concatenatedMatrix();
  int ink = 0, unchanged = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto alpha = reinterpret_cast<const std::uint32_t*>(pixels + y * stride)[x] >> 24;
      if (alpha < 0x80) continue;
      const Point at = toStage.apply(Point{x + 0.5, y + 0.5});
      if (!STAGE.contains(at.x, at.y)) continue;
      ++ink;
      if (!changedNear(with, without, static_cast<int>(at.x), static_cast<int>(at.y))) ++unchanged;
    }
  cairo_surface_destroy(own);
  return ink == 0 ? 0 : static_cast<double>(unchanged) / ink;
}

}  // namespace

std::optional<double> shareHidden(GameSession& session, const std::string& part) {
  for (const auto& text : session.shownTexts()) {
    if (text.text.find(part) == std::string::npos || inkOnStage(text).isEmpty()) continue;
    const auto with = drawnStage(session);
    const_cast<TextField*>(text.field)->setVisible(false);
    const auto without = drawnStage(session);
    const_cast<TextField*>(text.field)->setVisible(true);
    return hiddenShare(*text.field, with, without);
  }
  return std::nullopt;
}

double shareOnItsPicture(const GameSession::ShownText& text) {
  const auto parts = pictureOf(*text.field);
  return parts.empty() ? 0 : drawnPicture(parts).sharePainted(inkOnStage(text));
}

Rectangle inkOnStage(const GameSession::ShownText& text) {
  return text.field ? text.field->concatenatedMatrix().apply(text.field->inkBounds()) : Rectangle{};
}

std::vector<std::string> textGeometryFaults(GameSession& session, const std::vector<IntendedOverlap>& list) {
  std::vector<std::string> faults;
  std::vector<std::pair<GameSession::ShownText, Rectangle>> inked;
  // The pictures the texts sit in.
  DrawnPictures pictures;
  std::vector<std::pair<std::string, const DrawnPicture*>> textPictures;
  const auto keepsClear = [&](const std::string& text, const Rectangle& ink, const DrawnPicture& picture) {
    if (const auto side = picture.sideWithoutMargin(ink, CLEAR))
      faults.push_back(nameOf(text) + " comes within " + std::to_string(CLEAR) + " px of its picture's rim or edge " +
                       *side + " it: its ink is " + describe(ink) + " on the picture " + describe(picture.box));
  };
  const auto drawingOrder = session.shownObjects([](const DisplayObject& object) {
    return dynamic_cast<const Bitmap*>(&object) || dynamic_cast<const TextField*>(&object);
  });
  for (const auto& text : session.shownTexts()) {
    const Rectangle ink = inkOnStage(text);
    // Wholly outside the stage, a text waits there to move in: nobody sees it.
    if (ink.width < LEGIBLE || ink.height < LEGIBLE || ink.intersected(STAGE).isEmpty()) continue;
    inked.emplace_back(text, ink);
    const Rectangle box = text.field->contentBounds();
    if (!inside(text.field->inkBounds(), box))
      faults.push_back(nameOf(text.text) + " runs past its box " + describe(text.field->getBounds(&session.host().stage())) +
                       ": its ink is " + describe(ink));
    if (const double size = shownSize(*text.field); size < READABLE)
      faults.push_back(nameOf(text.text) + " is too small to read: " + std::to_string(std::lround(size)) + " px");
    const auto parts = pictureOf(*text.field);
    const DrawnPicture* picture = parts.empty() ? nullptr : &pictures.of(parts);
    if (picture) {
      textPictures.emplace_back(text.text, picture);
      if (!picture->empty() && !inside(ink, picture->box.inflated(-FRAME, -FRAME)))
        faults.push_back(nameOf(text.text) + " runs out of the drawn part of its picture " + describe(picture->box) +
                         ": its ink is " + describe(ink));
    }
    // A text on a sheet that is mostly clear (a carrier with a few sparkles) is written on no face.
    if (!picture || picture->empty()) picture = panelUnder(drawingOrder, *text.field, ink, WRITTEN_ON, pictures);
    if (picture && picture->sharePainted(ink) >= WRITTEN_ON) keepsClear(text.text, ink, *picture);
    if (!inside(ink, STAGE))
      faults.push_back(nameOf(text.text) + " lies partly off the stage: " + describe(ink));
  }
  for (std::size_t i = 0; i < inked.size(); ++i)
    for (std::size_t j = i + 1; j < inked.size(); ++j) {
      const auto& [first, a] = inked[i];
      const auto& [second, b] = inked[j];
      if (intended(list, first.text, second.text)) continue;
      const Rectangle both = a.intersected(b);
      if (both.width > SLACK && both.height > SLACK) {
        faults.push_back(nameOf(first.text) + " overlaps " + nameOf(second.text) + " at " + describe(both));
        continue;
      }
      // Two texts side by side on one line read as one when the gap between them is no wider than
      // the gaps between letters.
      const double lineHeight = std::min(a.height, b.height);
      const double sameLine = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
      const double gap = std::max(a.x, b.x) - std::min(a.right(), b.right());
      if (sameLine > lineHeight / 2 && gap >= -SLACK && gap < WORD_GAP * lineHeight)
        faults.push_back(nameOf(first.text) + " runs into " + nameOf(second.text) + ": a gap of " +
                         std::to_string(std::lround(gap)) + " px");
    }
  // The captions drawn into the pictures keep clear of their rims as well.
  for (const auto& caption : shownPictureCaptions(session))
    if (!caption.ink.intersected(STAGE).isEmpty())
      keepsClear(caption.text, caption.ink, drawnImage(caption.withoutCaption, caption.toStage));
  // A panel or window face made for a text lies over no other.
  for (std::size_t i = 0; i < textPictures.size(); ++i)
    for (std::size_t j = i + 1; j < textPictures.size(); ++j) {
      const auto& [first, a] = textPictures[i];
      const auto& [second, b] = textPictures[j];
      if (a == b || !a->solid() || !b->solid() || intended(list, first, second) || meantToBeCovered(list, first) ||
          meantToBeCovered(list, second))
        continue;
      if (const int shared = a->sharedPixels(*b); shared > SHARED_PIXELS)
        faults.push_back("the picture of " + nameOf(first) + " and the picture of " + nameOf(second) + " overlap at " +
                         describe(a->box.intersected(b->box)) + " (" + std::to_string(shared) + " pixels)");
    }
  return faults;
}

std::vector<std::string> layoutFaults(GameSession& session, const std::vector<IntendedOverlap>& list) {
  std::vector<std::string> faults = textGeometryFaults(session, list);
  const auto texts = session.shownTexts();
  const auto with = drawnStage(session);
  for (const auto& text : texts) const_cast<TextField*>(text.field)->setVisible(false);
  const auto without = drawnStage(session);
  for (const auto& text : texts) const_cast<TextField*>(text.field)->setVisible(true);
  for (const auto& text : texts) {
    const Rectangle ink = inkOnStage(text);
    if (ink.width < LEGIBLE || ink.height < LEGIBLE || ink.intersected(STAGE).isEmpty()) continue;
    if (meantToBeCovered(list, text.text)) continue;
    const double hidden = hiddenShare(*text.field, with, without);
    if (hidden > HIDDEN_SHARE)
      faults.push_back(nameOf(text.text) + " is hidden by what is drawn over it (" +
                       std::to_string(std::lround(hidden * 100)) + " % of its ink)");
  }
  return faults;
}

}  // namespace vt
