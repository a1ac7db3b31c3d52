// What the views of newly drawn heroes share: one hero's card and values, and the stamp that drops onto it. The
// heroes are in the bag already.
#pragma once

#include "screens/hero/HeroIcon.h"
#include "screens/hero/SkillIcon.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class CardFlip;

class DrawResultDialog : public UIBehaviour {
 public:
  static void Describe(Type<DrawResultDialog>& type);

  void OnUIClose() override;

 protected:
  // Turns the card over and stamps it.
  void Reveal(const HeroPtr& info, bool stampInRealTime);
  void ShowDetails(const HeroPtr& info);

 private:
  Ref<HeroIcon> heroIcon;
  Ref<SkillIcon> skillIcon;
  Ref<Text> nameText, attackText, defenseText;
  Ref<SceneObject> getImg;
  Ref<CardFlip> card;
};

}  // namespace barricade
