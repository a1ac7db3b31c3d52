/*
 * Measures the shipped sounds themselves: that each exists, is neither too quiet nor too loud, and
 * starts and ends without a click, and that the music loops smoothly. Clip delivers the samples of
 * a sound, and Decibels, Loudness and Peak reduce them to single numbers.
 */
#include <SDL.h>

#include <map>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Samples = std::span<const int16_t>;

// Samples of both channels lie interleaved, so this counts values and not frames, of which there
// are half as many.
constexpr size_t Second = AudioClip::SampleRate * AudioClip::Channels;

// The result is relative to full scale, where a constant 3276.8 would give -20. Passing a length
// greater than the samples treats the rest as silence. The tiny starting energy keeps the
// logarithm finite for silent input.
double Decibels(Samples samples, size_t length) {
  double energy = 1e-9;
  for (const double sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / length / 32768 / 32768);
}

double Decibels(Samples samples) { return Decibels(samples, samples.size()); }

// Of the loudest fifth of a second.
double Loudness(Samples samples) {
  double loudest = -200;
  // Windows start every tenth of a second and so overlap by half. The last ones may be cut short
  // but are still divided by the full length, which keeps a very brief click from seeming loud.
  for (size_t start = 0; start < samples.size(); start += Second / 10) {
    const Samples window = samples.subspan(start, std::min(Second / 5, samples.size() - start));
    loudest = std::max(loudest, Decibels(window, Second / 5));
  }
  return loudest;
}

int Peak(Samples samples) {
  int peak = 0;
  // Widening to int first lets abs handle -32768, whose positive value does not fit in 16 bits.
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class ShippedSoundsTest : public EngineTest {
 protected:
  // A streamed clip's samples are read here from its file, which must need no conversion.
  Samples Clip(std::string_view name) {
    const std::string path = fmt::format("Audio/{}", name);
    const auto clip = Resources::Require<AudioClip>(path);
    if (!clip->IsStreamed()) return clip->samples;
    const std::string file = *Resources::Read(path, ".wav");
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close the stream itself, but the decoded bytes must be released with
    // SDL_FreeWAV, after they have been copied.
    EXPECT_TRUE(
        SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &bytes, &size));
    EXPECT_EQ(format.format, AUDIO_S16SYS);
    EXPECT_EQ(format.freq, AudioClip::SampleRate);
    EXPECT_EQ(format.channels, AudioClip::Channels);
    std::vector<int16_t>& samples = streamed_[path];
    samples.assign(reinterpret_cast<int16_t*>(bytes), reinterpret_cast<int16_t*>(bytes) + size / sizeof(int16_t));
    SDL_FreeWAV(bytes);
    EXPECT_NEAR(clip->Length(), static_cast<double>(samples.size()) / Second, 1e-3);
    return samples;
  }

 private:
  // Owns the samples behind the spans that Clip returns for streamed sounds. Adding an entry to a
  // map does not move the others, so earlier spans stay valid.
  std::map<std::string, std::vector<int16_t>> streamed_;
};

TEST_F(ShippedSoundsTest, AllThatTheGamePlaysExist) {
  for (const std::string_view name :
       SplitWords("ZombieDead Ready Fire Attack ZombieScream Rebirth Bomb Grenade Intensify Thunder Alarm Flame "
                  "OpenDialog Freeze BossDead BossCome Snipe BatteryShoot Shoot_1 Shoot_2 Shoot_3 PlayerShoot click")) {
    EXPECT_NO_THROW(Clip(name));
  }
  for (int skill = 10001; skill <= 10010; ++skill) EXPECT_NO_THROW(Clip(fmt::format("Skill_{}", skill)));
}

TEST_F(ShippedSoundsTest, NoneIsSilentTooLoudOrCutOff) {
  for (const auto& file : std::filesystem::directory_iterator(engine->ShippedDir() / "Audio")) {
    const std::string name = file.path().stem();
    SCOPED_TRACE(name);
    const Samples samples = Clip(name);
    EXPECT_THAT(Loudness(samples), ::testing::AllOf(::testing::Gt(-33), ::testing::Lt(-12)));
    EXPECT_LT(Peak(samples), 30000);
    if (name == "Music") continue;
    // The first frame and the last 2 milliseconds must be nearly silent, or the sound would click.
    // Music is exempt because it runs in a loop.
    EXPECT_LT(Peak(samples.first(2)), 16);
    EXPECT_LT(Peak(samples.last(Second / 500)), 16);
  }
}

TEST_F(ShippedSoundsTest, MusicIsLongNeverDropsOutAndLoopsWithoutASeam) {
  EXPECT_TRUE(Resources::Require<AudioClip>("Audio/Music")->IsStreamed());
  const Samples music = Clip("Music");
  ASSERT_GE(music.size(), 30 * Second);
  const double overall = Decibels(music);
  // Only whole stretches of two seconds are measured; a shorter rest at the end is left out.
  for (size_t start = 0; start + 2 * Second <= music.size(); start += 2 * Second) {
    EXPECT_NEAR(Decibels(music.subspan(start, 2 * Second)), overall, 6) << "at second " << start / Second;
  }

  // The step across the loop point is no larger than those just before it.
  const Samples ending = music.last(Second / 20);
  int largestStep = 0;
  // Neighbouring values belong to different channels, so each is compared with the one two places
  // before it.
  for (size_t i = 2; i < ending.size(); ++i) largestStep = std::max(largestStep, std::abs(ending[i] - ending[i - 2]));
  for (const size_t side : {0, 1}) EXPECT_LE(std::abs(music[side] - music.last(2)[side]), largestStep);
}

TEST_F(ShippedSoundsTest, FullSquadFiringStaysUnderTheMusic) {
  // Six soldiers at two and a half shots a second each, and two kills.
  std::vector<int16_t> battle(2 * Second);
  // The position is in frames, hence the doubling. Nothing checks the bounds, so each clip must
  // end within the two seconds of battle.
  const auto add = [&](Samples clip, size_t frame) {
    for (size_t i = 0; i < clip.size(); ++i) battle[frame * 2 + i] += clip[i];
  };
  // Six soldiers at 2.5 shots make 15 a second. As Second counts two values to a frame, Second /
  // 30 frames are a fifteenth of a second.
  for (int shot = 0; shot < 15; ++shot) add(Clip(fmt::format("Shoot_{}", shot % 3 + 1)), shot * Second / 30);
  for (int kill = 0; kill < 2; ++kill) add(Clip("ZombieDead"), kill * Second / 4);
  EXPECT_LT(Decibels(Samples(battle).first(Second)), Decibels(Clip("Music")));
}

}  // namespace
}  // namespace engine
