#pragma once
#include <cstdint>

namespace vt {

// SDL's subsystems, started and stopped the one way for the whole game (the window starts the
// video, the audio device the audio). Before each start SDL is told to leave SIGINT and SIGTERM
// alone: the hosts end a run on those themselves (see StopSignals), where SDL would turn them into
// a quit event that a headless run never reads. The last subsystem to stop shuts SDL down
// (SDL_Quit), so what SDL keeps for the whole process (its D-Bus connection, its hints) goes too.
// The audio's start sends the complaints of ALSA's library into the trace (see traceAlsaMessages).
bool startSdlSubsystem(std::uint32_t flags);
void stopSdlSubsystem(std::uint32_t flags);

}  // namespace vt
