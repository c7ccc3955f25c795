#include "platform/render/Renderer.h"

#include <cairo.h>

#include <bit>
#include <cmath>
#include <utility>

#include "platform/display/CairoMatrix.h"
#include "platform/display/Graphics.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/MultiplyBlend.h"
#include "platform/render/RenderCache.h"
#include "platform/render/RepaintRecord.h"
#include "platform/render/ResumePoints.h"

namespace vt {

namespace {

// Off while probing single pixels, so that a probe does not replace an object's kept image.
bool keepImages = true;
// The part of the current target, in its pixels, that can show anything: the target less the scroll
// rectangles and outline masks drawn through so far.
Rectangle showable;
// The partial repaint under way on the outermost target, if any.
const Renderer::RepaintArea* repaint = nullptr;
// Where a repaint over kept pixels resumes drawing and keeps pixels: only while drawing straight
// onto the outermost target.
ResumePoints* points = nullptr;

// Sets what the drawing below may show, what it repaints and where it resumes, until the end of the
// scope.
class DrawScope {
 public:
  DrawScope(const Rectangle& area, const Renderer::RepaintArea* part, ResumePoints* resume = nullptr)
      : _area(std::exchange(showable, area)), _part(std::exchange(repaint, part)), _points(std::exchange(points, resume)) {}
  ~DrawScope() {
    showable = _area;
    repaint = _part;
    points = _points;
  }
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;

