// The markers of the wheel, the rebirth map and the level track.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace barricade {

// A light that shows its own image and its first child in turn, out of step with its neighbours.
class LuckyPoint : public Component {
 public:
  static constexpr float Dur = 0.5f;

 private:
  void OnStart() override;
  Routine Blink(float delay);
};

// Fifty levels of the rebirth map.
class RebirthLevelPoint : public Component {
 public:
  static void Describe(Type<RebirthLevelPoint>& type);

  // Point 1 stands for the first fifty levels of the thousand that the challenge level is in.
  void RefreshPoint(int index);

 private:
  Ref<SceneObject> passed;
  Ref<SceneObject> noPass;
  Ref<SceneObject> starW;
  Ref<SceneObject> starY;
  Ref<Text> levelText;
  Ref<SceneObject> focus;
};

// One level of an area on the level track: lit once it is reached.
class LevelPoint : public Component {
 public:
  static void Describe(Type<LevelPoint>& type);

  void SetBright(bool bright);
  // The current one pulses.
  void SetCurrent(bool cur);

 private:
  Ref<SceneObject> brightObj;
};

}  // namespace barricade
