// The numbers that jump off a zombie when it is hit.
#pragma once

#include "core/util/Pool.h"
#include "engine/tween/Curve.h"

namespace engine {
class Text;
}

namespace barricade {

// Follows its curves from where it was started, then goes back to its pool.
class JumpText : public Component {
 public:
  static void Describe(Type<JumpText>& type);

  void SetText(int damage);
  // A healed amount.
  void SetHpDes(int value);
  // Keeps the template's own label.
  void ShowMiss();
  void ResetPos();

 private:
  void OnUpdate() override;
  void FollowCurves();

  Ref<Text> _text;
  float totalTime = 1;
  Curve scaleCurve, offsetYCurve, offsetXCurve;
  float OffsetX = 1, OffsetY = 1;
  float timer = 0;
  float originX = 0, originY = 0;
};

// Its object lies on a canvas that the UI camera draws.
class JumpTextPool : public SingletonPool<JumpTextPool> {
 public:
  static void Describe(Type<JumpTextPool>& type);

  void ShowDamageText(int damage, Vec2 pos, bool isCrit);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<SceneObject> textPrefab;
  Ref<SceneObject> critTextPrefab;
};

}  // namespace barricade
