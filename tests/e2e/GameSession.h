#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/display/Geometry.h"

namespace vt {

class DisplayObject;
class GameBase;
class HeadlessHost;
class TextField;
class VantrelloMain;

// A new empty temporary folder, removed with everything in it when this goes.
class SessionFolder {
 public:
  SessionFolder();
  ~SessionFolder();
  SessionFolder(const SessionFolder&) = delete;
  SessionFolder& operator=(const SessionFolder&) = delete;
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// A value of the store file in `folder` as it is on disk now (what a new start would read).
std::optional<double> storedIn(const std::filesystem::path& folder, const std::string& key);

// One session of the real game, played in this process: the program's own start (the launcher,
// the main object, the real factory table, the catalogue with the generated media, the store and
// the analytics file in a data folder of the session's own) on the headless host and its virtual
// clock. A test steps the clock, clicks and presses keys in stage coordinates, and reads the
// display tree, the store and the analytics events.
//
// A new session gets a new empty data folder, removed when it ends; a session given the folder of
// an earlier one continues from what that one stored, as a second start of the program would.
class GameSession {
 public:
  struct Options {
    std::uint64_t seed = 1;
    // Empty: a new temporary folder of the session's own.
    std::filesystem::path dataFolder;
    // Where the free coin bonus reads the time of day (ms since the epoch); empty: the real one.
    std::function<Millis()> wallClock;
    // Values put into the store before the start, as an earlier run would have left them.
    std::map<std::string, double> stored;
  };

  // A visible text as the player sees it: its words and where it is drawn on the stage.
  struct ShownText {
    std::string text;
    Rectangle bounds;
    const TextField* field = nullptr;
  };

  struct AnalyticsEvent {
    std::string name;
    // The event's parameters as written (numbers as their JSON text).
    std::map<std::string, std::string> parameters;
  };

  GameSession();
  explicit GameSession(Options options);
  // A session with that seed, on the given data folder (empty: a new one of its own).
  explicit GameSession(std::uint64_t seed, std::filesystem::path dataFolder = {});
  // Ends the run as the end of a headless run does (the lifecycle's close), then tears it down.
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The game's clock, in ms from the start of the session.
  Millis now() const;
  void runTo(Millis at);
  void runFor(Millis ms) { runTo(now() + ms); }
  // Runs until `done` holds (checked between ticks) or `limit` ms have passed; whether it held.
  bool runUntil(const std::function<bool()>& done, Millis limit);

  // A press and release at a point of the stage, as a touch on the screen.
  void click(double x, double y);
  // A key pressed, held 100 ms (the clock moves on) and let go: a character or a key name
  // ("Escape", "Back", "Enter", ...).
  void key(const std::string& name);
  // Where the reels of the next spin stop: on each reel, the place on its strip of the symbol
  // shown in the top row. Spins after it draw their stops as usual; a later call queues another.
  void setNextStops(std::vector<int> stops);

  // The lifecycle's notices: the window loses or regains focus, is closed.
  void deactivate();
  void activate();
  void close();
  // The exit status the game asked for, if it asked to leave.
  std::optional<int> exitRequested() const;

  HeadlessHost& host() { return *_host; }
  // The main object once the launcher has loaded it; null before.
  VantrelloMain* main() const;
  // The game on screen, the default game (the slot screen), or null.
  GameBase* currentGame() const;
  GameBase* slotGame() const;
  // The current game's name in the game catalogue ("MainSlots", "SubAdvancedPick2", ...).
  std::string currentGameName() const;

  // Every text drawn now: visible all the way up, not fully transparent, not empty.
  std::vector<ShownText> shownTexts() const;
  // Whether a shown text contains `part`.
  bool showsText(const std::string& part) const;
  // The first object of that name in the tree (visible or not), or null.
  DisplayObject* find(const std::string& name) const;
  // Every object drawn now (visible all the way up, not fully transparent) that `test` accepts.
  std::vector<DisplayObject*> shownObjects(const std::function<bool(const DisplayObject&)>& test) const;

  const std::filesystem::path& dataFolder() const { return _folder; }
  // A value of the store file as it is on disk now (what a new start would read).
  std::optional<double> stored(const std::string& key) const;
  // Copies the data folder's files as they are on disk now into `to` (made if missing): what a
  // kill of the program at this moment would leave for the next start.
  void copyDataFolder(const std::filesystem::path& to) const;
  // The analytics events written so far, in order.
  std::vector<AnalyticsEvent> analytics() const;
  std::vector<AnalyticsEvent> analytics(const std::string& name) const;
  // The log lines of the session (what the program writes to its standard error).
  const std::vector<std::string>& logLines() const { return *_log; }

 private:
  std::unique_ptr<SessionFolder> _ownFolder;
  std::filesystem::path _folder;
  std::shared_ptr<std::vector<std::string>> _log;
  std::shared_ptr<class SessionRandom> _random;
  std::unique_ptr<HeadlessHost> _host;
};

}  // namespace vt
