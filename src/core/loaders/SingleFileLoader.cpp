/*
 * Loads one file through a LocalFileReader and turns the reader's notices into loader events.
 * load() attaches and starts the reader, onNotice() handles what comes back, and completeData()
 * makes the final result from the bytes. Listeners may call destroy() during a dispatch, which
 * releases the reader.
 */
#include "core/loaders/SingleFileLoader.h"

#include <cmath>

#include "core/debugging/Logger.h"
#include "core/loaders/LoadEvents.h"
#include "core/loaders/URLUtils.h"

namespace vt {

namespace {
const char* const NOTICES[] = {"open", "progress", "complete", "ioError", "securityError"};
}  // namespace

void SingleFileLoader::load(const URLDataPtr& request) {
  if (_logger) _logger->info("Loading " + request->toString());
  _file = URLUtils::getFileFromURL(request->url());
  if (!_reader) _reader = std::make_shared<LocalFileReader>();
  // Attached before read(); the notices follow on a later tick.
  for (const char* type : NOTICES)
    _reader->addEventListener(type, [this](Event& e) { onNotice(e.as<FileNotice>()); }, {this, "SingleFileLoader"});
  _reader->read(request->url());
}

void SingleFileLoader::onNotice(const FileNotice& notice) {
  const std::string& type = notice.type();
  if (type == "open") {
    FileNotice copy = notice;
    dispatchEvent(copy);
    // The first progress event has 0 bytes loaded but already the full size.
    if (_reader) progress(_reader->bytesLoaded(), _reader->bytesTotal());  // unless destroyed meanwhile
  } else if (type == "progress") {
    progress(notice.bytesLoaded(), notice.bytesTotal());
  } else if (type == "complete") {
    std::string whyNot;
    std::any data = completeData(*_reader, whyNot);
    // No value means the bytes could not be used; whyNot then becomes the text of a failure.
    if (!data.has_value()) {
      FileNotice failure("ioError", notice.bytesLoaded(), notice.bytesTotal(), whyNot);
      // Goes through the error branch below, so it is logged and raised like a failed read.
      return onNotice(failure);
    }
    LoadCompleteEvent complete(LoadCompleteEvent::COMPLETE, _file, std::move(data));
    dispatchEvent(complete);
  } else {
    const bool security = type == "securityError";
    if (_logger)
      _logger->error((security ? "Security error loading file - " : "File failed to load - ") + notice.toString(),
                     security ? "Security Error" : "Load Failure");
    FileNotice copy = notice;
    dispatchEvent(copy);
  }
}

void SingleFileLoader::progress(double loaded, double total) {
  // Stored before the dispatch, so listeners that ask for the counts, as MultiLoader does, get the
  // new ones. Percents round down: 2 of 3 bytes give 66.
  _bytesLoaded = loaded;
  _bytesTotal = total;
  // 0 of 0 bytes has no percent yet (not a number).
  ZarvProgressEvent event(ZarvProgressEvent::PROGRESS, std::floor(loaded / total * 100), _file, false,
                          static_cast<std::uint32_t>(loaded), static_cast<std::uint32_t>(total));
  dispatchEvent(event);
}

void SingleFileLoader::detach() {
  if (!_reader) return;
  for (const char* type : NOTICES) _reader->removeEventListener(type, {this, "SingleFileLoader"});
}

void SingleFileLoader::destroy() {
  ZarvEventDispatcher::destroy();
  if (_reader) {
    try {
      // Throws when no read is queued, which is the normal case after loading.
      _reader->close();
    } catch (const std::logic_error&) {
      // Nothing was under way.
    }
    // Detached before the reader is released, because others may still hold it.
    detach();
  }
  _reader.reset();
  _file.clear();
}

}  // namespace vt
