#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/flow/GameFlowTable.h"
#include "app/shell/GameFactoryTable.h"

namespace vt {

class Analytics;
class AssetEmbbeded;
class KeyValueStore;

// What the main object is started with: the platform services it talks to, and the games and
// maths it can build. The program passes the real ones (see startVantrello); tests pass a memory
// store, an analytics recorder and fake games.
struct ShellServices {
  std::shared_ptr<KeyValueStore> store;
  std::shared_ptr<Analytics> analytics;
  std::string analyticsKey;  // a setting; never logged
  // Builds the asset catalogue once the translations (and so the asset redirections) are read.
  std::function<std::shared_ptr<AssetEmbbeded>()> makeAssets;
  GameFactoryTable games;
  // The maths of the games whose maths live outside the flow engine (the slot and pick games).
  MathsFactoryTable maths;
};

}  // namespace vt
