#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SlotTestDoubles.h"
#include "WinTestDoubles.h"
#include "platform/core/Scheduler.h"
#include "slots/HiddenRevealMode.h"
#include "widgets/MSoundControl.h"

namespace vt::test {

// Five recording reels with dimmers, a recording pay-line layer, symbol information and a mixer on
// the virtual clock; lines and screen rows built from symbol lists.
class WinPresentationFixture : public ::testing::Test {
 protected:
  static constexpr Millis WIN_SOUND = 777;

  WinPresentationFixture() {
    for (int r = 0; r < 5; ++r) reels.push_back(std::make_shared<RecordingReel>(r, true));
  }
  ~WinPresentationFixture() override {
    HiddenRevealMode::current = savedRevealMode;
    MSoundControl::dispose();
  }

  WinDisplays::Reels winReels() const { return {reels.begin(), reels.end()}; }
  // Moves the virtual clock to `ms` after the origin (the start of the presentation under test).
  void at(Millis ms) { sched.advance(origin + ms - sched.now()); }

  // A winning line whose cells show strip stop 100 + reel on row 1.
  static WinLine line(int number, double cents, int winSymbol, std::vector<int> symbols, int run = 3) {
    WinLine l;
    l.number = number;
    l.win = Money(cents);
    l.winSymbol = winSymbol;
    l.run = run;
    l.symbols = std::move(symbols);
    for (int r = 0; r < run; ++r) l.stops.push_back({r, 100 + r, 1});
    l.winLineWilds.assign(static_cast<std::size_t>(run), NO_SYMBOL);
    return l;
  }
  // Screen rows top to bottom, each cell showing strip stop 10 x row + reel, in pay-line order.
  static std::vector<ScreenLine> screen(const std::vector<std::vector<int>>& rows) {
    std::vector<ScreenLine> lines(rows.size());
    const int lineOfRow[] = {1, 0, 2};
    for (std::size_t row = 0; row < rows.size(); ++row) {
      ScreenLine& l = lines[static_cast<std::size_t>(lineOfRow[row])];
      l.number = lineOfRow[row];
      l.symbols = rows[row];
      for (int r = 0; r < static_cast<int>(rows[row].size()); ++r)
        l.stops.push_back({r, 10 * static_cast<int>(row) + r, static_cast<int>(row)});
    }
    return lines;
  }
  std::vector<Animation> animations() const {
    std::vector<Animation> all;
    for (const auto& r : reels) all.insert(all.end(), r->animations.begin(), r->animations.end());
    return all;
  }
  bool allDimmed(bool on) const {
    for (const auto& r : reels)
      if (r->dimmed != on) return false;
    return true;
  }

  int savedRevealMode = HiddenRevealMode::current;
  Millis origin = 0;
  VirtualScheduler sched;
  RecordingMixer mixer;
  std::vector<std::shared_ptr<RecordingReel>> reels;
  std::shared_ptr<RecordingLines> lines = std::make_shared<RecordingLines>();
  std::shared_ptr<FakeSymbolInfo> info = std::make_shared<FakeSymbolInfo>();
  std::vector<bool> mask = std::vector<bool>(30, true);
  std::shared_ptr<Sound> winSound = Sound::ofLength(WIN_SOUND);
};

}  // namespace vt::test
