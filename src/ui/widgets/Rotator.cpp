/*
 * Turns the object in whole steps of game time and carries the remainder into the next frame.
 */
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
  // A frame of 0.04 s gives two steps and carries 0.0066 s over.
  const int steps = FloorToInt(sinceStep_ / StepSeconds);
  sinceStep_ -= steps * StepSeconds;
  Turn(steps);
}

void Rotator::Turn(int steps) {
  // Something else has turned the object since, so start from its angles.
  if (Object().LocalRotation() != rotation_) angles_ = Object().LocalEuler();
  angles_ = glm::mod(angles_ + Vec3(x, y, z) * static_cast<float>(steps), 360.0f);
  Object().SetLocalEuler(angles_);
  rotation_ = Object().LocalRotation();
}

}  // namespace barricade
