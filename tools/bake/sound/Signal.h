// Stereo sound as floating-point samples, and the few things that every step does with it.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>
#include <vector>

namespace barricade::sound {

inline constexpr int SampleRate = 44100;
inline constexpr double Turn = 2 * std::numbers::pi;

// Left and right.
using Frame = glm::vec2;
using Signal = std::vector<Frame>;

inline size_t FrameCount(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }
inline double Seconds(size_t frames) { return static_cast<double>(frames) / SampleRate; }
inline Signal Silence(double seconds) { return Signal(FrameCount(seconds), Frame(0)); }

// What is left of something that loses 60 dB in `decay` seconds, after `elapsed` of them.
inline double Decayed(double elapsed, double decay) { return std::pow(0.001, elapsed / decay); }

// Adds `part` from frame `start` on; what does not fit is dropped.
inline void Mix(Signal& into, const Signal& part, size_t start, Frame gain) {
  for (size_t i = 0; i < part.size() && start + i < into.size(); ++i) into[start + i] += part[i] * gain;
}

inline void FadeOut(Signal& signal, double seconds) {
  const size_t frames = std::min(FrameCount(seconds), signal.size());
  for (size_t i = 0; i < frames; ++i) {
    const float level = static_cast<float>(i) / frames;
    signal[signal.size() - 1 - i] *= level * level;
  }
}

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Resonator {
 public:
  struct Bands {
    Frame low, band, high;
  };

  Resonator(double cutoff, double q) : damping_(1 / q) { Tune(cutoff); }

  void Tune(double cutoff) {
    if (cutoff == cutoff_) return;
    cutoff_ = cutoff;
    gain_ = std::tan(Turn / 2 * std::min(cutoff / SampleRate, 0.45));
  }

  // The band output peaks at 1 whatever the q.
  Bands Pass(Frame in) {
    const Frame high = (in - first_ * (damping_ + gain_) - second_) / (1 + gain_ * (damping_ + gain_));
    const Frame band = high * gain_ + first_;
    const Frame low = band * gain_ + second_;
    first_ = band + high * gain_;
    second_ = low + band * gain_;
    return {low, band * damping_, high};
  }

 private:
  float damping_;
  double cutoff_ = 0;
  float gain_ = 0;
  Frame first_{0};
  Frame second_{0};
};

}  // namespace barricade::sound
