/*
 * Adds a progress bar to a text window, either between picture and text or beneath the picture.
 * The public constructor builds the bar from its record and passes it to the private one, which
 * arranges the layers. Afterwards the bar and the text are driven separately, through
 * setProgressAmount and the inherited setters. A null bar record gives a plain text window.
 */
#include "widgets/ProgressWindow.h"

namespace vt {

namespace {
// A missing or zero number takes the default, written back into the record.
double numberOrDefault(ProgressBarSettings& settings, const std::string& key, double fallback) {
  // Zero cannot be told from a missing key here, so a black bar colour of 0x000000 turns into the
  // default colour.
  double value = settings.number(key, 0);
  if (value == 0) {
    value = fallback;
    settings.set(key, value);
  }
  return value;
}

bool flagOrDefault(ProgressBarSettings& settings, const std::string& key, bool fallback) {
  // Presence is tested instead of the value, so a stored false is kept.
  if (!settings.has(key)) settings.set(key, fallback);
  return settings.flag(key, fallback);
}
}  // namespace

ProgressWindow::ProgressWindow(const WindowSettings& settings, const FontFxSettings* fontFx, bool center,
                               ProgressBarSettings* barSettings)
    : ProgressWindow(settings, fontFx, center, makeBar(barSettings),
                     barSettings ? flagOrDefault(*barSettings, "onTop", true) : true) {}

// The base is initialised before the members, so withBackground still sees the bar before it is
// moved into _bar. _picture is read from the caller's record, because the copy given to the base
// may hold the bar as its asset.
ProgressWindow::ProgressWindow(const WindowSettings& settings, const FontFxSettings* fontFx, bool center,
                               std::shared_ptr<ProgressBar> bar, bool barOnTop)
    : MWindow(withBackground(settings, bar, barOnTop), fontFx, center, true, nullptr, false, false),
      _bar(std::move(bar)),
      _picture(settings.object("asset")) {
  if (!_bar) return;
  // The value window put its background first; the other layer goes beneath it.
  if (barOnTop) {
    // Index 0 puts the picture beneath all the base has added, giving picture, bar, text. The
    // other branch gives bar, picture, text.
    if (_picture) addChildAt(_picture, 0);
  } else {
    addChildAt(_bar, 0);
  }
}

std::shared_ptr<ProgressBar> ProgressWindow::makeBar(ProgressBarSettings* settings) {
  if (!settings) return nullptr;
  const auto colour = static_cast<std::uint32_t>(numberOrDefault(*settings, "colour", DEFAULT_BAR_COLOUR));
  const int x = static_cast<int>(numberOrDefault(*settings, "x", 0));
  const int y = static_cast<int>(settings->number("y", 0));
  // A width or height left at 0 makes a bar that draws nothing.
  const int width = static_cast<int>(numberOrDefault(*settings, "width", 0));
  const int height = static_cast<int>(numberOrDefault(*settings, "height", 0));
  const bool vertical = flagOrDefault(*settings, "vertical", false);
  return std::make_shared<ProgressBar>(colour, x, y, width, height, vertical);
}

// Over the picture, the bar serves as the window's background, so that the text lies over the bar.
WindowSettings ProgressWindow::withBackground(const WindowSettings& settings, const std::shared_ptr<ProgressBar>& bar,
                                              bool barOnTop) {
  // The change goes into a copy, so the caller's record keeps its picture.
  WindowSettings copy = settings;
  if (bar && barOnTop) copy.set("asset", bar);
  return copy;
}

void ProgressWindow::setProgressAmount(double amount) {
  if (_bar) _bar->setProgressAmount(amount);
}

void ProgressWindow::dispose() {
  if (_bar) {
    _bar->dispose();
    if (_bar->parent() == this)
      removeChild(_bar);
    else if (_picture && _picture->parent() == this)
      removeChild(_picture);
    // Once the pointer is gone, setProgressAmount does nothing and a second dispose goes straight
    // to the base.
    _bar.reset();
    _picture.reset();
  }
  MWindow::dispose();
}

}  // namespace vt
