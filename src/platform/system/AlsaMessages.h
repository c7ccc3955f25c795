#pragma once

namespace vt {

// ALSA's library, which SDL may use for sound, writes what it finds wrong (no sound card, a
// configuration it cannot read) straight to standard error, several lines at each attempt. These
// are the sound device's trace, not words for the player: from this call on they go into the
// game's trace (see log), each as one line beginning "ALSA: ". Does nothing where the library is
// not installed.
void traceAlsaMessages();

}  // namespace vt
