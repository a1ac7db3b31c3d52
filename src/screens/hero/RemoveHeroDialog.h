// Asks before a hero is dismissed for chips of its role.
#pragma once

#include "screens/hero/HeroIcon.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class RemoveHeroDialog : public UIBehaviour {
 public:
  static void Describe(Type<RemoveHeroDialog>& type);
  // Unless `fromPackageTab`, it lies over the hero's details, which close with the dismissal.
  static void Show(HeroPtr info, bool fromPackageTab);

  void OnUIShowArgs(HeroPtr info, bool fromPackageTab);
  void RemoveClick();

 private:
  Ref<HeroIcon> heroIcon;
  Ref<Image> chipImg;
  Ref<Text> heroText, amountText;

  HeroPtr _info;
  Item _item;
  bool _fromPackageTab = false;
};

}  // namespace barricade
