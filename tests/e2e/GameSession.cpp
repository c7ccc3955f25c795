#include "GameSession.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <stdexcept>

#include "app/flow/LiveAppMaths.h"
#include "app/game/GameBase.h"
#include "app/game/GameSettings.h"
#include "app/log/Loging.h"
#include "app/store/FreeBonus.h"
#include "assets/MediaFolder.h"
#include "games/mainslots/MainSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/Container.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/store/SqliteStore.h"
#include "shell/StartVantrello.h"
#include "shell/VantrelloMain.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

// Keeps the session's log lines, and unless told otherwise still shows them on standard error.
class SessionLog final : public LogSink {
 public:
  SessionLog(std::shared_ptr<std::vector<std::string>> lines, bool echo) : _lines(std::move(lines)), _echo(echo) {
    _previous = setLogSink(this);
  }
  ~SessionLog() override { setLogSink(_previous); }
  void write(std::string_view line) override {
    _lines->emplace_back(line);
    if (!_echo) return;
    if (_previous)
      _previous->write(line);
    else
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }

 private:
  std::shared_ptr<std::vector<std::string>> _lines;
  bool _echo;
  LogSink* _previous = nullptr;
};

// The one log of the process's sessions: sessions do not overlap, each points it at its own lines.
std::unique_ptr<SessionLog>& sessionLog() {
  static std::unique_ptr<SessionLog> log;
  return log;
}

template <typename Visit>
void walk(const DisplayObject& object, bool shown, const Visit& visit) {
  const bool visible = shown && object.visible() && object.alpha() > 0;
  visit(object, visible);
  for (const auto& child : object.displayedChildren()) walk(*child, visible, visit);
}

// The text of a JSON string that starts at `at` (just after its opening quote); `at` ends after
// the closing quote.
std::string jsonString(const std::string& line, std::size_t& at) {
  std::string text;
  while (at < line.size() && line[at] != '"') {
    if (line[at] == '\\' && at + 1 < line.size()) ++at;
    text += line[at++];
  }
  ++at;
  return text;
}

// The value of `"key":"..."` in a line of the event file, if it has one.
std::optional<std::string> jsonField(const std::string& line, const std::string& key) {
  const std::string opening = "\"" + key + "\":\"";
  std::size_t at = line.find(opening);
  if (at == std::string::npos) return std::nullopt;
  at += opening.size();
  return jsonString(line, at);
}

// The members of the flat `"params":{...}` object of a line, all written as strings.
std::map<std::string, std::string> jsonParameters(const std::string& line) {
  std::map<std::string, std::string> parameters;
  std::size_t at = line.find("\"params\":{");
  if (at == std::string::npos) return parameters;
  at += 10;
  while (at < line.size() && line[at] == '"') {
    ++at;
    std::string key = jsonString(line, at);
    at += 1;  // the colon
    if (at < line.size() && line[at] == '"') {
      ++at;
      parameters[key] = jsonString(line, at);
    } else {
      const std::size_t end = line.find_first_of(",}", at);
      parameters[key] = line.substr(at, end - at);
      at = end;
    }
    if (at < line.size() && line[at] == ',') ++at;
  }
  return parameters;
}

}  // namespace

// The seeded source of a session, with the stops of chosen spins put in place of their draws: a
// spin draws the stops of its reels as one batch of ints, one per reel, which no other draw of the
// game does with that count.
class SessionRandom final : public Random {
 public:
  explicit SessionRandom(std::uint64_t seed) : _seeded(seed) {}
  void queue(std::vector<int> stops) { _stops.push_back(std::move(stops)); }
  void dropQueue() { _stops.clear(); }
  double next() override { return _seeded.next(); }
  void indices(const std::size_t* sizes, std::size_t count, std::size_t* out) override {
    _seeded.indices(sizes, count, out);
  }
  void indices(const int* sizes, std::size_t count, int* out) override {
    if (_stops.empty() || _stops.front().size() != count) return _seeded.indices(sizes, count, out);
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(_stops.front()[i], 0, std::max(0, sizes[i] - 1));
    _stops.pop_front();
  }

 private:
  SeededRandom _seeded;
  std::deque<std::vector<int>> _stops;
};

SessionFolder::SessionFolder() {
  std::string pattern = (fs::temp_directory_path() / "vantrello-session-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the session");
  _path = pattern;
}

SessionFolder::~SessionFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

GameSession::GameSession() : GameSession(Options{}) {}

GameSession::GameSession(std::uint64_t seed, fs::path dataFolder) : GameSession([&] {
  Options options;
  options.seed = seed;
  options.dataFolder = std::move(dataFolder);
  return options;
}()) {}

