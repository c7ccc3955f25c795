/*
 * Loads a language pack through the shared LanguagePack and turns its outcome into this object's
 * own loaded or error event. loadXMLFile() subscribes before it starts the load, progress is
 * passed on meanwhile, and ended() unsubscribes before reporting.
 */
#include "bridge/ZarvReadAppStrings.h"

#include <stdexcept>

#include "app/log/Loging.h"
#include "bridge/ZarvBrane.h"
#include "core/languages/LanguagePack.h"

namespace vt {

namespace {

const char* const NO_FONT_CLASS =
    "Zarv Wrapper does *NOT* support getFontClass needed for DynamicFontMLC - cannot continue";
// Endings of a pack load that are failures; the last three have no answer of their own otherwise.
const char* const FAILURES[] = {"ioError", "securityError", "fontConfigurationError", "error"};

}  // namespace

// The pack's listeners capture `this`, so they must not outlast it.
ZarvReadAppStrings::~ZarvReadAppStrings() { stopListening(); }

void ZarvReadAppStrings::listen() {
  auto& pack = LanguagePack::getInstance();
  pack.addEventListener(LanguagePack::LANGUAGEPACK_LOADED, [this](Event&) { ended(APP_STRINGS_LOADED, ""); },
                        {this, "ZarvReadAppStrings"});
  for (const char* type : FAILURES) {
    pack.addEventListener(type, [this](Event& e) {
      // The reason starts as the event type and gives way to more exact text: the error's own when
      // it has one, then a file notice's.
      std::string why = e.type();
      if (const auto* error = dynamic_cast<const ZarvIOErrorEvent*>(&e)) why = error->error().value_or(why);
      if (const auto* notice = dynamic_cast<const FileNotice*>(&e)) why = notice->text();
      ended(APP_STRINGS_IO_ERROR, why);
    }, {this, "ZarvReadAppStrings"});
  }
  pack.addEventListener("progress", [this](Event& e) {
    auto copy = e.clone();
    dispatchEvent(*copy);
  }, {this, "ZarvReadAppStrings"});
  _listening = true;
}

void ZarvReadAppStrings::stopListening() {
  // getInstance() would make a pack where none exists, hence the exists() test.
  if (_listening && LanguagePack::exists()) LanguagePack::getInstance().removeListenersOf(this);
  _listening = false;
}

void ZarvReadAppStrings::loadXMLFile(const std::string& fileName) {
  try {
    // Comes before destroyInstance(), after which getInstance() gives a different pack.
    stopListening();
    if (LanguagePack::exists()) {
      const auto& id = LanguagePack::getInstance().languageID();
      // A pack that has a language ID is replaced; one whose ID is absent or empty is used again.
      if (id && !id->empty()) LanguagePack::destroyInstance();
    }
    listen();
    std::shared_ptr<HostFontClass> fontClass;
    auto* bridge = ZarvBrane::zarvBrane();
    if (bridge && bridge->ZarvWrapper()) {
      const auto& wrapper = bridge->ZarvWrapper();
      if (!wrapper->offersFontClass()) {
        wrapper->logMessage("error", "ZarvReadAppStrings.loadXMLFile", NO_FONT_CLASS, "Brevanox game message");
        bridge->error("invalid", NO_FONT_CLASS, "com.brevanox.ZarvReadAppStrings.loadXMLFile");
        // Caught at the end of this method, where the file name is added to the message.
        throw std::runtime_error(NO_FONT_CLASS);
      }
      fontClass = wrapper->getFontClass();
    }
    LanguagePack::getInstance().loadLanguagePack(fileName, true, fontClass);
  } catch (const std::exception& e) {
    Loging::fail("Error trying to access " + fileName + " " + e.what());
  }
}

void ZarvReadAppStrings::ended(const std::string& type, const std::string& why) {
  // Unsubscribing first lets a listener of the event below start another load without losing its
  // new subscriptions.
  stopListening();
  if (type == APP_STRINGS_IO_ERROR) Loging::log("Translation File " + why);
  Event event(type);
  dispatchEvent(event);
}

}  // namespace vt
