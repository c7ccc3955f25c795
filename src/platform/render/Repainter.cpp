/*
 * Each repaint compares the stage with the previous frame's records, turns the changed rectangles
 * into full-width bands and paints those bands onto the caller's surface. The change walk runs
 * first because its results decide both which bands are dirty and where the underlay may resume or
 * keep pixels. The underlay is then fitted, planned, used by the painting and finished, in that
 * order. An optional check compares the result with a whole render and can force the next frame to
 * be whole.
 */
#include "platform/render/Repainter.h"

#include <cairo.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/BandPainter.h"
#include "platform/render/SurfaceDifference.h"

namespace vt {

namespace {
// Ids start at 1, so a fresh RepaintRecord, whose repainter is 0, belongs to no repainter.
std::atomic<std::uint64_t> nextRepainter{1};
}  // namespace

Repainter::Repainter() : _id(nextRepainter++) {
  const char* check = std::getenv("VANTRELLO_CHECK_REPAINTS");
  _checkWhole = check && std::string_view(check) == "on";
}

Repainter::~Repainter() {
  // Only the comparison surface is owned; _surface is the caller's and is not released here.
  if (_whole) cairo_surface_destroy(_whole);
}

const Region& Repainter::repaint(const Stage& stage, cairo_surface_t* surface, const Matrix& toSurface) {
  ++_frame;
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const PixelRect whole{0, 0, width, height};
  if (surface != _surface || width != _width || height != _height || !(toSurface == _toSurface) ||
      stage.color() != _color)
    _all = true;
  _surface = surface, _width = width, _height = height, _toSurface = toSurface, _color = stage.color();

  // The walk runs every frame, since it keeps the records that the next frame is compared with.
  ChangeFinder finder(_id, _frame, _underlay.pointId());
  const auto& changes = finder.find(stage, toSurface);
  _underlay.fit(width, height, BandPainter::BAND_HEIGHT);
  if (_all) _underlay.clear();
  const ChangeFinder::Point held = finder.held();
  // Kept pixels can be reused only if nothing drawn before the held object changed, since those
  // pixels lie under it.
  const DisplayObject* resumeFrom = held.object && held.startable && !held.changedBefore ? held.object : nullptr;
  // The point moves to the first change once it has stayed at one object for two frames.
  const DisplayObject* first = finder.firstChange();
  const std::uint64_t firstId = first ? first->id() : 0;
  // A frame without changes stores 0, so the two frames must be consecutive.
  const bool settled = firstId != 0 && firstId == _lastFirstChange;
  _lastFirstChange = firstId;
  _underlay.plan(resumeFrom, settled ? first : resumeFrom);
  _changed.clear();
  const bool repaintsAll = _all;
  if (_all) {
    _changed = BandPainter::allBands(width, height);
    _all = false;
  } else {
    // The count rounds up for a shorter last band: with bands of 64 rows, a height of 100 gives
    // (100 + 63) / 64 = 2.
    std::vector<bool> dirty((height + BandPainter::BAND_HEIGHT - 1) / BandPainter::BAND_HEIGHT, false);
    for (const auto& change : changes) {
      const PixelRect rows = PixelRect::covering(change).intersected(whole);
      if (rows.isEmpty()) continue;
      // bottom() is exclusive, hence the - 1: with bands of 64 rows, rows 64 to 127 give 64 / 64 =
      // 1 and 127 / 64 = 1. Without it, a change reaching the last row could index past the end of
      // dirty.
      for (int band = rows.y / BandPainter::BAND_HEIGHT; band <= (rows.bottom() - 1) / BandPainter::BAND_HEIGHT; ++band)
        dirty[band] = true;
    }
    for (std::size_t band = 0; band < dirty.size(); ++band)
      if (dirty[band]) _changed.add(BandPainter::bandAt(int(band) * BandPainter::BAND_HEIGHT, width, height));
  }
  if (!_changed.isEmpty()) BandPainter::paint(surface, stage, stage.color(), toSurface, _changed, _id, _frame, &_underlay);
  _underlay.finish();
  if (_checkWhole && !repaintsAll) compareWithWhole(stage, surface, toSurface);
  return _changed;
}

void Repainter::compareWithWhole(const Stage& stage, cairo_surface_t* surface, const Matrix& toSurface) {
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (!_whole || cairo_image_surface_get_width(_whole) != _width || cairo_image_surface_get_height(_whole) != _height ||
      cairo_image_surface_get_format(_whole) != format) {
    if (_whole) cairo_surface_destroy(_whole);
    _whole = cairo_image_surface_create(format, _width, _height);
  }
  stage.render(_whole, toSurface);
  cairo_surface_flush(_whole);
  cairo_surface_flush(surface);
  const SurfaceDifference difference = differenceOf(surface, _whole);
  if (difference.none()) return;
  std::string painted;
  for (const PixelRect& r : _changed.rects())
    painted += " " + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height);
  const PixelRect& at = difference.bounds;
  log("Repaint check: frame " + std::to_string(_frame) + " repainted in part differs from a whole repaint in " +
      std::to_string(difference.pixels) + " pixels within " + std::to_string(at.x) + "," + std::to_string(at.y) + " " +
      std::to_string(at.width) + "x" + std::to_string(at.height) + " (repainted:" + (painted.empty() ? " nothing" : painted) +
      ")");
  // What the repaint kept is not to be trusted: the whole frame is shown, and the next one is whole.
  cairo_t* cr = cairo_create(surface);
  // SOURCE replaces the old pixels, alpha included, where the default OVER would blend translucent
  // ones with them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, _whole, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // This follows the log, which lists the partial bands, and makes repaint() return the whole
  // surface as painted.
  _changed = BandPainter::allBands(_width, _height);
  _all = true;
}

}  // namespace vt