GameSession::GameSession(Options options)
    : _folder(std::move(options.dataFolder)), _log(std::make_shared<std::vector<std::string>>()) {
  if (_folder.empty()) {
    _ownFolder = std::make_unique<SessionFolder>();
    _folder = _ownFolder->path();
  }
  sessionLog().reset();
  sessionLog() = std::make_unique<SessionLog>(_log, options.echoLog);
  // A new start of the program begins with the process-wide settings at their defaults and no
  // decoded media: an earlier session's teardown releases pictures it was given.
  GameSettings::setCurrentSoundLevel(1);
  MediaFolder::clearCache();
  if (!options.stored.empty()) storeIn(_folder, options.stored);
  if (options.wallClockFrom)
    options.wallClock = [this, from = *options.wallClockFrom] { return from + _wallClockJump + now(); };
  FreeBonus::setWallClock(std::move(options.wallClock));
  _random = std::make_shared<SessionRandom>(options.seed);
  Random::setShared(_random);
  _host = std::make_unique<HeadlessHost>();
  DataFolderClaim data = claimDataFolder(_folder.string());
  if (data.refused()) throw std::runtime_error(data.refusal);
  startVantrello(_host->stage(), StartOptions{true, std::move(data)});
}

GameSession::~GameSession() {
  if (_host) _host->close();
  _host.reset();
  FreeBonus::setWallClock(nullptr);
  sessionLog().reset();
}

Millis GameSession::now() const { return _host->scheduler().now(); }

void GameSession::runTo(Millis at) {
  if (at > now()) _host->runUntil(at);
}

bool GameSession::runUntil(const std::function<bool()>& done, Millis limit, Millis every) {
  const Millis end = now() + limit;
  while (!done()) {
    if (now() >= end || exitRequested()) return false;
    // One tick at a time (the next thing the scheduler has to do), or one stretch; never past the end.
    const Millis next = every > 0 ? now() + every : std::max(now() + 1, _host->scheduler().nextWakeTime());
    _host->runUntil(std::min(end, next));
  }
  return true;
}

void GameSession::click(double x, double y) {
  _host->pointer(PointerAction::Down, x, y);
  _host->pointer(PointerAction::Up, x, y);
}

bool GameSession::clickOn(const DisplayObject& target) {
  const auto point = touchPoint(target);
  if (point) click(point->x, point->y);
  return point.has_value();
}

bool GameSession::press(const std::string& buttonName) {
  const SimpleButton* shown = button(buttonName);
  return shown && clickOn(*shown);
}

bool GameSession::takesTouch(const std::string& buttonName) const {
  const SimpleButton* shown = button(buttonName);
  return shown && shown->enabled() && touchPoint(*shown);
}

void GameSession::key(const std::string& name) {
  const auto codes = keyCodesForName(name);
  if (!codes) throw std::invalid_argument("no key is named " + name);
  _host->key(true, *codes);
  runFor(HeadlessHost::KEY_HOLD_MS);
  _host->key(false, *codes);
}

void GameSession::setNextStops(std::vector<int> stops) { _random->queue(std::move(stops)); }
void GameSession::dropNextStops() { _random->dropQueue(); }

void GameSession::deactivate() { _host->focus(false); }
void GameSession::activate() { _host->focus(true); }
void GameSession::close() { _host->close(); }
std::optional<int> GameSession::exitRequested() const { return _host->lifecycle().exitRequested(); }

VantrelloMain* GameSession::main() const {
  // Found once: the launcher places it and it stays for the rest of the run.
  if (auto known = _main.lock(); known && known->stage()) return static_cast<VantrelloMain*>(known.get());
  VantrelloMain* found = nullptr;
  walk(_host->stage(), true, [&](const DisplayObject& object, bool) {
    if (!found) found = dynamic_cast<VantrelloMain*>(const_cast<DisplayObject*>(&object));
  });
  if (found) _main = found->weak_from_this();
  return found;
}

GameBase* GameSession::currentGame() const {
  auto* application = main();
  return application ? application->currentGame().get() : nullptr;
}

GameBase* GameSession::slotGame() const {
  auto* application = main();
  return application ? application->defaultGame().get() : nullptr;
}

std::string GameSession::currentGameName() const {
  auto* application = main();
  return application && application->appMaths() ? application->appMaths()->gameName() : std::string();
}

MainSlots* GameSession::slots() const { return dynamic_cast<MainSlots*>(slotGame()); }

bool GameSession::started() const {
  const auto* application = main();
  return application && application->gameStarted();
}

bool GameSession::slotsIdle() const {
  const GameBase* game = currentGame();
  return game && game == slotGame() && game->isIdle() && game->stage();
}

bool GameSession::fatalShown() const {
  const auto* application = main();
  return application && application->fatalErrorShown();
}

std::vector<GameSession::ShownText> GameSession::shownTexts() const {
  std::vector<ShownText> texts;
  const Stage& stage = _host->stage();
  walk(stage, true, [&](const DisplayObject& object, bool visible) {
    const auto* field = dynamic_cast<const TextField*>(&object);
    if (!field || !visible) return;
    // Blanks around a text are not seen.
    const std::string& text = field->text();
    const auto first = text.find_first_not_of(" \n\t"), last = text.find_last_not_of(" \n\t");
    if (first != std::string::npos)
      texts.push_back({text.substr(first, last - first + 1), field->getBounds(&stage), field});
  });
  return texts;
}

bool GameSession::showsText(const std::string& part) const {
  for (const auto& shown : shownTexts())
    if (shown.text.find(part) != std::string::npos) return true;
  return false;
}

