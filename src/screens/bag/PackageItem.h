// One hero in the bag, with the button that suits what the bag was opened for.
#pragma once

#include "model/heroes/HeroInfo.h"
#include "ui/widgets/SimpleScroller.h"

namespace barricade {

class HeroItem;

class PackageItem : public SimpleCellView {
 public:
  static void Describe(Type<PackageItem>& type);

  // `data` is a `HeroPtr`.
  void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;

  void DetailClick();
  // Takes the hero out of its team.
  void RemoveClick();
  // Dismisses it.
  void RemoveHeroClick();
  void FightClick();

 private:
  Ref<HeroItem> heroItem;
  Ref<SceneObject> removeBtn, fightBtn, removeHeroBtn;
  Ref<SceneObject> teamIdObj;
  Ref<Text> teamIdText;

  HeroPtr _info;
};

}  // namespace barricade
