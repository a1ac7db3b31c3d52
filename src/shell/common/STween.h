// A move or a change of scale that runs once, from when its object starts.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace barricade {

//   <DoScale from="1" to="1.1" duration="0.5" isLoop="true" loopType="PingPong"/>
class STween : public Component {
 public:
  static void Describe(Type<STween>& type);

  virtual Vec3 Value() const = 0;
  virtual void SetValue(Vec3 value) = 0;

 private:
  void OnStart() override;

  Vec3 from{0};
  Vec3 to{0};
  Ease easeType = Ease::Linear;
  float duration = 1;
  float delay = 0;
  bool ignoreScale = true;
  bool isLoop = false;
  LoopType loopType = LoopType::Restart;
  int loopCount = Tween::Forever;
};

class DoPosition : public STween {
 public:
  static void Describe(Type<DoPosition>& type);

  Vec3 Value() const override { return Object().LocalPosition(); }
  void SetValue(Vec3 value) override { Object().SetLocalPosition(value); }
};

class DoScale : public STween {
 public:
  static void Describe(Type<DoScale>& type);

  Vec3 Value() const override { return Object().LocalScale(); }
  void SetValue(Vec3 value) override { Object().SetLocalScale(value); }
};

}  // namespace barricade
