#pragma once
// Small fixtures for the catalogue tests: settings set for one test, a store over literal tables,
// and a clip decoder the test drives by hand.
#include <filesystem>
#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/strings/STable.h"
#include "app/strings/SettingsSource.h"
#include "assets/AssetEmbbeded.h"
#include "assets/ClipDecoder.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/sound/Sound.h"

namespace vt::test {

// An empty folder of its own for one test (tests run in parallel), removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _path = std::filesystem::temp_directory_path() /
            ("vt-assets-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~ScratchFolder() { std::filesystem::remove_all(_path); }
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// A string-table setting for the lifetime of the object (an empty value reads as absent).
class ScopedSetting {
 public:
  ScopedSetting(std::string key, const std::string& value) : _key(std::move(key)) { STable::addTranslation(_key, value); }
  ~ScopedSetting() { STable::addTranslation(_key, ""); }

 private:
  std::string _key;
};

// The translation file the settings were read from, for the lifetime of the object.
class ScopedSourceFile {
 public:
  explicit ScopedSourceFile(std::string file) { SettingsSource::setFile(std::move(file)); }
  ~ScopedSourceFile() { SettingsSource::setFile(""); }
};

// A picture whose single pixel tells which asset it was made from.
inline PictureFactory picture(std::uint32_t tag) {
  return [tag] { return std::make_shared<Bitmap>(std::make_shared<BitmapData>(1, 1, true, tag)); };
}
inline std::uint32_t tagOf(const std::shared_ptr<Bitmap>& bitmap) { return bitmap->bitmapData()->getPixel32(0, 0); }

// A sound whose length tells which asset it was made from.
inline SoundFactory sound(Millis lengthMs) {
  return [lengthMs] { return Sound::ofLength(lengthMs); };
}

// A store over literal tables.
class TableStore : public AssetEmbbeded {
 public:
  struct Tables {
    PictureTable pictures;
    SoundTable sounds;
    ClipTable clips;
  };

 protected:
  friend class AssetEmbbeded;
  explicit TableStore(Tables tables, SubAssets subs = {}) : AssetEmbbeded(std::move(subs)), _tables(std::move(tables)) {}
  PictureTable createBitmapMap() override { return _tables.pictures; }
  SoundTable createSoundsMap() override { return _tables.sounds; }
  ClipTable createMediaMap() override { return _tables.clips; }

 private:
  Tables _tables;
};

// A clip decoder whose decodes finish when the test says so.
class ManualClipDecoder : public ClipDecoder {
 public:
  struct Started {
    std::string fileName;
    ClipLoadHandlers handlers;
    bool muted = false;
    bool unloaded = false;
  };

  std::unique_ptr<ClipLoad> start(const std::string& fileName, ClipLoadHandlers handlers) override {
    auto started = std::make_shared<Started>(Started{fileName, std::move(handlers)});
    _started.push_back(started);
    return std::make_unique<Load>(started, _unloadOrder);
  }

  // Finishes the decode of a file: its root, then its completion.
  std::shared_ptr<DisplayObject> finish(const std::string& fileName) {
    auto root = std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 2));
    Started& s = find(fileName);
    s.handlers.init(root);
    s.handlers.complete();
    return root;
  }
  void fail(const std::string& fileName, const std::string& text) { find(fileName).handlers.error(text); }

  Started& find(const std::string& fileName) {
    for (auto& s : _started)
      if (s->fileName == fileName) return *s;
    throw std::logic_error("no decode of " + fileName);
  }
  const std::vector<std::shared_ptr<Started>>& started() const { return _started; }
  const std::vector<std::string>& unloadOrder() const { return *_unloadOrder; }

 private:
  class Load : public ClipLoad {
   public:
    Load(std::shared_ptr<Started> s, std::shared_ptr<std::vector<std::string>> order)
        : _s(std::move(s)), _order(std::move(order)) {}
    void mute() override { _s->muted = true; }
    void unload() override {
      _s->unloaded = true;
      _order->push_back(_s->fileName);
    }

   private:
    std::shared_ptr<Started> _s;
    std::shared_ptr<std::vector<std::string>> _order;
  };

  std::vector<std::shared_ptr<Started>> _started;
  std::shared_ptr<std::vector<std::string>> _unloadOrder = std::make_shared<std::vector<std::string>>();
};

// Installs a decoder for the lifetime of the object.
class ScopedClipDecoder {
 public:
  explicit ScopedClipDecoder(std::shared_ptr<ClipDecoder> decoder) : _previous(ClipDecoder::install(std::move(decoder))) {}
  ~ScopedClipDecoder() { ClipDecoder::install(_previous); }

 private:
  std::shared_ptr<ClipDecoder> _previous;
};

// Counts the events of some types raised by a dispatcher, in order.
class EventLog {
 public:
  EventLog(IAssetAccess& source, std::vector<std::string> types) {
    for (const std::string& type : types)
      source.addEventListener(type, [this](Event& e) { _events.push_back(e.type()); }, {this, type});
  }
  const std::vector<std::string>& events() const { return _events; }

 private:
  std::vector<std::string> _events;
};

}  // namespace vt::test
