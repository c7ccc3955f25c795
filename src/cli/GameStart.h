#pragma once
#include "cli/CommandLine.h"

namespace vt {

class Host;

struct DataFolderClaim;

// Claims the data folder the command line names (see claimDataFolder).
DataFolderClaim claimGameFolder(const CommandLine& options);
// Puts the game on the host's stage, on the claimed folder; the host then runs it.
void startGame(Host& host, const CommandLine& options, const DataFolderClaim& data);

}  // namespace vt
