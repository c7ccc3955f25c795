#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "slots/wins/WinDisplays.h"

namespace vt {

// The stepped presentation shared by the slot machines' win presentations: all winning lines
// together for a second, then each line in turn with the symbols of its winning run animated ("Part
// Win Displayed" for each), then the scatter symbols; then "Wins Displayed", the post-win delay the
// caller chose, and "Win Display Finished". One step timer paces it. A new presentation ends the
// running one without its closing event. The presentations differ through the hooks below.
class WinSequence : public WinDisplays {
 public:
  static constexpr Millis ALL_LINE_DISPLAY = 1000;
  static constexpr int NO_WIN_LINE = -1;
  static constexpr int NO_DISPLAY = 0;
  static constexpr int ALL_LINES = 1;
  static constexpr int SINGLE_LINE_WINS = 2;
  static constexpr int SCATTER_WINS = 3;
  static constexpr int FINAL_WIN_DISPLAY = 4;
  static constexpr int EXIT_WIN_DISPLAY = 5;

  using WinDisplays::WinDisplays;
  ~WinSequence() override;

  void startWinDisplay(const std::vector<WinLine>& winLines, double postWinDelayTime, Money winTotal,
                       const ScattersInfo* scatters) override;
  void startFinalWinDisplay(const std::vector<WinLine>& winLines, const ScattersInfo* scatters) override;
  void skipWinDisplay() override;
  void dispose() override;

  int state() const { return _currentState; }
  int currentLine() const { return _currentLine; }
  bool reelsDimmed() const { return _reelsDimmed; }

 protected:
  // ---- hooks ----
  // Lines by value: the smallest win first.
  virtual bool linesByValue() const = 0;
  // The scatter record the presentation shows: by default the one passed to startWinDisplay.
  virtual const ScattersInfo* shownScatters() const { return _scatters ? &*_scatters : nullptr; }
  // Called once the lines are kept; answers true when the presentation goes on by itself later.
  virtual bool beforeAllLines() { return false; }
  // Whether the line and scatter steps may dim the reels.
  virtual bool mayDim() const { return true; }
  // What the pay-line layer shows while one line's symbols animate.
  virtual void showLineAlone(const WinLine& line) { showWinLine(line); }
  // The lines the end mode is applied to.
  virtual bool endModeUsesLines() const { return true; }
  // A step in a state of the subclass's own.
  virtual void otherStep(int /*state*/) { endRoutine(); }
  // A skip in a state of the subclass's own: true when it goes to the scatter part.
  virtual bool skipsToScatters(int /*state*/) const { return false; }

  void setState(int state) { _currentState = state; }
  void restartStepTimer(double delay);
  void stopStepTimer() { _stepTimer->stop(); }
  void allLinesPhase();
  void endRoutine();
  const std::vector<WinLine>& winLines() const { return _winLines; }

 private:
  void onStep();
  void dimOnce();
  void lineStep();
  void scatterStep();
  void exitStep();
  void finish();
  void stop();

  double _postWinDelayTime = 0;
  int _currentState = NO_DISPLAY;
  int _currentLine = NO_WIN_LINE;
  std::vector<WinLine> _winLines;
  std::optional<ScattersInfo> _scatters;
  bool _reelsDimmed = false;
  std::unique_ptr<Timer> _stepTimer = makeStepTimer();
  std::unique_ptr<Timer> makeStepTimer();
};

}  // namespace vt
