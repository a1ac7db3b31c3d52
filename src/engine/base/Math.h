// Vectors, rotations and the scalar helpers around them. Axes are left-handed: X right, Y up, Z forward.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

namespace axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace axis

inline const Quat NoRotation{1, 0, 0, 0};

// An upright rectangle, given by its lowest corner and its size.
struct Rect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
  }
  bool Overlaps(const Rect& other) const {
    return other.Max().x > min.x && other.min.x < Max().x && other.Max().y > min.y && other.min.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// The one way from floating point to an integer: cuts towards zero, stops at the type's limits, and NaN gives 0.
template <std::integral Int = int>
constexpr Int Saturate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }
inline int FloorToInt(double value) { return Saturate(std::floor(value)); }
inline int CeilToInt(double value) { return Saturate(std::ceil(value)); }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// `value` wrapped into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

// The shortest turn between two angles, in -180 to 180 degrees.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

// Degrees, applied around Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
// The rotation that turns +Z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);

}  // namespace engine
