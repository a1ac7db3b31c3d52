// How closely a baked texel keeps a vertex's place and normal.
#include "engine/render/model/BakedAnimation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Texel = std::array<uint16_t, 4>;

// As Lit/Baked reads them.
Vec3 PlaceOf(const Texel& texel, float reach) {
  return Vec3(texel[0], texel[1], texel[2]) * (reach / 32767.5f) - reach;
}

Vec3 NormalOf(const Texel& texel) {
  const Vec2 folded = (Vec2(texel[3] & 255, texel[3] >> 8) - 127.0f) / 127.0f;
  Vec3 normal(folded, 1 - std::abs(folded.x) - std::abs(folded.y));
  const float below = std::max(-normal.z, 0.0f);
  normal.x += normal.x >= 0 ? -below : below;
  normal.y += normal.y >= 0 ? -below : below;
  return Normalized(normal);
}

float DegreesBetween(Vec3 a, Vec3 b) { return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f))); }

// Spread evenly over the sphere, with the axes and the octahedron's edges, where the lower half folds.
std::vector<Vec3> Directions() {
  std::vector<Vec3> directions = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0},  {0, -1, 0},  {0, 0, 1},    {0, 0, -1},
                                  {1, 1, 0}, {-1, 1, 0}, {1, 0, -1}, {0, -1, -1}, {-1, -1, -1}, {0.3f, -0.7f, 0}};
  constexpr int Count = 20000;
  for (int i = 0; i < Count; ++i) {
    const float z = 1 - 2 * (static_cast<float>(i) + 0.5f) / Count;
    const float around = static_cast<float>(i) * 2.39996323f;
    directions.push_back(Vec3(std::sqrt(1 - z * z) * Vec2(std::cos(around), std::sin(around)), z));
  }
  for (Vec3& direction : directions) direction = Normalized(direction);
  return directions;
}

TEST(BakedAnimation, TexelsKeepPlacesWellUnderAPixelAndNormalsWithinADegree) {
  // A figure as tall as the screen's 960 pixels moves by under a fiftieth of one.
  for (const float reach : {0.01f, 1.5f, 40.0f}) {
    for (const Vec3& direction : Directions()) {
      for (const float out : {0.0f, 0.37f, 1.0f}) {
        const Vec3 place = direction * reach * out;
        const Vec3 kept = PlaceOf(BakedAnimation::Texel(place, direction, reach), reach);
        ASSERT_LE(glm::length(kept - place), reach * 3e-5f) << reach << " " << place.x << " " << place.y;
      }
    }
  }

  // A degree changes how much light a face catches by under 2% of the range between shade and light.
  for (const Vec3& normal : Directions()) {
    ASSERT_LE(DegreesBetween(NormalOf(BakedAnimation::Texel({}, normal * 3.0f, 1)), normal), 1)
        << normal.x << " " << normal.y << " " << normal.z;
  }
  for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0, -1)}) {
    EXPECT_EQ(NormalOf(BakedAnimation::Texel({}, axis, 1)), axis);
  }
}

TEST(BakedAnimation, ATexelOfNothingIsStillOneTheShaderCanRead) {
  // All vertices at the origin, and the normals of a part scaled to nothing.
  const Texel texel = BakedAnimation::Texel({}, {}, 0);
  EXPECT_EQ(PlaceOf(texel, 0), Vec3(0));
  EXPECT_EQ(NormalOf(texel), Vec3(0, 0, 1));
}

}  // namespace
}  // namespace engine
