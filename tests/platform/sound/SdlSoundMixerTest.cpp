/*
 * Runs sound decoding and the SDL mixer against real files and SDL's own channels. The decoding
 * tests load generated tones from a path or from bytes and compare lengths, refusals and the exact
 * log output. The mixer tests open an audio device, play through the installed mixer and read back
 * what SDL holds for each channel. The driver is chosen through an environment variable, which the
 * tests share, so a test that changes it must set it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../store/TempFolder.h"
#include "ToneFile.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SdlSoundMixer.h"
#include "platform/sound/SoundOutput.h"

namespace vt {
namespace {

// Returns an empty list if the file cannot be opened. The bytes are copied out because the span
// only views `chars`, which ends with the function.
std::vector<std::byte> readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto bytes = std::as_bytes(std::span(chars));
  return {bytes.begin(), bytes.end()};
}

// The driver is set once, before the first test of the suite. The last argument of 0 keeps a
// driver already named in the environment.
class SdlSoundTest : public ::testing::Test {
 protected:
  // No sound card in CI: SDL's dummy driver plays to nowhere at the real pace.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(SdlSoundTest, DecodesEachSupportedFormatFromFileAndBytes) {
  // Encoders pad MP3 and Vorbis streams by up to a frame or so.
  const std::pair<std::string, Millis> formats[] = {{"wav", 0}, {"ogg", 30}, {"mp3", 60}};
  for (const auto& [format, slack] : formats) {
    SCOPED_TRACE(format);
    const auto path = test::writeToneFile(format, 750);
    auto fromFile = Sound::fromFile(path);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_NEAR(fromFile->lengthMs(), 750, slack);
    const auto bytes = readAll(path);
    auto fromBytes = Sound::fromBytes(bytes, path.filename().string());
    ASSERT_NE(fromBytes, nullptr);
    // Both ways decode the same data, so the lengths must match exactly; the slack is only for the
    // encoder's padding.
    EXPECT_EQ(fromBytes->lengthMs(), fromFile->lengthMs());
  }
}

TEST_F(SdlSoundTest, BrokenOrMissingInputIsRefusedWithAMessage) {
  LogCapture logs;
  const std::string notSound = "definitely not a sound file";
  auto wav = readAll(test::writeToneFile("wav", 100));
  wav.resize(20);  // a header cut short
  auto bytesOf = [](const std::string& text) {
    auto bytes = std::as_bytes(std::span(text));
    return std::vector<std::byte>(bytes.begin(), bytes.end());
  };
  // Files shorter than the 12 bytes a sound's header needs take another way out of the decoder;
  // the sanitized build reports any source left open on it.
  const std::vector<std::pair<std::string, std::vector<std::byte>>> inputs = {
      {"text.ogg", bytesOf(notSound)},
      {"empty.wav", {}},
      {"cut.wav", wav},
      {"three.mp3", bytesOf("abc")},
      {"four.ogg", bytesOf("abcd")},
      {"short.mp3", bytesOf("abcdefgh")},
      {"eleven.wav", bytesOf("abcdefghijk")},
  };
  for (const auto& [name, bytes] : inputs) {
    // Cleared for each input, so the single entry expected below belongs to this one.
    logs.clear();
    EXPECT_EQ(Sound::fromBytes(bytes, name), nullptr) << name;
    ASSERT_EQ(logs.lines().size(), 1u) << name;
    EXPECT_NE(logs.lines()[0].find(name), std::string::npos) << logs.lines()[0];
  }
  logs.clear();
  EXPECT_EQ(Sound::fromFile("/nonexistent/Missing-Sound.ogg"), nullptr);
  EXPECT_TRUE(logs.contains("Missing-Sound.ogg"));
}

// A sound longer than the game plays is refused by the length its header gives, whatever its
// format, and a file too large to be a sound the game plays is refused before it is read.
TEST_F(SdlSoundTest, ASoundPastTheBoundsIsRefusedBeforeItIsDecoded) {
  test::TempFolder temp;
  // 65 MB that hold no disk.
  std::filesystem::copy_file(test::writeToneFile("wav", 100), temp / "huge.wav");
  // 65 << 20 is 68157440 bytes, 1 MiB over the limit of 67108864 (64 << 20). The name still ends
  // in .wav and the header is still valid, so size is the only reason to refuse it.
  std::filesystem::resize_file(temp / "huge.wav", 65u << 20);
  LogCapture logs;
  const std::string tooLong = "it lasts 301 seconds, longer than the 300 seconds the game plays";
  const struct {
    const char* what;
    std::filesystem::path file;
    std::string why;  // empty: decoded
  } cases[] = {
      {"a WAV of the longest length", test::writeToneFile("wav", Sound::MAX_LENGTH_MS, 8000), ""},
      {"a WAV a second longer", test::writeToneFile("wav", Sound::MAX_LENGTH_MS + 1000, 8000), tooLong},
      {"an OGG Vorbis a second longer", test::writeToneFile("ogg", Sound::MAX_LENGTH_MS + 1000, 8000), tooLong},
      {"an MP3 a second longer", test::writeToneFile("mp3", Sound::MAX_LENGTH_MS + 1000, 8000), tooLong},
      {"a file of 65 MB", temp / "huge.wav", "the file is larger than 67108864 bytes (68157440 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    logs.clear();
    const auto sound = Sound::fromFile(c.file);
    // The sound must be null exactly when a reason is given.
    EXPECT_EQ(sound == nullptr, !c.why.empty());
    if (sound) {
      EXPECT_EQ(sound->lengthMs(), Sound::MAX_LENGTH_MS);
    }
    // Stays empty for a sound that decodes. Comparing the whole list also catches an extra message
    // beside the expected one.
    std::vector<std::string> said;
    if (!c.why.empty()) said.push_back("Sound \"" + c.file.string() + "\" cannot be loaded: " + c.why);
    EXPECT_EQ(logs.lines(), said);
  }
}

TEST_F(SdlSoundTest, ChannelsDriveTheMixerChannels) {
  auto sound = Sound::fromFile(test::writeToneFile("wav", 500));
  ASSERT_NE(sound, nullptr);
  // The device must be open before sounds are played on it; without one the rest of the test would
  // mean nothing, so it ends here.
  ASSERT_TRUE(AudioDevice::openOutput()) << AudioDevice::lastError();
  VirtualScheduler sched;
  // Declared after the scheduler, so it is destroyed first and the scheduler outlives it. Its two
  // channels are both taken by the plays below.
  SdlSoundMixer mixer(2);

  auto first = sound->play(0, Sound::LOOP_FOREVER, 0.5);
  auto second = sound->play(250, 2, 1.0);
  EXPECT_TRUE(SdlSoundMixer::outputPlaying(0));
  EXPECT_TRUE(SdlSoundMixer::outputPlaying(1));
  // SDL's volume runs from 0 to 128, so a gain of 0.5 gives 64 and 0.25 gives 32.
  EXPECT_EQ(SdlSoundMixer::outputVolume(0), 64);
  first->setVolume(0.25);
  EXPECT_EQ(SdlSoundMixer::outputVolume(0), 32);
  mixer.setMuted(true);
  EXPECT_EQ(SdlSoundMixer::outputVolume(0), 0);
  EXPECT_EQ(SdlSoundMixer::outputVolume(1), 0);
  mixer.setMuted(false);
  // Unmuting brings back the channel's own gain: 1.0 is 128 again.
  EXPECT_EQ(SdlSoundMixer::outputVolume(1), 128);

  first->stop();
  EXPECT_FALSE(SdlSoundMixer::outputPlaying(0));
  EXPECT_EQ(sound->play(0, 0, 1.0) != nullptr, true) << "the stopped channel is free again";
}

TEST_F(SdlSoundTest, HostMixerFallsBackToSilenceWithoutADevice) {
  // An open device would hide the bad driver name, so it is closed first.
  AudioDevice::close();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture logs;
  auto mixer = openSoundMixer(true);
  // Put back before the checks, because a failing ASSERT leaves the test at once and later tests
  // would inherit the bad name.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(dynamic_cast<SdlSoundMixer*>(mixer.get()), nullptr);
  EXPECT_EQ(SoundMixer::installed(), mixer.get());
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_NE(logs.lines()[0].find("Sound is off"), std::string::npos);
  EXPECT_NE(Sound::fromFile(test::writeToneFile("wav", 100)), nullptr) << "sounds still decode";

  // The earlier failure must not stick: with a usable driver the next call gives a real SDL mixer.
  auto speakers = openSoundMixer(true);
  EXPECT_NE(dynamic_cast<SdlSoundMixer*>(speakers.get()), nullptr);
}

}  // namespace
}  // namespace vt
