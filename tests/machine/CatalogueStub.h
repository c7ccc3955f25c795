/*
 * Stands in for the asset catalogue so that a test can run code needing an IAssetAccess without
 * any media. Lookups give null, the contains queries say false, and loading and disposing do
 * nothing. Listeners are really registered with a dispatcher, but nothing here sends an event.
 */
#pragma once
#include <memory>
#include <string>

#include "assets/IAssetAccess.h"
#include "platform/display/Bitmap.h"

namespace vt::test {

// A catalogue that holds nothing; a test overrides what its screen asks for.
class CatalogueStub : public IAssetAccess {
 public:
  // Goes through the virtual getBitmap, so a test that overrides getBitmap alone also serves
  // display objects.
  std::shared_ptr<DisplayObject> getDisplayObject(const std::string& game, const std::string& name) override {
    return getBitmap(game, name);
  }
  std::shared_ptr<Bitmap> getBitmap(const std::string&, const std::string&) override { return nullptr; }
  std::shared_ptr<Sound> getSound(const std::string&, const std::string&) override { return nullptr; }
  // Independent of getBitmap: a test that supplies a bitmap to code that asks first has to
  // override this too.
  bool containsBitmap(const std::string&, const std::string&) override { return false; }
  bool containsMedia(const std::string&, const std::string&) override { return false; }
  bool containsSound(const std::string&, const std::string&) override { return false; }
  void load() override {}
  void dispose() override {}
  ListenerToken addEventListener(const std::string& type, EventDispatcher::Listener listener, ListenerKey key,
                                 bool useCapture, int priority) override {
    return _events.addEventListener(type, std::move(listener), std::move(key), useCapture, priority);
  }

 private:
  EventDispatcher _events;
};

}  // namespace vt::test
