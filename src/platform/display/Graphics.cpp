/*
 * Records vector drawing as a list of commands and turns it into cairo paths on demand. The
 * drawing calls append commands while growing the bounds and raising the version, and nothing is
 * painted at that point. Painting, outline extraction and hit testing all go through one replay,
 * which hands over each finished path with the fill and line in force, so the three agree on the
 * geometry. A line style has to be set before the points it applies to, because the bounds are
 * padded with the width current at each call.
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt {

namespace {
void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// A cairo pattern for a gradient; stop alphas are multiplied by `alpha`.
cairo_pattern_t* gradientPattern(const GradientFill& g, double alpha) {
  cairo_pattern_t* pattern = g.type == GradientType::Linear ? cairo_pattern_create_linear(-1, 0, 1, 0)
                                                            : cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  // Lists of unequal length are cut to the shortest, so a stop is added only when it has a colour,
  // an alpha and a ratio.
  const std::size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t c = g.colors[i];
    cairo_pattern_add_color_stop_rgba(pattern, std::clamp(g.ratios[i] / 255.0, 0.0, 1.0), ((c >> 16) & 0xFF) / 255.0,
                                      ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                      std::clamp(g.alphas[i], 0.0, 1.0) * alpha);
  }
  cairo_matrix_t m;
  // Cairo's pattern matrix leads from user space to pattern space, while box places the gradient
  // in the shape, hence the inverse.
  const Matrix inv = g.box.inverted();
  cairo_matrix_init(&m, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
  cairo_pattern_set_matrix(pattern, &m);
  // Beyond its two ends the gradient continues with the end colours instead of turning
  // transparent.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  return pattern;
}

void setFill(cairo_t* cr, const Fill& fill, double alpha) {
  if (const auto* solid = std::get_if<SolidFill>(&fill)) {
    setColor(cr, solid->color, std::clamp(solid->alpha, 0.0, 1.0) * alpha);
    return;
  }
  cairo_pattern_t* pattern = gradientPattern(std::get<GradientFill>(fill), alpha);
  cairo_set_source(cr, pattern);
  // The context holds its own reference to the source, so this gives up just the one from
  // creation.
  cairo_pattern_destroy(pattern);
}

void ellipsePath(cairo_t* cr, const Rectangle& box) {
  if (box.width <= 0 || box.height <= 0) return;
  // The unit circle is stretched to the box by the temporary transform. Restoring before anything
  // is stroked keeps the points already added but drops the scale, so a line along the ellipse has
  // an even width.
  cairo_save(cr);
  cairo_translate(cr, box.x + box.width / 2, box.y + box.height / 2);
  cairo_scale(cr, box.width / 2, box.height / 2);
  // Without a new sub-path, the arc would be joined to the current point by a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, const Rectangle& r, double rx, double ry) {
  // Radii are limited to half the side so that opposite corners cannot overlap: a radius of 30 on
  // a width of 40 becomes 20. If either one ends up at 0 or less, the plain rectangle is used.
  rx = std::min(rx, r.width / 2);
  ry = std::min(ry, r.height / 2);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    return;
  }
  const double pi = std::numbers::pi;
  auto corner = [&](double cx, double cy, double from) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, from + pi / 2);
    cairo_restore(cr);
  };
  // The corners run clockwise from the top right. Each arc is joined to the previous one by a line
  // that cairo adds itself, which makes the right, bottom and left edges, and closing the path
  // makes the top one.
  cairo_new_sub_path(cr);
  corner(r.right() - rx, r.y + ry, -pi / 2);
  corner(r.right() - rx, r.bottom() - ry, 0);
  corner(r.x + rx, r.bottom() - ry, pi / 2);
  corner(r.x + rx, r.y + ry, pi);
  cairo_close_path(cr);
}
}  // namespace

Matrix Graphics::gradientBox(double width, double height, double rotation, double tx, double ty) {
  const double cosR = std::cos(rotation), sinR = std::sin(rotation);
  const Matrix turn{cosR, sinR, -sinR, cosR, 0, 0};
  // The gradient space is centred on 0, so it is scaled by half the size, turned about its centre
  // and then moved to the middle of the box. With width 200, tx 0 and no rotation, x = -1 lands on
  // 0 and x = 1 on 200.
  return Matrix::scaling(width / 2, height / 2).concat(turn).concat(Matrix::translation(tx + width / 2, ty + height / 2));
}

void Graphics::add(Command command) {
  _commands.push_back(std::move(command));
  ++_version;
}

void Graphics::include(Point p) {
  // Half the current line width is added on all sides: with a thickness of 4, the point 10,10
  // covers 8 to 12. The first point sets the extremes outright, since merging with the initial
  // zeros would pull the origin into the bounds.
  const double l = p.x - _lineHalf, t = p.y - _lineHalf, r = p.x + _lineHalf, b = p.y + _lineHalf;
  if (!_hasPoints) {
    _minX = l, _minY = t, _maxX = r, _maxY = b;
    _hasPoints = true;
  } else {
    _minX = std::min(_minX, l), _minY = std::min(_minY, t);
    _maxX = std::max(_maxX, r), _maxY = std::max(_maxY, b);
  }
  _bounds = {_minX, _minY, _maxX - _minX, _maxY - _minY};
}

void Graphics::beginFill(std::uint32_t color, double alpha) { add(SetFill{SolidFill{color, alpha}}); }

void Graphics::beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& box) {
  add(SetFill{GradientFill{type, std::move(colors), std::move(alphas), std::move(ratios), box}});
}

void Graphics::endFill() { add(SetFill{std::nullopt}); }

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
  // A negative or NaN thickness means no line, and is also recorded so that it ends the style
  // before it.
  if (thickness < 0 || std::isnan(thickness)) return clearLineStyle();
  // A hairline (0) still draws one pixel wide.
  thickness = std::max(thickness, 1.0);
  _lineHalf = thickness / 2;
  add(SetLine{LineStyle{thickness, color, alpha}});
}

void Graphics::clearLineStyle() {
  _lineHalf = 0;
  add(SetLine{std::nullopt});
}

void Graphics::moveTo(double x, double y) {
  include({x, y});
  add(MoveTo{{x, y}});
}

void Graphics::lineTo(double x, double y) {
  include({x, y});
  add(LineTo{{x, y}});
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
  // A curve stays within the hull of its start, control and end points, so including the control
  // point is sufficient though generous. From 0,0 through 50,100 to 100,0 the bounds reach y =
  // 100, while the curve peaks at 50.
  include({cx, cy});
  include({ax, ay});
  add(CurveTo{{cx, cy}, {ax, ay}});
}

void Graphics::drawRect(double x, double y, double w, double h) { drawRoundRect(x, y, w, h, 0, 0); }

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight) {
  // A negative height, which is the default argument, or NaN means round corners with the same
  // diameter in both directions.
  if (ellipseHeight < 0 || std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
  include({x, y});
  include({x + w, y + h});
  add(RoundRect{{x, y, w, h}, ellipseWidth / 2, ellipseHeight / 2});
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
  include({x, y});
  include({x + w, y + h});
  add(Ellipse{{x, y, w, h}});
}

void Graphics::clear() {
  _commands.clear();
  _hasPoints = false;
  _bounds = {};
  _lineHalf = 0;
  // The version goes on counting instead of restarting, so a new drawing cannot be taken for an
  // earlier one with the same number.
  ++_version;
}

// Builds the paths in `cr` and calls flush(fill, line) whenever the recorded paths are complete: at a
// change of fill or line style and at the end.
template <class Flush>
void Graphics::replay(cairo_t* cr, Flush&& flush) const {
  // These point into the recorded commands, so flush must not add to or clear the drawing while it
  // runs.
  const Fill* fill = nullptr;
  const LineStyle* line = nullptr;
  Point pen{0, 0};
  // Flushing has to come before the style changes, because the path collected so far belongs to
  // the old fill and line. Flush may leave the path in place, as it is discarded right after.
  auto finish = [&] {
    flush(fill, line);
    cairo_new_path(cr);
  };
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  for (const Command& command : _commands) {
    if (const auto* m = std::get_if<MoveTo>(&command)) {
      cairo_move_to(cr, m->to.x, m->to.y);
      pen = m->to;
    } else if (const auto* l = std::get_if<LineTo>(&command)) {
      cairo_line_to(cr, l->to.x, l->to.y);
      pen = l->to;
    } else if (const auto* c = std::get_if<CurveTo>(&command)) {
      // A quadratic curve as the equivalent cubic.
      const Point c1{pen.x + 2.0 / 3 * (c->control.x - pen.x), pen.y + 2.0 / 3 * (c->control.y - pen.y)};
      const Point c2{c->to.x + 2.0 / 3 * (c->control.x - c->to.x), c->to.y + 2.0 / 3 * (c->control.y - c->to.y)};
      cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, c->to.x, c->to.y);
      pen = c->to;
    } else if (const auto* e = std::get_if<Ellipse>(&command)) {
      ellipsePath(cr, e->box);
    } else if (const auto* r = std::get_if<RoundRect>(&command)) {
      roundRectPath(cr, r->box, r->rx, r->ry);
    } else if (const auto* f = std::get_if<SetFill>(&command)) {
      finish();
      // Starting a new path loses cairo's current point, so it is put back for a line that carries
      // on after the style change.
      cairo_move_to(cr, pen.x, pen.y);
      fill = f->fill ? &*f->fill : nullptr;
    } else if (const auto* s = std::get_if<SetLine>(&command)) {
      finish();
      cairo_move_to(cr, pen.x, pen.y);
      line = s->line ? &*s->line : nullptr;
    }
  }
  finish();
}

void Graphics::draw(cairo_t* cr, double alpha) const {
  cairo_save(cr);
  // Shapes that overlap within one fill cut holes in each other: a circle drawn inside a rectangle
  // leaves an opening.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  replay(cr, [&](const Fill* fill, const LineStyle* line) {
    if (fill) {
      setFill(cr, *fill, alpha);
      // The path is kept so that the line can be stroked along it, on top of the fill.
      cairo_fill_preserve(cr);
    }
    if (line) {
      setColor(cr, line->color, std::clamp(line->alpha, 0.0, 1.0) * alpha);
      cairo_set_line_width(cr, line->thickness);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke_preserve(cr);
    }
  });
  cairo_restore(cr);
}

bool Graphics::isSingleFill() const {
  int fills = 0;
  for (const Command& command : _commands) {
    if (const auto* line = std::get_if<SetLine>(&command); line && line->line) return false;
    if (const auto* fill = std::get_if<SetFill>(&command); fill && fill->fill) ++fills;
  }
  // A drawing without a fill passes too, and addFillPath then leaves an empty path.
  return fills <= 1;
}

void Graphics::addFillPath(cairo_t* cr) const {
  cairo_path_t* outline = nullptr;
  replay(cr, [&](const Fill* fill, const LineStyle*) {
    // The path is copied because replay discards it after each flush; later fills are ignored. The
    // context's earlier path is replaced, and the fill rule is left to the caller, where draw uses
    // even-odd.
    if (fill && !outline) outline = cairo_copy_path(cr);
  });
  cairo_new_path(cr);
  if (!outline) return;
  cairo_append_path(cr, outline);
  cairo_path_destroy(outline);
}

bool Graphics::contains(Point p) const {
  // This cheap test rules out most distant points before a path is built, with a margin of 1
  // around the bounds.
  if (!_bounds.inflated(1, 1).contains(p.x, p.y)) return false;
  // Nothing is painted here: the tiny surface exists because cairo needs one for a context, and
  // the fill and stroke tests work on geometry beyond its size. Alpha plays no part, so a fully
  // transparent fill still counts as a hit.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  bool hit = false;
  replay(cr, [&](const Fill* fill, const LineStyle* line) {
    if (fill) {
      hit = hit || cairo_in_fill(cr, p.x, p.y);
    }
    if (line) {
      cairo_set_line_width(cr, line->thickness);
      hit = hit || cairo_in_stroke(cr, p.x, p.y);
    }
  });
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return hit;
}

}  // namespace vt
