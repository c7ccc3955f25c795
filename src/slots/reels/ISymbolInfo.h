#pragma once
#include <memory>

#include "effects/TweenStageParams.h"
#include "platform/display/Geometry.h"

namespace vt {

class BitmapData;
class DisplayObject;
class Sound;

// How the reel views present a win on each symbol id: the symbol's win effect chain, frame sheet or
// animated media clips, its win sound, how long one win display of it lasts and how a media clip is
// sized and placed in its cell. Another machine brings other data through the same interface.
class ISymbolInfo {
 public:
  virtual ~ISymbolInfo() = default;

  // The symbol has a frame sheet.
  virtual bool hasAnimation(int symbol) const = 0;
  // The symbol has a win effect chain.
  virtual bool hasTween(int symbol) const = 0;
  // The symbol's frame sheet; none after dispose.
  virtual std::shared_ptr<BitmapData> getAsset(int symbol) const = 0;
  virtual int getFrameCount(int symbol) const = 0;
  // The shared chain itself, or none: callers that shift its stages work on a deep copy.
  virtual TweenStageListPtr getTweenParams(int symbol) const = 0;
  // The symbol's media clip for one screen position; none after dispose.
  virtual std::shared_ptr<DisplayObject> getMedia(int symbol, int screenIndex) const = 0;
  virtual bool hasMedia(int symbol) const = 0;
  virtual bool hasSound(int symbol) const = 0;
  // The symbol's win sound; none after dispose.
  virtual std::shared_ptr<Sound> getSound(int symbol) const = 0;
  // Milliseconds of one win display of the symbol.
  virtual int getWinLength(int symbol) const = 0;
  // Width and height in pixels for the media clip.
  virtual Point getMediaSize(int symbol) const = 0;
  virtual bool getMediaCenterIsOrigin(int symbol) const = 0;
  virtual bool getScalingNominalSize(int symbol) const = 0;
  // Whether some symbol's media clip was made for the older clip runtime, which the reels cannot
  // play; with failIfAVM1 each such symbol is a fatal error.
  virtual bool usingAVM1Media(bool failIfAVM1) = 0;
  virtual void dispose() = 0;
};

using ISymbolInfoPtr = std::shared_ptr<ISymbolInfo>;

}  // namespace vt
