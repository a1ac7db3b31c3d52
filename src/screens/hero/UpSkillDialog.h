// Sells attempts at the next star of an active skill. Each failure makes the next attempt likelier, while it is open.
#pragma once

#include "screens/hero/SkillIcon.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class ItemIcon;

class UpSkillDialog : public UIBehaviour {
 public:
  static void Describe(Type<UpSkillDialog>& type);
  static void Show(ActionSkillPtr info);

  void OnUIShowArgs(ActionSkillPtr info);
  void OnClick();

 private:
  void Apply(bool isSuccess);
  void RefreshUI();

  Ref<Text> probText, skillName, skillDesc;
  Ref<ItemIcon> costItem;
  Ref<SkillIcon> skillIcon;
  Ref<SceneObject> maxTextObj;

  // In percent.
  int _prob = 0;
  ActionSkillPtr _info;
};

}  // namespace barricade
