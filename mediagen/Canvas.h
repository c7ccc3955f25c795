#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace vt::media {

// A colour with alpha, made from 0xRRGGBB.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
  static Colour hex(std::uint32_t rgb, double alpha = 1.0);
  Colour lighter(double amount) const;  // towards white, 0..1
  Colour darker(double amount) const;   // towards black, 0..1
  Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

enum class Align { Left, Centre, Right };

// A transparent ARGB drawing surface with the few shapes the generated pictures are made of.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return _width; }
  int height() const { return _height; }
  cairo_t* cr() { return _cr; }
  cairo_surface_t* surface() { return _surface; }

  void setColour(const Colour& c);
  // Paths.
  void roundedRect(double x, double y, double w, double h, double radius);
  void star(double cx, double cy, double outer, double inner, int points, double rotation = 0);
  // A filled rounded panel with a vertical gradient, a light rim and a soft top gloss.
  void panel(double x, double y, double w, double h, double radius, const Colour& top, const Colour& bottom,
             const Colour& rim, double rimWidth = 2);
  void verticalGradient(double x, double y, double w, double h, const Colour& top, const Colour& bottom);
  void radialGlow(double cx, double cy, double radius, const Colour& centre);
  // Text laid out by Pango in the box, shrunk from `size` pixels until its ink (outline included)
  // fits, and that ink centred vertically in the box. An outline of `outlineWidth` pixels in
  // `outline` is drawn below the fill when its alpha is above 0.
  void text(const std::string& text, double x, double y, double w, double h, double size, const Colour& fill,
            Align align = Align::Centre, bool bold = true, const Colour& outline = {0, 0, 0, 0},
            double outlineWidth = 3);

  // Writers; both refuse to return silently on failure and throw std::runtime_error naming the file.
  void writePng(const std::filesystem::path& path);
  void writeJpeg(const std::filesystem::path& path, int quality = 90);

 private:
  int _width;
  int _height;
  cairo_surface_t* _surface;
  cairo_t* _cr;
};

}  // namespace vt::media
