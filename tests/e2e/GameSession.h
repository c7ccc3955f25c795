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
class MainSlots;
class SimpleButton;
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

// A time of day for sessions that set their own (Options::wallClockFrom): 2023-11-14 22:13:20 UTC.
inline constexpr Millis WALL_CLOCK_START = 1700000000000;

// A value of the store file in `folder` as it is on disk now (what a new start would read).
std::optional<double> storedIn(const std::filesystem::path& folder, const std::string& key);
// Puts `values` into the store file in `folder` and writes it out, as an earlier run would have
// left them.
void storeIn(const std::filesystem::path& folder, const std::map<std::string, double>& values);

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
    // Instead: the time of day at the start, from which it runs with the game's clock (see
    // advanceWallClock).
    std::optional<Millis> wallClockFrom;
    // Values put into the store before the start, as an earlier run would have left them.
    std::map<std::string, double> stored;
    // Whether the log lines also go to standard error, so that a failing test's output tells what
    // the game said; a long session keeps them to itself (logLines, errorLines).
    bool echoLog = true;
  };

  // A visible text as the player sees it: its words (without the blanks around them) and where it
  // is drawn on the stage.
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
  // Runs until `done` holds or `limit` ms have passed; whether it held. `done` is checked between
  // ticks, or with `every` above 0 once each `every` ms of game time (cheaper over long waits).
  bool runUntil(const std::function<bool()>& done, Millis limit, Millis every = 0);

  // A press and release at a point of the stage, as a touch on the screen.
  void click(double x, double y);
  // A touch on a point of the stage where `target` (or something inside it) takes it; false, with
  // nothing touched, when no point of it on screen does (hidden, covered, not on the stage).
  bool clickOn(const DisplayObject& target);
  // A touch on the shown button of that name (buttons are named by their up picture: "spin",
  // "AutoPlayBtn", "Button3_Up", ...); false when none is shown or none takes a touch.
  bool press(const std::string& buttonName);
  // Whether a touch would reach the shown button of that name now: it is on, and nothing covers
  // it (a celebration over the reels, say).
  bool takesTouch(const std::string& buttonName) const;
  // A key pressed, held 100 ms (the clock moves on) and let go: a character or a key name
  // ("Escape", "Back", "Enter", ...).
  void key(const std::string& name);
  // The time of day (Options::wallClockFrom) jumps ahead, as when the player comes back later.
  void advanceWallClock(Millis ms) { _wallClockJump += ms; }
  // Where the reels of the next spin stop: on each reel, the place on its strip of the symbol
  // shown in the top row. Spins after it draw their stops as usual; a later call queues another.
  void setNextStops(std::vector<int> stops);
  // Drops the stops queued and not drawn yet: the spins after draw their stops as usual.
  void dropNextStops();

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
  // The slot screen (the default game), or null before it is built.
  MainSlots* slots() const;
  // The launcher has loaded the main object and it has started the game (the splash is over).
  bool started() const;
  // The slot screen is the game on show and waits for the player between rounds.
  bool slotsIdle() const;
  // Whether the fatal-error panel replaced the games.
  bool fatalShown() const;

  // Every text drawn now: visible all the way up, not fully transparent, not blank.
  std::vector<ShownText> shownTexts() const;
  // Whether a shown text contains `part`.
  bool showsText(const std::string& part) const;
  // The shown texts drawn inside `within` (a window, a button, a screen), in drawing order and
  // joined by a blank; empty when it shows none.
  std::string textIn(const DisplayObject& within) const;
  // The first object of that name in the tree (visible or not), or null.
  DisplayObject* find(const std::string& name) const;
  // Every object drawn now (visible all the way up, not fully transparent) that `test` accepts.
  std::vector<DisplayObject*> shownObjects(const std::function<bool(const DisplayObject&)>& test) const;
  // Whether `object` is on the stage and visible all the way up.
  bool shown(const DisplayObject& object) const;
  // The first button of that name that is shown (visible all the way up), or null.
  SimpleButton* button(const std::string& name) const;
  // A stage point where a touch goes to `target` or something inside it.
  std::optional<Point> touchPoint(const DisplayObject& target) const;

  const std::filesystem::path& dataFolder() const { return _folder; }
  // A value of the store file as it is on disk now (what a new start would read).
  std::optional<double> stored(const std::string& key) const;
  // Copies the data folder's files as they are on disk now into `to` (made if missing): what a
  // kill of the program at this moment would leave for the next start.
  void copyDataFolder(const std::filesystem::path& to) const;
  // The analytics events written so far, in order.
  const std::vector<AnalyticsEvent>& analytics() const;
  std::vector<AnalyticsEvent> analytics(const std::string& name) const;
  // The log lines of the session (what the program writes to its standard output and error).
  const std::vector<std::string>& logLines() const { return *_log; }
  // The log lines that report a failure (the fatal-error mark, a line for the player, or an error).
  std::vector<std::string> errorLines() const;

 private:
  std::unique_ptr<SessionFolder> _ownFolder;
  std::filesystem::path _folder;
  std::shared_ptr<std::vector<std::string>> _log;
  std::shared_ptr<class SessionRandom> _random;
  std::unique_ptr<HeadlessHost> _host;
  mutable std::weak_ptr<DisplayObject> _main;
  Millis _wallClockJump = 0;
  // The events read from the event file so far, and where reading stopped: the file only grows.
  mutable std::vector<AnalyticsEvent> _events;
  mutable std::streamoff _eventsRead = 0;
};

}  // namespace vt
