#include "platform/render/Repainter.h"

#include <cairo.h>

#include <atomic>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/render/BandPainter.h"

namespace vt {

namespace {
std::atomic<std::uint64_t> nextRepainter{1};
}  // namespace

Repainter::Repainter() : _id(nextRepainter++) {}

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
  const DisplayObject* resumeFrom = held.object && held.startable && !held.changedBefore ? held.object : nullptr;
  // The point moves to the first change once it has stayed at one object for two frames.
  const DisplayObject* first = finder.firstChange();
  const std::uint64_t firstId = first ? first->id() : 0;
  const bool settled = firstId != 0 && firstId == _lastFirstChange;
  _lastFirstChange = firstId;
  _underlay.plan(resumeFrom, settled ? first : resumeFrom);
  _changed.clear();
  if (_all) {
    _changed = BandPainter::allBands(width, height);
    _all = false;
  } else {
    std::vector<bool> dirty((height + BandPainter::BAND_HEIGHT - 1) / BandPainter::BAND_HEIGHT, false);
    for (const auto& change : changes) {
      const PixelRect rows = PixelRect::covering(change).intersected(whole);
      if (rows.isEmpty()) continue;
      for (int band = rows.y / BandPainter::BAND_HEIGHT; band <= (rows.bottom() - 1) / BandPainter::BAND_HEIGHT; ++band)
        dirty[band] = true;
    }
    for (std::size_t band = 0; band < dirty.size(); ++band)
      if (dirty[band]) _changed.add(BandPainter::bandAt(int(band) * BandPainter::BAND_HEIGHT, width, height));
  }
  if (!_changed.isEmpty()) BandPainter::paint(surface, stage, stage.color(), toSurface, _changed, _id, _frame, &_underlay);
  _underlay.finish();
  return _changed;
}

}  // namespace vt
