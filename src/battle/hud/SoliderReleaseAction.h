// The icon that pops up over a soldier who releases a skill.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace barricade {

class SoliderReleaseAction : public Component {
 public:
  static void Describe(Type<SoliderReleaseAction>& type);

  // `pos` is on the battlefield. The icon goes back to the pool by itself.
  void Init(int skillId, Vec3 pos);

 private:
  static Vec3 ToUIPosition(Vec3 pos);
  void PlaySkillTween();

  Ref<SpriteRenderer> skillIcon;
  float time = 0.3f;
};

}  // namespace barricade
