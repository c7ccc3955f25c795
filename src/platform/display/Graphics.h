#pragma once
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/Geometry.h"

typedef struct _cairo cairo_t;

namespace vt {

enum class GradientType { Linear, Radial };

// A gradient in its own space: linear runs from x = -1 to x = 1, radial from the centre to radius 1.
// `box` places that space in the shape (see Graphics::gradientBox).
struct GradientFill {
  GradientType type = GradientType::Linear;
  std::vector<std::uint32_t> colors;
  std::vector<double> alphas;
  std::vector<double> ratios;  // 0..255
  Matrix box;
};

struct SolidFill {
  std::uint32_t color = 0;
  double alpha = 1;
};

using Fill = std::variant<SolidFill, GradientFill>;

struct LineStyle {
  double thickness = 1;
  std::uint32_t color = 0;
  double alpha = 1;
};

// Vector drawing recorded as commands and replayed by the renderer: fills (solid or gradient, with
// alpha) of the paths drawn between beginFill and endFill, and lines stroked along them.
class Graphics {
 public:
  // The matrix that spreads a gradient over a box of the given size, turned by `rotation` radians.
  static Matrix gradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);

  void beginFill(std::uint32_t color, double alpha = 1);
  void beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                         std::vector<double> ratios, const Matrix& box);
  void endFill();
  // A thickness below 0 (or no call) draws no lines.
  void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
  void clearLineStyle();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void drawRect(double x, double y, double width, double height);
  void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                     double ellipseHeight = -1);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);
  void clear();

  bool empty() const { return _commands.empty(); }
  Rectangle bounds() const { return _bounds; }
  // Changes with every command, so that cached images know when to redraw.
  std::uint64_t version() const { return _version; }

  void draw(cairo_t* cr, double alpha) const;
  // Whether the drawing is at most one fill and no lines, so that its outline can serve as a clip.
  bool isSingleFill() const;
  // Adds the outline of that fill to the context's path.
  void addFillPath(cairo_t* cr) const;
  bool contains(Point p) const;

 private:
  struct MoveTo { Point to; };
  struct LineTo { Point to; };
  struct CurveTo { Point control, to; };
  struct Ellipse { Rectangle box; };
  struct RoundRect { Rectangle box; double rx, ry; };
  struct SetFill { std::optional<Fill> fill; };
  struct SetLine { std::optional<LineStyle> line; };
  using Command = std::variant<MoveTo, LineTo, CurveTo, Ellipse, RoundRect, SetFill, SetLine>;

  void add(Command command);
  void include(Point p);
  template <class Flush>
  void replay(cairo_t* cr, Flush&& flush) const;

  std::vector<Command> _commands;
  Rectangle _bounds;
  double _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;
  bool _hasPoints = false;
  double _lineHalf = 0;
  std::uint64_t _version = 0;
};

}  // namespace vt
