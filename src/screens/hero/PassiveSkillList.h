// One of a hero's passive slots in its details, from which the skill can be rerolled.
#pragma once

#include "engine/toolkit/Image.h"
#include "engine/tween/Tween.h"
#include "model/heroes/HeroSkillInfo.h"
#include "shell/widgets/ListItem.h"

namespace barricade {

class ItemIcon;

// Keeps the hero alive that the slot lives in.
using PassiveSkillPtr = std::shared_ptr<PassiveSkillInfo>;

class PassiveSkillList : public ListItem {
 public:
  static void Describe(Type<PassiveSkillList>& type);

  // `data` is a `PassiveSkillPtr`.
  void SetData(const std::any& data, int index) override;
  void RefreshData() override;
  void RefreshClick();

 private:
  void RefreshSkill();
  void SlideToNewSkill();

  Ref<SceneObject> unlockObj, lockObj;
  Ref<Text> nameText, descText, lockText;
  Ref<ItemIcon> costItem;
  Ref<Image> iconImg, qualityImg;
  // All that is seen of the cell. It slides in place of the cell, which its list keeps in line.
  Ref<SceneObject> face;

  PassiveSkillPtr _info;
  Sequence slide_;
};

}  // namespace barricade
