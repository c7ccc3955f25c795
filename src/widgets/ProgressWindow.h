#pragma once
#include <memory>

#include "widgets/MWindow.h"
#include "widgets/ProgressBar.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// The bar record of a progress window: colour, x, y, width, height, vertical, onTop. Missing or zero
// values take their defaults, which are written back into the record.
using ProgressBarSettings = SettingsRecord;

// A value window with a progress bar under or over its picture: a level as a share of the highest
// level with the level number as text, or spins left as a share of the spins awarded.
class ProgressWindow : public MWindow {
 public:
  static constexpr std::uint32_t DEFAULT_BAR_COLOUR = 0xBFBF00;

  ProgressWindow(const WindowSettings& settings, const FontFxSettings* fontFx = nullptr, bool center = true,
                 ProgressBarSettings* barSettings = nullptr);

  // Passes the amount to the bar; without a bar nothing happens.
  void setProgressAmount(double amount);
  const std::shared_ptr<ProgressBar>& bar() const { return _bar; }
  void dispose() override;

 private:
  ProgressWindow(const WindowSettings& settings, const FontFxSettings* fontFx, bool center,
                 std::shared_ptr<ProgressBar> bar, bool barOnTop);
  static std::shared_ptr<ProgressBar> makeBar(ProgressBarSettings* settings);
  static WindowSettings withBackground(const WindowSettings& settings, const std::shared_ptr<ProgressBar>& bar,
                                       bool barOnTop);

  std::shared_ptr<ProgressBar> _bar;
  DisplayObjectPtr _picture;
};

}  // namespace vt