 private:
  Rectangle _area;
  const Renderer::RepaintArea* _part;
  ResumePoints* _points;
};

// The part of the target that the context's clip lets through, in device pixels.
Rectangle deviceClip(cairo_t* cr) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_restore(cr);
  return {x1, y1, x2 - x1, y2 - y1};
}

// Whether a partial repaint may leave the object out: its recorded bounds miss the repainted part.
bool outsideRepaint(const DisplayObject& o) {
  if (!repaint) return false;
  const auto& record = o.repaintRecord();
  if (!record || record->repainter != repaint->repainter || record->frame != repaint->frame || !record->drawn)
    return false;
  return !repaint->band.intersects(PixelRect::covering(record->bounds));
}

// A mask that is a plain vector drawing cuts by its outline, with no offscreen image.
bool masksByOutline(const DisplayObject& mask) {
  const Graphics* drawing = mask.vectorDrawing();
  return drawing && !mask.scrollRect() && drawing->isSingleFill();
}

bool needsOffscreen(const DisplayObject& o) {
  return !o.filterList().empty() || (o.mask() && !masksByOutline(*o.mask())) || !o.colorTransform().isIdentity() ||
         o.blendMode() != BlendMode::Normal;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t mixDouble(std::uint64_t h, double v) { return mix(h, std::bit_cast<std::uint64_t>(v)); }

// Identifies the state of everything that a subtree's pixels depend on. The placement of the subtree's
// root is left out: the image is made in the root's own space.
std::uint64_t signature(const DisplayObject& o, std::uint64_t h = 0, bool isRoot = true) {
  const ContentVersion content = o.contentVersion();
  h = mix(mix(mix(mix(h, o.id()), content.revision), content.source), content.sourceVersion);
  if (!isRoot) h = mix(h, o.placementVersion());
  if (o.mask()) h = signature(*o.mask(), mix(h, 1), false);
  for (const auto& child : o.displayedChildren()) h = signature(*child, h, false);
  return mix(h, 2);
}

// The mask's own space -> the masked object's own space.
Matrix maskToObject(const DisplayObject& o, const DisplayObject& mask) {
  const Matrix objectToRoot = o.holder() ? o.matrix().concat(o.holder()->concatenatedMatrix()) : o.matrix();
  // A mask outside the tree is placed like a sibling of the object.
  const DisplayObject* maskHolder = mask.holder() ? mask.holder() : o.holder();
  const Matrix maskToRoot = maskHolder ? mask.matrix().concat(maskHolder->concatenatedMatrix()) : mask.matrix();
  return maskToRoot.concat(objectToRoot.inverted());
}

cairo_operator_t blendOperator(BlendMode mode) {
  switch (mode) {
    case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Add: return CAIRO_OPERATOR_ADD;
    default: return CAIRO_OPERATOR_OVER;
  }
}

void drawChild(cairo_t* cr, const DisplayObject& o, double alpha);
void drawBody(cairo_t* cr, const DisplayObject& o, double alpha);

// Whether a transform shows anything: one that flattens what it places (a scale of 0) or is not a
// number shows nothing, and cairo refuses it by refusing every later drawing on the context.
bool showsAnything(const Matrix& m) {
  const double det = m.a * m.d - m.b * m.c;
  return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// Clips to the outline of a vector mask; a mask flattened to nothing hides everything.
void clipToMask(cairo_t* cr, const DisplayObject& o, const DisplayObject& mask) {
  const Matrix toObject = maskToObject(o, mask);
  if (!showsAnything(toObject)) {
    cairo_rectangle(cr, 0, 0, 0, 0);
    cairo_clip(cr);
    showable = Rectangle{};
    return;
  }
  cairo_save(cr);
  transform(cr, toObject);
  mask.vectorDrawing()->addFillPath(cr);
  showable = showable.intersected(currentMatrix(cr).apply(mask.vectorDrawing()->bounds()));
  cairo_restore(cr);  // the path stays where it was built
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
}

// Content and children at the context's transform (the object's own space), without offscreen work.
// A vector mask clips here unless the caller applies the mask to the finished image.
void drawPlain(cairo_t* cr, const DisplayObject& o, double alpha, bool clipByMask = true) {
  const auto& children = o.displayedChildren();
  const bool hasContent = !o.contentBounds().isEmpty();
  const bool group = alpha < 1 && (children.size() + (hasContent ? 1 : 0)) > 1;
  cairo_save(cr);
  DrawScope scope(showable, repaint, points);
  if (clipByMask && o.mask()) clipToMask(cr, o, *o.mask());
  if (const auto& scroll = o.scrollRect()) {
    cairo_rectangle(cr, 0, 0, scroll->width, scroll->height);
    cairo_clip(cr);
    showable = showable.intersected(currentMatrix(cr).apply(Rectangle{0, 0, scroll->width, scroll->height}));
    cairo_translate(cr, -scroll->x, -scroll->y);
  }
  auto drawParts = [&](cairo_t* target) {
    const double inner = group ? 1.0 : alpha;
    if (hasContent && !(points && points->skipping())) o.drawContent(target, inner);
    for (const auto& child : children) drawChild(target, *child, inner);
  };
  if (group)
    Renderer::drawLayer(cr, o.scrollRect() ? Rectangle{0, 0, o.scrollRect()->width, o.scrollRect()->height} : o.localBounds(),
                        alpha, drawParts);
  else
    drawParts(cr);
  cairo_restore(cr);
}

cairo_surface_t* renderProcessed(const DisplayObject& o, const Matrix& world, int left, int top, int width,
                                 int height) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {  // too large for memory: nothing is shown
    cairo_surface_destroy(image);
    return nullptr;
  }
  // The image is whole whatever part of the target is being repainted.
  DrawScope scope(Rectangle{0, 0, double(width), double(height)}, nullptr);
  cairo_t* cr = cairo_create(image);
  setMatrix(cr, world.concat(Matrix::translation(-left, -top)));
  drawPlain(cr, o, 1.0, false);
  cairo_destroy(cr);
  for (const auto& filter : o.filterList()) applyFilter(image, filter);
  if (!o.colorTransform().isIdentity()) applyColorTransform(image, o.colorTransform());
  if (const auto& mask = o.mask()) {
    cairo_surface_t* coverage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* mc = cairo_create(coverage);
    setMatrix(mc, maskToObject(o, *mask).concat(world).concat(Matrix::translation(-left, -top)));
    drawBody(mc, *mask, 1.0);
    cairo_destroy(mc);
    cairo_t* ic = cairo_create(image);
    cairo_set_operator(ic, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(ic, coverage, 0, 0);
    cairo_paint(ic);
    cairo_destroy(ic);
    cairo_surface_destroy(coverage);
  }
  return image;
}

// Through an offscreen image: filters, colour transform, mask, then composited with the blend mode.
void drawProcessed(cairo_t* cr, const DisplayObject& o, double alpha) {
  const Matrix world = currentMatrix(cr);
  const FilterReach reach = filterReach(o.filterList());
  Rectangle area = world.apply(o.localBounds());
  if (area.isEmpty()) return;
  area = reach.around(area).intersected(reach.around(showable));
  if (area.isEmpty()) return;
  const int left = int(std::floor(area.x)), top = int(std::floor(area.y));
  const int width = int(std::ceil(area.right())) - left, height = int(std::ceil(area.bottom())) - top;

  const double wholeX = std::floor(world.tx), wholeY = std::floor(world.ty);
  const Matrix linear{world.a, world.b, world.c, world.d, world.tx - wholeX, world.ty - wholeY};
  std::uint64_t sig = signature(o);
  if (o.mask()) sig = mix(sig, Renderer::maskState(o));
  auto& cache = o.renderCache();
  const int offsetX = left - int(wholeX), offsetY = top - int(wholeY);
  if (!cache || cache->signature != sig || !(cache->linear == linear) || cache->offsetX != offsetX ||
      cache->offsetY != offsetY || cache->width != width || cache->height != height) {
    auto fresh = std::make_shared<RenderCache>();
    fresh->signature = sig;
    fresh->linear = linear;
    fresh->offsetX = offsetX, fresh->offsetY = offsetY, fresh->width = width, fresh->height = height;
    fresh->image = renderProcessed(o, world, left, top, width, height);
    if (!fresh->image) return;
    if (!keepImages) {
      cairo_save(cr);
      cairo_identity_matrix(cr);
      cairo_set_source_surface(cr, fresh->image, left, top);
      cairo_paint_with_alpha(cr, alpha);
      cairo_restore(cr);
      return;
    }
    cache = std::move(fresh);
  }
  if (o.blendMode() == BlendMode::Multiply && multiplyInto(cr, cache->image, left, top, alpha)) return;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, blendOperator(o.blendMode()));
  cairo_set_source_surface(cr, cache->image, left, top);
  if (alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void drawBody(cairo_t* cr, const DisplayObject& o, double alpha) {
  if (needsOffscreen(o))
    drawProcessed(cr, o, alpha);
  else
    drawPlain(cr, o, alpha);
}

void drawChild(cairo_t* cr, const DisplayObject& o, double alpha) {
  alpha *= o.alpha();
  const bool shown = o.visible() && !o.isMask() && alpha > 0 && !outsideRepaint(o);
  if (points && !points->pass(o, shown)) return;
  if (!shown || !showsAnything(o.matrix())) return;
  cairo_save(cr);
  transform(cr, o.matrix());
  drawBody(cr, o, std::min(alpha, 1.0));
  cairo_restore(cr);
}

}  // namespace

void Renderer::draw(cairo_t* cr, const DisplayObject& object) {
  DrawScope scope(deviceClip(cr), nullptr);
  drawChild(cr, object, 1.0);
}

void Renderer::drawUntransformed(cairo_t* cr, const DisplayObject& object, bool) {
  DrawScope scope(deviceClip(cr), nullptr);
  drawBody(cr, object, 1.0);
}

Renderer::Resumed Renderer::drawUntransformed(cairo_t* cr, const DisplayObject& object, const RepaintArea& area) {
  const PixelRect& s = area.surface;
  ResumePoints resume(area.resumeAt, area.keepAt, area.keep ? &area.keep : nullptr);
  DrawScope scope(Rectangle{double(s.x), double(s.y), double(s.width), double(s.height)}, &area,
                  area.resumeAt || area.keepAt ? &resume : nullptr);
  drawBody(cr, object, 1.0);
  return {resume.resumed(), resume.kept()};
}

void Renderer::drawLayer(cairo_t* cr, const Rectangle& userBounds, double alpha,
                         const std::function<void(cairo_t*)>& draw) {
  const Rectangle held = currentMatrix(cr).apply(userBounds).inflated(1, 1).intersected(showable);
  const Rectangle needed = held.intersected(deviceClip(cr));
  if (needed.isEmpty()) return;
  // The layer starts at the corner of what it holds whatever part of it is drawn now.
  const int left = int(std::floor(held.x)), top = int(std::floor(held.y));
  const int width = int(std::ceil(needed.right())) - left, height = int(std::ceil(needed.bottom())) - top;
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(layer) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(layer);
    return;
  }
  {
    const Rectangle& s = showable;
    DrawScope scope(Rectangle{s.x - left, s.y - top, s.width, s.height}, repaint);
    cairo_t* lc = cairo_create(layer);
    setMatrix(lc, currentMatrix(cr).concat(Matrix::translation(-left, -top)));
    draw(lc);
    cairo_destroy(lc);
  }
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer, left, top);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

bool Renderer::drawsOffscreen(const DisplayObject& object) { return needsOffscreen(object); }

std::uint64_t Renderer::maskState(const DisplayObject& object) {
  if (!object.mask()) return 0;
  std::uint64_t state = signature(*object.mask());
  const Matrix m = maskToObject(object, *object.mask());
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) state = mixDouble(state, v);
  return state | 1;
}

bool Renderer::coversPoint(const DisplayObject& object, Point global) {
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(probe);
  const Matrix toRoot = object.holder() ? object.matrix().concat(object.holder()->concatenatedMatrix()) : object.matrix();
  setMatrix(cr, toRoot.concat(Matrix::translation(0.5 - global.x, 0.5 - global.y)));
  keepImages = false;
  {
    DrawScope scope(Rectangle{0, 0, 1, 1}, nullptr);
    drawBody(cr, object, 1.0);
  }
  keepImages = true;
  cairo_destroy(cr);
  cairo_surface_flush(probe);
  const bool covered = cairo_image_surface_get_data(probe)[3] != 0;
  cairo_surface_destroy(probe);
  return covered;
}

}  // namespace vt
