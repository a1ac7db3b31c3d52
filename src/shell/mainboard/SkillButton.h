// One button of the skill bar: fires a team skill, and may offer a second firing for a video during the cooldown.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "model/Types.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class SkillInfo;

class SkillButton : public Component {
 public:
  static void Describe(Type<SkillButton>& type);

  void OpenClick();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  SkillInfo& Info() const;
  void OnSkillChange(bool coolDown);
  void OnSkillUpgrade();
  void LevelChange();
  void AnnounceUnlock();
  Routine DoCountDown();

  void Fire();
  void FireByVideo();
  void SetOffer(bool open);

  SkillType type = SkillType::Bomb;
  Ref<Image> skillIcon;
  // Filled by the share of the cooldown that is left.
  Ref<Image> blackImg;
  Ref<Text> timeText;
  Ref<Text> unlockText;
  Ref<Text> levelText;
  Ref<SceneObject> lockObj;
  Ref<SceneObject> adObj;
  // Shown as locked, so that the unlocking is still to be announced.
  bool locked_ = false;
  bool _isAd = false;
  RoutineHandle countdown_;
};

}  // namespace barricade
