/*
 * Gives each item its own caption window, all of them drawing from one bitmap's pixels and sharing
 * one effect chain and one player. After build, a caller takes a window by item number, dresses
 * it, then fades it in or shows it at once. Dressing comes before fading, because the fade reads
 * the window's own position and moves the chain there.
 */
#include "games/picklayers/PickCaptionWindows.h"

#include "effects/EffectParams.h"
#include "platform/core/Scheduler.h"

namespace vt {

PickCaptionWindows::~PickCaptionWindows() { dispose(); }

void PickCaptionWindows::build(IAssetAccess& assets, const std::string& game, std::size_t count,
                               const MakeWindow& make, const MakeChain& chain) {
  if (!assets.containsBitmap(game, PICTURE)) return;
  // Every window shows the same pixels; they go when the last window lets go of them.
  const BitmapDataPtr pixels = assets.getBitmap(game, PICTURE)->bitmapData();
  _windows.clear();
  for (std::size_t i = 0; i < count; ++i) {
    MWindowPtr window = make(std::make_shared<Bitmap>(pixels));
    window->setVisible(false);
    _windows.push_back(std::move(window));
  }
  _chain = chain(pixels->width(), pixels->height());
}

MWindowPtr PickCaptionWindows::window(int itemNum) const {
  // With three windows the numbers 0 to 2 answer; -1 and 3 give null, so callers must check.
  if (itemNum < 0 || itemNum >= static_cast<int>(_windows.size())) return nullptr;
  return _windows[static_cast<std::size_t>(itemNum)];
}

Point PickCaptionWindows::centredOn(const Rectangle& item, const MWindow& window) {
  // A window wider than its item overhangs equally on both sides: x 100, item width 80 and window
  // width 120 give 100 + (80 - 120) / 2 = 80.
  return {item.x + (item.width - window.width()) / 2, item.y + (item.height - window.height()) / 2};
}

void PickCaptionWindows::dress(MWindow& window, Point at, const MString& text, std::uint32_t colour) {
  window.setX(at.x);
  window.setY(at.y);
  window.setText(text);
  window.setColor(colour);
}

void PickCaptionWindows::fadeIn(const MWindowPtr& window) {
  window->setVisible(true);
  // Without a chain the window is simply visible, with its opacity left as it was.
  if (!_chain) return;
  const Point at{window->x(), window->y()};
  if (EffectParams::panEffectSpecified(*_chain, 0))
    EffectParams::setPanPosition(*_chain, at);
  else
    EffectParams::setPositions(*_chain, at);
  // The chain has just been moved for this window, so the earlier player must not go on using it.
  if (_tween) _tween->dispose();
  _tween = std::make_shared<MTween>(window);
  _tween->start(_chain);
}

void PickCaptionWindows::showAtOnce(MWindow& window) {
  window.setAlpha(1);
  window.setVisible(true);
}

void PickCaptionWindows::hideAll() {
  for (const MWindowPtr& window : _windows) window->setVisible(false);
}

void PickCaptionWindows::dispose() {
  for (const MWindowPtr& window : _windows) window->dispose();
  _windows.clear();
  if (_tween) {
    _tween->dispose();
    // The player may be raising the call that disposes the screen: it goes at the end of the tick.
    if (Scheduler* scheduler = Scheduler::installed()) scheduler->keepAlive(_tween);
    _tween.reset();
  }
  _chain.reset();
}

}  // namespace vt
