#include "cli/GameStart.h"

#include "platform/host/Host.h"
#include "shell/StartVantrello.h"

namespace vt {

DataFolderClaim claimGameFolder(const CommandLine& options) { return claimDataFolder(options.dataDir); }

// The launcher goes on the stage: its splash shows at once and it loads the main object.
void startGame(Host& host, const CommandLine& options, const DataFolderClaim& data) {
  startVantrello(host.stage(), StartOptions{options.headless, data});
}

}  // namespace vt
