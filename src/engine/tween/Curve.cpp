/*
 * Reads a curve's keys from text and evaluates it with a cubic between neighbouring keys. The
 * constructor sorts the keys by time; Evaluate needs that order for its binary search, and Parse
 * needs it to find the neighbours from which it derives missing tangents.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/reflect/Value.h"

namespace engine {
namespace {

// Tangents that the text leaves out come back as NaN.
std::optional<Curve::Key> ParseKey(std::string_view text) {
  const std::vector<std::string_view> words = SplitWords(text);
  if (words.size() != 2 && words.size() != 4) return std::nullopt;
  std::array<float, 4> numbers{0, 0, NAN, NAN};
  for (size_t i = 0; i < words.size(); ++i) {
    const std::optional<float> number = ParseNumber<float>(words[i]);
    // NaN marks a missing tangent, so a written one must not get through.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    numbers[i] = *number;
  }
  return Curve::Key{numbers[0], numbers[1], numbers[2], numbers[3]};
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
  // Two keys at the same time form a step, which has no slope to divide out.
  return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to.value - from.value;
  // Tangents are per unit of time; times the span they become changes over t from 0 to 1. The span
  // is above 0, because Evaluate picks keys with from.time <= time < to.time.
  const float leave = from.outTangent * span;
  const float enter = to.inTangent * span;
  return from.value + t * (leave + t * (3 * rise - 2 * leave - enter + t * (leave + enter - 2 * rise)));
}

}  // namespace

// Stable, so keys at the same time keep their written order, and the last of them holds from that
// time on.
Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) { std::ranges::stable_sort(keys_, {}, &Key::time); }

Curve Curve::Identity() { return Curve({{0, 0, 0, 1}, {1, 1, 1, 0}}); }

std::optional<Curve> Curve::Parse(std::string_view text) {
  std::vector<Key> keys;
  for (const std::string_view piece : Split(text, ',')) {
    const std::optional<Key> key = ParseKey(piece);
    if (!key) return std::nullopt;
    keys.push_back(*key);
  }
  Curve curve(std::move(keys));
  for (size_t i = 0; i < curve.keys_.size(); ++i) {
    Key& key = curve.keys_[i];
    if (!std::isnan(key.inTangent)) continue;
    // For "0 0, 0.2 1, 1 0" the middle key enters at 1 / 0.2 = 5 and leaves at -1 / 0.8 = -1.25.
    // The outer sides of the end keys get 0, which Evaluate does not use.
    key.inTangent = i > 0 ? Slope(curve.keys_[i - 1], key) : 0;
    key.outTangent = i + 1 < curve.keys_.size() ? Slope(key, curve.keys_[i + 1]) : 0;
  }
  return curve;
}

Curve Curve::Parse(const FieldText& text) {
  const std::optional<Curve> curve = Parse(text.text);
  // The dereference below relies on this call not returning.
  if (!curve) text.FailExpecting("the keys of a curve");
  return *curve;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  if (next == keys_.end()) return keys_.back().value;
  return Hermite(*(next - 1), *next, time);
}

}  // namespace engine
