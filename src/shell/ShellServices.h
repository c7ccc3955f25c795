#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/game/GameSettings.h"
#include "shell/GameFactoryTable.h"

namespace vt {

class Analytics;
class AssetEmbbeded;
class FolderLock;
class KeyValueStore;
class LiveAppMaths;

// What the main object is started with: the platform services it talks to, and the games and
// maths it can build. The program passes the real ones (see startVantrello); tests pass a memory
// store, an analytics recorder and fake games.
struct ShellServices {
  // The run's claim on its data folder, held as long as the store it guards (and so declared
  // before it); none for a store that is not in a folder.
  std::shared_ptr<FolderLock> dataLock;
  std::shared_ptr<KeyValueStore> store;
  std::shared_ptr<Analytics> analytics;
  std::string analyticsKey;  // a setting; never logged
  // Builds the asset catalogue once the translations (and so the asset redirections) are read.
  std::function<std::shared_ptr<AssetEmbbeded>()> makeAssets;
  GameFactoryTable games;
  // Gives the flow engine the maths of the games whose maths live outside it (the slot and pick
  // games), before it loads.
  std::function<void(LiveAppMaths&)> registerMaths;
  // What shows around the game area: nothing (this application), or in
  // GameSettings::USE_AS_SET_PER_SUBGAME a stage background behind a games container of its own.
  std::int32_t stageBackgroundMode = GameSettings::NO_BACKGND_ON_STAGE;
};

}  // namespace vt
