/*
 * Answers asset queries from three in-memory lists, for pictures, sounds and clips, and keeps a
 * log of the questions. Listing calls fill the maps; every query writes its line to `asked` before
 * it looks anything up, so failed ones are logged too. Lookups try "Game:Name" first, then the
 * bare name for the catalogue's own game. A missing asset goes through absent(), which reports or
 * stays silent, and the fetch then gives null. Clip instances are cached, so relisting or
 * forgetting a clip also clears its cached one.
 */
#include "TestCatalogue.h"

#include <algorithm>

#include "app/log/Loging.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/sound/Sound.h"

namespace vt::test {

TestCatalogue& TestCatalogue::picture(const std::string& key, BitmapDataPtr pixels) {
  pictures[key] = std::move(pixels);
  return *this;
}

TestCatalogue& TestCatalogue::sound(const std::string& key, Millis length) {
  sounds[key] = length;
  return *this;
}

TestCatalogue& TestCatalogue::clip(const std::string& key, BitmapDataPtr pixels) {
  clips[key] = std::move(pixels);
  // Without this the next fetch would still give the instance built from the old pixels.
  _clipInstances.erase(key);
  return *this;
}

void TestCatalogue::forget(const std::string& key) {
  pictures.erase(key);
  sounds.erase(key);
  clips.erase(key);
  _clipInstances.erase(key);
}

// Counts exact log lines, so the key must be the full "Game:Name" even for a picture listed by
// name alone. Failed fetches count, containsBitmap questions do not.
int TestCatalogue::fetches(const std::string& key) const {
  return int(std::count(asked.begin(), asked.end(), "bitmap " + key));
}

std::vector<std::string> TestCatalogue::fetched() const {
  std::vector<std::string> keys;
  for (const std::string& question : asked)
    if (question.starts_with("bitmap ")) keys.push_back(question.substr(7));
  return keys;
}

void TestCatalogue::absent(const std::string& game, const std::string& name) const {
  if (missing == Missing::Fail) Loging::fail("Asked about unknown asset " + game + ":" + name);
}

std::shared_ptr<DisplayObject> TestCatalogue::getDisplayObject(const std::string& game, const std::string& name) {
  asked.push_back("display " + game + ":" + name);
  // Pictures win over clips of the same key. The fetch through getBitmap logs a second line, so it
  // counts in fetches().
  if (find(pictures, game, name) != pictures.end()) return getBitmap(game, name);
  const auto clip = find(clips, game, name);
  if (clip == clips.end()) {
    absent(game, name);
    return nullptr;
  }
  if (!clip->second) return nullptr;  // still loading
  // One instance per clip, as the clip loader keeps.
  auto& instance = _clipInstances[clip->first];
  if (!instance) {
    auto holder = std::make_shared<Container>();
    holder->addChild(std::make_shared<Bitmap>(clip->second->sharedCopy()));
    instance = holder;
  }
  return instance;
}

std::shared_ptr<Bitmap> TestCatalogue::getBitmap(const std::string& game, const std::string& name) {
  asked.push_back("bitmap " + game + ":" + name);
  const auto found = find(pictures, game, name);
  // A picture listed with null pixels is treated as absent here, although containsBitmap, which
  // looks at the key alone, says true.
  if (found == pictures.end() || !found->second) {
    absent(game, name);
    return nullptr;
  }
  return std::make_shared<Bitmap>(found->second->sharedCopy());
}

std::shared_ptr<Sound> TestCatalogue::getSound(const std::string& game, const std::string& name) {
  asked.push_back("sound " + game + ":" + name);
  const auto found = find(sounds, game, name);
  if (found == sounds.end()) {
    absent(game, name);
    return nullptr;
  }
  return Sound::ofLength(found->second);
}

bool TestCatalogue::containsBitmap(const std::string& game, const std::string& name) {
  asked.push_back("has bitmap " + game + ":" + name);
  return find(pictures, game, name) != pictures.end();
}

bool TestCatalogue::containsMedia(const std::string& game, const std::string& name) {
  asked.push_back("has media " + game + ":" + name);
  return find(clips, game, name) != clips.end();
}

bool TestCatalogue::containsSound(const std::string& game, const std::string& name) {
  asked.push_back("has sound " + game + ":" + name);
  return find(sounds, game, name) != sounds.end();
}

}  // namespace vt::test
