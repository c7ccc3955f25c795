#pragma once
#include <memory>

#include "cli/CommandLine.h"

namespace vt {

class Stage;
class Vantrello;

// Starts the game on a stage: the launcher shows its splash and loads the main object, built on
// the store and analytics file in the data folder and on this application's games. The stage
// holds the launcher; the pointer returned is for the host to look at.
std::shared_ptr<Vantrello> startVantrello(Stage& stage, const CommandLine& options);

}  // namespace vt
