#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace vt {

class Bitmap;
class DisplayObject;
class Sound;

// How every game and screen asks for its pictures, sounds and animated clips: by game name and
// asset name. Callers probe with the contains* operations before they fetch, because fetching an
// asset that is not there is a fatal failure.
class IAssetAccess {
 public:
  virtual ~IAssetAccess() = default;

  // A new picture when the picture table has the name; otherwise the one loaded clip of the name.
  virtual std::shared_ptr<DisplayObject> getDisplayObject(const std::string& game, const std::string& name) = 0;
  // A new picture on every call.
  virtual std::shared_ptr<Bitmap> getBitmap(const std::string& game, const std::string& name) = 0;
  // A new sound on every call.
  virtual std::shared_ptr<Sound> getSound(const std::string& game, const std::string& name) = 0;
  virtual bool containsBitmap(const std::string& game, const std::string& name) = 0;
  // Whether a clip of that name is listed, loaded or not.
  virtual bool containsMedia(const std::string& game, const std::string& name) = 0;
  // Whether the sound exists and is not silenced.
  virtual bool containsSound(const std::string& game, const std::string& name) = 0;
  // Starts loading every clip; ends in "init" or "ioError".
  virtual void load() = 0;
  virtual void dispose() = 0;
  virtual ListenerToken addEventListener(const std::string& type, EventDispatcher::Listener listener,
                                         ListenerKey key = {}, bool useCapture = false, int priority = 0) = 0;
};

}  // namespace vt
