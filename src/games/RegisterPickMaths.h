#pragma once

namespace vt {

class LiveAppMaths;

// Gives the flow engine the maths of the two bonus games: "SubAdvancedPick2" builds a
// SubAdvancedPick2Maths and "SubAdvancedPick3" a SubAdvancedPick3Maths, each from the balance and
// the bonus of the result that led there. Called once at start-up, before the engine loads.
void registerPickMaths(LiveAppMaths& app);

}  // namespace vt
