// Spins its object by a fixed number of degrees sixty times a second of game time.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class Rotator : public Component {
 public:
  static constexpr float StepSeconds = 0.0167f;

  static void Describe(Type<Rotator>& type);

  float x = 0;
  float y = 0;
  float z = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Turn(int steps);

  float sinceStep_ = 0;
  // The angles last set and the rotation they gave. Reading angles back would stall a pitch at 90 degrees.
  Vec3 angles_{0, 0, 0};
  Quat rotation_ = NoRotation;
};

}  // namespace barricade