DisplayObject* GameSession::find(const std::string& name) const {
  DisplayObject* found = nullptr;
  walk(_host->stage(), true, [&](const DisplayObject& object, bool) {
    if (!found && object.name() == name) found = const_cast<DisplayObject*>(&object);
  });
  return found;
}

std::vector<DisplayObject*> GameSession::shownObjects(const std::function<bool(const DisplayObject&)>& test) const {
  std::vector<DisplayObject*> found;
  walk(_host->stage(), true, [&](const DisplayObject& object, bool visible) {
    if (visible && test(object)) found.push_back(const_cast<DisplayObject*>(&object));
  });
  return found;
}

std::string GameSession::textIn(const DisplayObject& within) const {
  std::string joined;
  for (const auto& shown : shownTexts()) {
    const DisplayObject* object = shown.field;
    while (object && object != &within) object = object->parent();
    if (object) joined += (joined.empty() ? "" : " ") + shown.text;
  }
  return joined;
}

bool GameSession::shown(const DisplayObject& object) const {
  if (object.stage() != &_host->stage()) return false;
  for (const DisplayObject* at = &object; at; at = at->parent())
    if (!at->visible() || at->alpha() <= 0) return false;
  return true;
}

SimpleButton* GameSession::button(const std::string& name) const {
  SimpleButton* found = nullptr;
  walk(_host->stage(), true, [&](const DisplayObject& object, bool visible) {
    if (!found && visible && object.name() == name)
      found = dynamic_cast<SimpleButton*>(const_cast<DisplayObject*>(&object));
  });
  return found;
}

std::optional<Point> GameSession::touchPoint(const DisplayObject& target) const {
  const Stage& stage = _host->stage();
  if (target.stage() != &stage) return std::nullopt;
  const Rectangle area = target.getBounds(&stage).intersected({0, 0, 960, 576});
  // A point goes to the target when the object it hits is the target or lies inside it.
  auto reaches = [&](double x, double y) {
    for (const DisplayObject* hit = stage.hitTest(x, y); hit; hit = hit->parent())
      if (hit == &target) return true;
    return false;
  };
  // The middle first, then a grid over the bounds, finer each pass.
  const double midX = area.x + area.width / 2, midY = area.y + area.height / 2;
  if (!area.isEmpty() && reaches(midX, midY)) return Point{midX, midY};
  for (int cells = 4; cells <= 32 && !area.isEmpty(); cells *= 2)
    for (int row = 0; row < cells; ++row)
      for (int column = 0; column < cells; ++column) {
        const double x = area.x + (column + 0.5) * area.width / cells;
        const double y = area.y + (row + 0.5) * area.height / cells;
        if (reaches(x, y)) return Point{x, y};
      }
  return std::nullopt;
}

std::vector<std::string> GameSession::errorLines() const {
  std::vector<std::string> errors;
  for (const auto& line : *_log)
    if (line.starts_with(Loging::FAIL_MARK) || line.starts_with(TOLD_PREFIX) || line.starts_with("Error") ||
        line.find("ERROR") != std::string::npos)
      errors.push_back(line);
  return errors;
}

void GameSession::copyDataFolder(const fs::path& to) const {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(_folder))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
}

std::optional<double> storedIn(const fs::path& folder, const std::string& key) {
  const fs::path store = folder / SqliteStore::FILE_NAME;
  if (!fs::exists(store)) return std::nullopt;
  // A game that plays holds its store for itself: a copy of the file and its log reads as a new
  // start would read them, and leaves the game's own untouched.
  SessionFolder copy;
  for (const fs::path& file : {store, fs::path(store.string() + "-wal")})
    if (fs::exists(file)) fs::copy_file(file, copy.path() / file.filename());
  LogCapture quiet;  // a second reader of the file says nothing the test needs
  SqliteStore file(copy.path());
  return file.get(key);
}

void storeIn(const fs::path& folder, const std::map<std::string, double>& values) {
  LogCapture quiet;
  SqliteStore file(folder);
  for (const auto& [key, value] : values) file.set(key, value);
  file.flush();
}

std::optional<double> GameSession::stored(const std::string& key) const { return storedIn(_folder, key); }

const std::vector<GameSession::AnalyticsEvent>& GameSession::analytics() const {
  std::ifstream in(_folder / "analytics-events.jsonl");
  in.seekg(_eventsRead);
  // Only whole lines: one the game is still writing is read next time.
  for (std::string line; std::getline(in, line) && !in.eof();) {
    _eventsRead = in.tellg();
    const auto type = jsonField(line, "type");
    if (type == "event")
      _events.push_back({jsonField(line, "name").value_or(""), jsonParameters(line)});
    else if (type)
      _events.push_back({*type, {}});
  }
  return _events;
}

std::vector<GameSession::AnalyticsEvent> GameSession::analytics(const std::string& name) const {
  std::vector<AnalyticsEvent> named;
  for (const auto& event : analytics())
    if (event.name == name) named.push_back(event);
  return named;
}

}  // namespace vt
