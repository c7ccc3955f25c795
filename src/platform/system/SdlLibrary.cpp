/*
 * Starts and stops SDL subsystems by a mask of SDL_INIT flags; SDL counts starts for each
 * subsystem, so a start needs a stop with the same flags.
 */
#include "platform/system/SdlLibrary.h"

#include <SDL.h>

#include "platform/system/AlsaMessages.h"

namespace vt {

bool startSdlSubsystem(std::uint32_t flags) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (flags & SDL_INIT_AUDIO) traceAlsaMessages();
  return SDL_InitSubSystem(flags) == 0;
}

void stopSdlSubsystem(std::uint32_t flags) {
  SDL_QuitSubSystem(flags);
  // The mask is zero only when no subsystem is left running, so stopping the audio while the video
  // runs does not reach SDL_Quit.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace vt
