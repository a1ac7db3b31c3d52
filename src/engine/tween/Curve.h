// A value over time, given by keys and the slopes at which the curve enters and leaves them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct FieldText;

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Key&) const = default;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  static Curve Identity();
  // Reads keys separated by commas, each "time value" or "time value inTangent outTangent". A key without tangents
  // points straight at its neighbours, so "0 0, 0.2 1, 1 0" is two straight lines.
  static std::optional<Curve> Parse(std::string_view text);
  static Curve Parse(const FieldText& text);

  // Holds the first and last value outside the keys. An empty curve is 0 everywhere.
  float Evaluate(float time) const;

  bool Empty() const { return keys_.empty(); }
  const std::vector<Key>& Keys() const { return keys_; }
  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> keys_;  // by time
};

}  // namespace engine
