#include "ui/widgets/Rotator.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(Rotator);

void Rotator::Describe(Type<Rotator>& type) {
  type.Field("x", &Rotator::x).Field("y", &Rotator::y).Field("z", &Rotator::z);
}

void Rotator::OnEnable() {
  sinceStep_ = 0;
  Turn(1);
}

void Rotator::OnUpdate() {
  sinceStep_ += Time::Delta();
  const int steps = FloorToInt(sinceStep_ / StepSeconds);
  sinceStep_ -= steps * StepSeconds;
  Turn(steps);
}

// The same as adding to the Euler angles, without reading them back, which would stall a pitch at 90 degrees.
void Rotator::Turn(int steps) {
  const Vec3 turn = Vec3(x, y, z) * static_cast<float>(steps);
  Object().SetLocalRotation(FromEuler({0, turn.y, 0}) * Object().LocalRotation() * FromEuler({turn.x, 0, turn.z}));
}

}  // namespace barricade
