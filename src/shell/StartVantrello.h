#pragma once
#include <memory>
#include <string>

namespace vt {

class Stage;
class Vantrello;

// What the process tells the game at its start: whether it runs headless (no programs are started
// then, links are only recorded) and the data folder asked for (empty: the usual one).
struct StartOptions {
  bool headless = false;
  std::string dataDir;
};

// Starts the game on a stage: the launcher shows its splash and loads the main object, built on
// the store and analytics file in the data folder and on this application's games. The stage
// holds the launcher; the pointer returned is for the host to look at.
std::shared_ptr<Vantrello> startVantrello(Stage& stage, const StartOptions& options);

}  // namespace vt
