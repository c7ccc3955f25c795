#pragma once
#include <filesystem>
#include <string>

namespace vt::test {

// Writes a mono sine tone of `lengthMs` at `rate` Hz as a WAV, OGG Vorbis or MP3 file
// ("wav", "ogg", "mp3") in a temporary folder of the test program's own (removed when it ends),
// and returns its path.
std::filesystem::path writeToneFile(const std::string& format, int lengthMs, int rate = 22050);

}  // namespace vt::test
