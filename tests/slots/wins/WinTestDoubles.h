/*
 * The doubles take the place of the real reel and line layer: a presentation calls them through
 * IWinReel and IWinLines, and a test then reads their public fields. Some fields mirror what would
 * be on screen now and are overwritten or emptied, while others only grow and keep the history.
 * Times come from the current Scheduler, so one must be installed before a symbol is animated or
 * redrawn. EventLog works alongside them, turning the presentation's events into text that can be
 * compared as a whole.
 */
#pragma once
// A reel and a pay-line layer that write down what the win presentations ask of them, and a
// recorder of the presentations' events with the virtual time they came at.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "slots/wins/IWinLines.h"
#include "slots/wins/IWinReel.h"
#include "slots/wins/WinDisplayEvents.h"
#include "slots/wins/WinDisplays.h"

namespace vt::test {

struct Animation {
  int reel, stop, symbol;
  double time;
  bool mask;
  bool operator==(const Animation&) const = default;
};

class RecordingReel : public IWinReel {
 public:
  RecordingReel(int id, bool dimmer) : _id(id), _dimmer(dimmer) {}
  void animateSymbol(int symbolStop, int symbol, double winDisplayTime, bool useMask) override {
    animations.push_back({_id, symbolStop, symbol, winDisplayTime, useMask});
    // The stop is also kept here with its time because animations is emptied by stopShowingWin,
    // which would lose anything shown in an earlier round.
    animatedStops.push_back({Scheduler::current().now(), symbolStop});
  }
  void maskSymbol() override { ++masks; }
  void stopShowingWin(bool allDone) override {
    stops.push_back(allDone);
    animations.clear();
  }
  void dimReel(bool on) override { dimmed = on; }
  bool reelDimmerExists() const override { return _dimmer; }
  void replaceDisplayedSymbol(int symbol, int row) override {
    redraws.push_back({symbol, row});
    redrawnAt.push_back(Scheduler::current().now());
  }

  std::vector<Animation> animations;  // since the last stopShowingWin
  std::vector<bool> stops;
  std::vector<std::pair<int, int>> redraws;  // symbol, row
  std::vector<Millis> redrawnAt;
  std::vector<std::pair<Millis, int>> animatedStops;  // every animation ever started: time, stop
  int masks = 0;
  bool dimmed = false;

 private:
  int _id;
  bool _dimmer;
};

class RecordingLines : public IWinLines {
 public:
  // Showing steady lines ends the flashing and flashLines does the reverse, so after a call at
  // most one of the two lists has entries.
  void showLinesSet(const std::vector<int>& lines) override { shown = lines, flashing.clear(); }
  void showSingleLine(int lineNum) override { shown = {lineNum}, flashing.clear(); }
  void flashLines(const std::vector<int>& lines) override { flashing = lines, shown.clear(); }
  void hideAllLines() override { shown.clear(), flashing.clear(); }
  void resetTabs() override { ++tabResets; }
  std::vector<int> shown, flashing;
  int tabResets = 0;
};

// "time:event" lines, with the payloads of the typed events.
class EventLog {
 public:
  EventLog(WinDisplays& presentation, Scheduler& sched) : _sched(sched) {
    // The listeners hold the address of this log and are not removed here, so the log must stay
    // alive and in place for as long as the presentation can raise these events.
    for (const auto* type : {&WinDisplays::WIN_DISPLAY_FINISHED, &WinDisplays::WINS_DISPLAYED,
                             &WinDisplays::ENABLE_SKIP, &WinDisplays::DISABLE_SKIP,
                             &PartWinDisplayedEvent::PART_WIN_DISPLAYED, &MoveLineEvent::MOVE_LINE_Z,
                             &MoveReelOverlayEvent::MOVE_REEL_OVERLAY_Z})
      presentation.addEventListener(*type, [this](Event& e) { lines.push_back(describe(e)); });
  }
  std::string describe(const Event& e) const {
    std::ostringstream text;
    // The time is relative to origin, so with origin at 1000 an event raised at 1250 starts with
    // "250:".
    text << _sched.now() - origin << ":" << e.type();
    if (auto* part = dynamic_cast<const PartWinDisplayedEvent*>(&e)) {
      text << " " << part->amount().value() << " ";
      // A part win may carry no line number as NaN; writing it out by hand keeps the text the same
      // on platforms that print NaN differently.
      if (std::isnan(part->lineNum()))
        text << "NaN";
      else
        text << part->lineNum();
      text << " " << part->displayTime();
    }
    if (auto* move = dynamic_cast<const MoveLineEvent*>(&e)) text << " " << move->newPosition();
    if (auto* move = dynamic_cast<const MoveReelOverlayEvent*>(&e)) text << " " << move->newPosition();
    return text.str();
  }
  std::vector<std::string> lines;
  Millis origin = 0;  // times are written from here

 private:
  Scheduler& _sched;
};

}  // namespace vt::test
