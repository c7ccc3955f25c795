/*
 * Converts between Matrix and cairo's matrix type, and reads, replaces or extends a context's
 * transform.
 */
#pragma once
#include <cairo.h>

#include "platform/display/Geometry.h"

namespace vt {

inline cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return cm;
}

inline Matrix currentMatrix(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Cairo's yx is b and its xy is c; swapping them would turn rotations the other way.
  return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

inline void setMatrix(cairo_t* cr, const Matrix& m) {
  const cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(cr, &cm);
}

// Adds `m` inside the current transform, so it acts on coordinates first; setMatrix() discards the
// current one.
inline void transform(cairo_t* cr, const Matrix& m) {
  const cairo_matrix_t cm = toCairo(m);
  cairo_transform(cr, &cm);
}

}  // namespace vt
