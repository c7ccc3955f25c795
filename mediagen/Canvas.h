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

// A box on a canvas.
struct TextBox {
  double x, y, width, height;
};

// The box inside a rounded rectangle (x, y, w, h, radius) where a text keeps `margin` pixels from
// its outline, the rounded corners included: set in by `margin` and one pixel more above and below,
// and at the sides by as much as the corners' curve asks for at that height.
TextBox insideRounded(double x, double y, double w, double h, double radius, double margin);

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
  // A round, lit ball: `light` where the light falls on its upper left, `dark` at its edge.
  void ball(double cx, double cy, double radius, const Colour& light, const Colour& dark);
  // `count` rays from the middle to `radius`, each `width` radians wide, fading from `colour` to clear.
  void rays(double cx, double cy, double radius, int count, double width, const Colour& colour);
  // Text laid out by Pango in the box, shrunk from `size` pixels until its ink (outline included)
  // fits, and that ink centred vertically in the box. An outline of `outlineWidth` pixels in
  // `outline` is drawn below the fill when its alpha is above 0.
  void text(const std::string& text, double x, double y, double w, double h, double size, const Colour& fill,
            Align align = Align::Centre, bool bold = true, const Colour& outline = {0, 0, 0, 0},
            double outlineWidth = 3);
  // The same for letters that belong to a drawing (a card's rank and pips, a coin's mark), which
  // are drawn even when the texts are left out.
  void glyphs(const std::string& text, double x, double y, double w, double h, double size, const Colour& fill,
              Align align = Align::Centre, const Colour& outline = {0, 0, 0, 0}, double outlineWidth = 3);
  // From now on draws everything but texts, so that a picture's texts can be told apart from the
  // rest of it (a caption from the plate it stands on).
  void leaveOutTexts() { _withTexts = false; }

  // Writers; both refuse to return silently on failure and throw std::runtime_error naming the file.
  void writePng(const std::filesystem::path& path);
  void writeJpeg(const std::filesystem::path& path, int quality = 90);

 private:
  int _width;
  int _height;
  cairo_surface_t* _surface;
  cairo_t* _cr;
  bool _withTexts = true;

  void drawText(const std::string& text, double x, double y, double w, double h, double size, const Colour& fill,
                Align align, bool bold, const Colour& outline, double outlineWidth);
};

}  // namespace vt::media
