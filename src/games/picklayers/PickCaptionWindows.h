#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAssetAccess.h"
#include "effects/MTween.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"
#include "widgets/MWindow.h"

namespace vt {

// The caption windows of a pick screen: one hidden window per item, every one a new picture on the
// pixels of "PickCaptionGraphic", shown on its item when the item's result ends (fading in with one
// shared chain) or when the item is revealed at the end of the game (at once). Items whose caption
// mode is CAPTION_USE_DEFINED use them. The screen decides where in its display a window goes.
class PickCaptionWindows {
 public:
  static inline const std::string PICTURE = "PickCaptionGraphic";
  using MakeWindow = std::function<MWindowPtr(const BitmapPtr& face)>;
  using MakeChain = std::function<TweenStageListPtr(double width, double height)>;

  PickCaptionWindows() = default;
  ~PickCaptionWindows();
  PickCaptionWindows(const PickCaptionWindows&) = delete;
  PickCaptionWindows& operator=(const PickCaptionWindows&) = delete;

  // Builds `count` hidden windows when the catalogue holds the picture; none without it.
  void build(IAssetAccess& assets, const std::string& game, std::size_t count, const MakeWindow& make,
             const MakeChain& chain);
  const std::vector<MWindowPtr>& windows() const { return _windows; }
  // The item's window, or none.
  MWindowPtr window(int itemNum) const;

  // The point that centres the window on the item's rectangle.
  static Point centredOn(const Rectangle& item, const MWindow& window);
  // Stands the window at the point with the text in that colour.
  static void dress(MWindow& window, Point at, const MString& text, std::uint32_t colour);
  // Fades the window in where it stands: the shared chain is moved there and played on a new player.
  void fadeIn(const MWindowPtr& window);
  // Shows the window at once at full opacity.
  static void showAtOnce(MWindow& window);
  void hideAll();
  void dispose();

 private:
  std::vector<MWindowPtr> _windows;
  TweenStageListPtr _chain;
  MTweenPtr _tween;
};

}  // namespace vt
