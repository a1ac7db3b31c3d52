/*
 * Checks when sources count as playing, how many copies of a clip sound at once, and what reaches
 * the audio device. Most tests need no device and advance the mixer by stepping the engine. The
 * others choose an SDL driver through the environment before ConnectSpeaker opens it.
 */
#include "engine/audio/AudioSource.h"

#include <cstdlib>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  // The environment belongs to the whole process, so a driver left set would affect the tests that
  // follow.
  ~AudioSourceTest() override { unsetenv("SDL_AUDIODRIVER"); }

  int Sounding() const { return Mixer::Current().CountSounding(*clip); }

  std::shared_ptr<const AudioClip> clip = Resources::Require<AudioClip>("Audio/Bomb");
  Ref<AudioSource> source = SceneObject::Create("Sound")->Add<AudioSource>();
};

TEST_F(AudioSourceTest, DelayAndLengthRunInRealTimeAndStandStillWhilePaused) {
  Time::SetScale(0);
  source->clip = clip;
  source->Play(1);
  // The delay of 1 second is still running at 0.9 and over at 1.1, although the time scale is 0.
  RunFor(0.9);
  EXPECT_EQ(Sounding(), 0);
  RunFor(0.2);
  EXPECT_EQ(Sounding(), 1);

  source->Pause();
  RunFor(5);
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  // The clip had played 0.1 seconds before the pause. This brings it to 0.1 short of its end, and
  // the next 0.2 go past it.
  RunFor(clip->Length() - 0.2);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysOnceFromEnableUntilItsObjectGoes) {
  const Ref<SceneObject> music = Build(R"(<Object><AudioSource clip="Audio/Bomb" loop="true"/></Object>)");
  RunFor(10);
  music->Get<AudioSource>()->Play();
  // After 10 seconds and another Play there is still a single sound.
  EXPECT_EQ(Sounding(), 1);
  music->DestroyNow();
  EXPECT_EQ(Sounding(), 0);
}

TEST_F(AudioSourceTest, IdenticalSoundsDoNotPileUp) {
  for (int shot = 0; shot < 20; ++shot) source->PlayOneShot(clip);
  // Twenty shots within one frame merge into one. Spread over frames they do add up, but only to
  // MaxIdentical.
  EXPECT_EQ(Sounding(), 1);
  for (int frame = 0; frame < 50; ++frame, Step()) source->PlayOneShot(clip);
  EXPECT_EQ(Sounding(), Mixer::MaxIdentical);
}

TEST_F(AudioSourceTest, DamagedClipNamesItsFile) {
  Resources::Provide("Audio/Bad.wav", "RIFF nonsense");
  EXPECT_THAT([] { Resources::Load<AudioClip>("Audio/Bad"); },
              ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr("Audio/Bad.wav")));
}

TEST_F(AudioSourceTest, PlaysOnSilentlyWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  Mixer::Current().ConnectSpeaker();
  source->PlayOneShot(clip);
  EXPECT_FALSE(Mixer::Current().HasSpeaker());
  EXPECT_TRUE(source->IsPlaying());
}

// A WAV file in the device's own format.
std::string WavFile(const std::vector<int16_t>& samples) {
  // Writes a number with its lowest byte first, as WAV requires: word(16, 4) gives the byte 16 and
  // then three zeros.
  const auto word = [](uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xff);
    return text;
  };
  const auto size = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  constexpr uint32_t FrameBytes = AudioClip::Channels * sizeof(int16_t);
  // The 36 counts the header bytes after the size field: 4 for "WAVE", 24 for the format chunk and
  // 8 for the head of the data chunk.
  return "RIFF" + word(36 + size, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(AudioClip::Channels, 2) +
         word(AudioClip::SampleRate, 4) + word(AudioClip::SampleRate * FrameBytes, 4) + word(FrameBytes, 2) +
         word(16, 2) + "data" + word(size, 4) + std::string(reinterpret_cast<const char*>(samples.data()), size);
}

// Held and streamed clips alike.
TEST_F(AudioSourceTest, ReachesTheDeviceAtItsVolumeAndGoesOnWhereAPauseLeftIt) {
  for (const int loudSeconds : {10, 30}) {
    SCOPED_TRACE(loudSeconds);
    const std::filesystem::path recording = folder.Path() / "sound.raw";
    // The disk driver of SDL writes the sound to the named file. Both variables must be set before
    // the device is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    Mixer::Current().ConnectSpeaker();
    // Loud, then briefly quieter. Only the second opening of the device is recorded.
    std::vector<int16_t> samples(size_t{AudioClip::SampleRate} * AudioClip::Channels * loudSeconds, 20000);
    samples.resize(samples.size() + 10000, 8000);
    Resources::Provide("Audio/Steps.wav", WavFile(samples));
    const auto steps = Resources::Require<AudioClip>("Audio/Steps");
    EXPECT_EQ(steps->IsStreamed(), loudSeconds > 20);
    source = SceneObject::Create("Sound")->Add<AudioSource>();
    source->SetVolume(0.5f);
    source->PlayOneShot(steps);
    // This runs just past the loud part, so the device opened after the pause should receive only
    // the quieter rest.
    RunFor(loudSeconds + 0.05);
    engine->SetPaused(true);
    EXPECT_FALSE(Mixer::Current().HasSpeaker());
    engine->SetPaused(false);
    for (; source->IsPlaying(); Step()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Restart();

    const std::string bytes = ReadFile(recording);
    // The span looks into bytes without copying, two bytes to a sample.
    const std::span heard(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2);
    ASSERT_FALSE(heard.empty());
    // At half volume the quiet part peaks at 4000. A sound that started over would reach 10000.
    EXPECT_NEAR(std::ranges::max(heard), 4000, 2);
  }
}

}  // namespace
}  // namespace engine
