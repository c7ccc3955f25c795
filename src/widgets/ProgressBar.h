#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Container.h"

namespace vt {

// A drawn, rounded, soft-edged bar whose length follows an amount from 0 to 1: horizontal bars grow
// to the right of (x, y), vertical ones upwards from it.
class ProgressBar : public Container {
 public:
  static constexpr double INITIAL_AMOUNT = 0.05;

  ProgressBar(std::uint32_t colour, int x, int y, int maxWidth, int maxHeight, bool vertical = false,
              double bevelStrength = 0, double gradientBevelStrength = 0, double blurStrength = 5);

  double progressAmount() const { return _amount; }
  // Clamped to 0..1, then the bar is redrawn.
  void setProgressAmount(double amount);
  void dispose();

 private:
  void draw();
  FilterList barFilters() const;

  double _amount = INITIAL_AMOUNT;
  int _length;
  int _thickness;
  bool _vertical;
  int _x, _y;
  std::uint32_t _colour;
  double _bevelStrength, _gradientBevelStrength, _blurStrength;
  std::shared_ptr<Container> _drawing = std::make_shared<Container>();
};

}  // namespace vt
