#pragma once
#include <string>

namespace vt {

// A message box of the desktop with one OK button, for a run that must stop before its window
// opens. It waits until the player closes it; without a desktop (no display, SDL's dummy video
// driver) it shows nothing and answers false at once.
bool showErrorBox(const std::string& title, const std::string& text);

}  // namespace vt
