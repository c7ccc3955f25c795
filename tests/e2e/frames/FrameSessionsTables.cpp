#include "frames/FrameSessions.h"

namespace vt {

namespace {

using Kind = SessionStep::Kind;

SessionStep run(Millis ms, bool measured = true) { return {Kind::Run, ms, {}, 0, 0, measured}; }
SessionStep until(const char* text, Millis ms = 40000) { return {Kind::RunUntilLogged, ms, text}; }
SessionStep click(double x, double y) { return {Kind::Click, 0, {}, x, y}; }

// The slot screen's buttons, and those of the screens it leads to, in stage coordinates.
const SessionStep SPIN = click(730, 530);
const SessionStep GAMBLE_SWITCH = click(900, 108);
const SessionStep MAP_HELP = click(72, 525);
const SessionStep MORE_HELP = click(70, 525);
const SessionStep NEXT_PAGE = click(880, 530);

std::vector<SessionStep> repeated(int times, const std::vector<SessionStep>& steps) {
  std::vector<SessionStep> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), steps.begin(), steps.end());
  return all;
}

std::vector<SessionStep> joined(std::initializer_list<std::vector<SessionStep>> parts) {
  std::vector<SessionStep> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

// The seeds are chosen for what their first spin brings: seed 121 five of a kind (more than twice
// the stake, so the gamble follows when it is on), 69 three scatters, 72 three bonus symbols.
const std::vector<FrameSession>& frameSessions() {
  static const std::vector<FrameSession> sessions = {
      {"slot idle", 1, {run(20000)}},
      {"spinning", 7, repeated(4, {SPIN, run(2500), until("Game Finished with"), run(1000, false)})},
      {"win presentation", 121, {SPIN, run(3500, false), run(12000)}},
      {"free spins", 69,
       joined({{SPIN, until("ThreeScatter"), run(6000)}, repeated(6, {SPIN, run(4000)})})},
      {"'ZUV OVOD URO'", 72,
       {SPIN, until("currentGame= SubAdvancedPick2"), run(4000), click(114, 365), run(5000), click(262, 365),
        run(5000), click(667, 370), run(5000), click(801, 370), run(8000)}},
      {"gamble", 121,
       {GAMBLE_SWITCH, run(500, false), SPIN, until("currentGame= SubAdvancedPick3"), run(3000), click(140, 280),
        run(8000)}},
      {"hub and help pages", 1,
       joined({{MAP_HELP, run(2500), MORE_HELP, run(3000)}, repeated(6, {NEXT_PAGE, run(3000)})})},
  };
  return sessions;
}

}  // namespace vt
