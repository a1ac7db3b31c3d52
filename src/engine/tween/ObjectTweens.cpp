// The tweens of Tween.h that move, turn and scale a scene object.
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"

namespace engine::tween {
namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

Tween LocalMoveAlong(Ref<SceneObject> object, int axis, float to, float duration) {
  const auto get = [axis](const SceneObject& moved) { return moved.LocalPosition()[axis]; };
  // Reads the position afresh and replaces one component, so a tween along another axis can run at
  // the same time.
  const auto set = [axis](SceneObject& moved, float value) {
    Vec3 position = moved.LocalPosition();
    position[axis] = value;
    moved.SetLocalPosition(position);
  };
  return Property(object, get, set, to, duration);
}

Blend TurnTo(Ref<SceneObject> object, Getter get, Setter set, Vec3 to) {
  // The starting angles are read when this is called, so callers wrap it in a function for Start
  // instead of calling it outright.
  const Vec3 from = std::invoke(get, *object);
  const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
  // The share is not clamped here, so an ease that overshoots turns the object past its goal. At
  // share 1 the angles are from + turn, which need not be the same numbers as `to`.
  return [=](float share) { std::invoke(set, *object, from + turn * share); };
}

// Visits the offsets in equal steps, slowing into each, and comes home.
Tween Swing(Ref<SceneObject> object, std::vector<Vec3> offsets, float duration) {
  // Home is put at both ends: offsets A and B become 0, A, B, 0, which makes three steps.
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  const auto begin = [object, offsets]() -> Blend {
    // Home is read when the tween begins, not when it is made. Positions are set from it outright,
    // so no error builds up, but other changes to the local position are overwritten meanwhile.
    return [object, offsets, home = object->LocalPosition()](float share) {
      const int steps = static_cast<int>(offsets.size()) - 1;
      // With three steps, share 0.5 gives 1.5: step 1, halfway through, which OutQuad turns into
      // 0.75. Share 1 would give step 3, so the clamp keeps it at step 2 with `within` at 1, which
      // is home.
      const int step = std::clamp(FloorToInt(share * steps), 0, steps - 1);
      const float within = Eased(Ease::OutQuad, share * steps - step);
      object->SetLocalPosition(home + LerpUnclamped(offsets[step], offsets[step + 1], within));
    };
  };
  // The steps are eased one by one; another ease on top would make them unequal in time.
  return Start(object, duration, begin).WithEase(Ease::Linear);
}

// The way home counts as one of the moves.
int SwingCount(float duration, int vibrato) { return std::max(Saturate(duration * vibrato), 2) - 1; }

// Four swings have strengths 1, 0.8, 0.6 and 0.4. Dividing by count + 1 keeps the last one above
// 0.
float Fading(int swing, int count) { return 1 - static_cast<float>(swing) / (count + 1); }

}  // namespace

Tween Move(Ref<SceneObject> object, Vec3 to, float duration) {
  return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration) {
  return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween LocalMoveX(Ref<SceneObject> object, float to, float duration) { return LocalMoveAlong(object, 0, to, duration); }

Tween LocalMoveY(Ref<SceneObject> object, float to, float duration) { return LocalMoveAlong(object, 1, to, duration); }

Tween Scale(Ref<SceneObject> object, Vec3 to, float duration) {
  return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween Scale(Ref<SceneObject> object, float to, float duration) { return Scale(object, Vec3(to), duration); }

Tween ScaleFrom(Ref<SceneObject> object, float from, float duration) { return Scale(object, from, duration).From(); }

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration) {
  return Start(object, duration, [=] { return TurnTo(object, &SceneObject::Euler, &SceneObject::SetEuler, degrees); });
}

Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration) {
  return Start(object, duration,
               [=] { return TurnTo(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, degrees); });
}

Tween LookAt(Ref<SceneObject> object, Vec3 target, float duration) {
  return Start(object, duration, [=] {
    const Vec3 way = Normalized(target - object->Position());
    // An object that stands on the target has no direction to look in, so it keeps its present
    // angles.
    const Vec3 degrees = way == Vec3(0) ? object->Euler() : ToEuler(LookRotation(way));
    return TurnTo(object, &SceneObject::Euler, &SceneObject::SetEuler, degrees);
  });
}

Tween Punch(Ref<SceneObject> object, Vec3 offset, float duration, int vibrato, float elasticity) {
  // At least 1, even for a duration or vibrato of 0, so there is a swing to make.
  const int count = SwingCount(duration, vibrato);
  std::vector<Vec3> offsets;
  offsets.reserve(count);
  // Odd swings go to the opposite side, reduced by the elasticity. An offset of 1 with four swings
  // and an elasticity of 0.5 gives 1, -0.4, 0.6 and -0.2; with an elasticity of 0 the odd swings
  // stop at home.
  for (int i = 0; i < count; ++i) offsets.push_back(offset * Fading(i, count) * (i % 2 ? -Clamp01(elasticity) : 1));
  return Swing(object, std::move(offsets), duration);
}

Tween Shake(Ref<SceneObject> object, Vec3 strength, float duration, int vibrato, float randomness) {
  RandomSource random(Time::FrameCount());
  const int count = SwingCount(duration, vibrato);
  std::vector<Vec3> offsets;
  float heading = random.Range(0.0f, 360.0f);
  for (int i = 0; i < count; ++i) {
    // Turns about half a circle each time, so that successive swings cross over home. With a
    // randomness of 0 degrees the object shakes back and forth along one line.
    heading += 180 + random.Range(-randomness, randomness);
    const Vec3 direction = FromEuler({0, random.Range(-randomness, randomness), heading}) * axis::Right;
    // Strength applies to each axis by itself, so a component of 0 keeps the object still along
    // that axis.
    offsets.push_back(direction * strength * Fading(i, count));
  }
  return Swing(object, std::move(offsets), duration);
}

}  // namespace engine::tween
