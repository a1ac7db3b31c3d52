// Presents a batch of heroes that the player has just got, any of which can be picked for a closer look.
#pragma once

#include <functional>
#include <vector>

#include "screens/draw/DrawResultDialog.h"

namespace barricade {

// One small portrait of the batch.
class GetHeroItem : public Component {
 public:
  using Callback = std::function<void(GetHeroItem&)>;

  static void Describe(Type<GetHeroItem>& type);

  void Init(HeroPtr info, Callback onClick);
  void OnClick() { _onClick(*this); }

  HeroPtr Info;

 private:
  Ref<HeroIcon> heroIcon;
  // The glow of a rare hero.
  Ref<SceneObject> fx;
  Callback _onClick;
};

class GetTenHeroDialog : public DrawResultDialog {
 public:
  static void Describe(Type<GetTenHeroDialog>& type);
  // At least one.
  static void Show(std::vector<HeroPtr> infos);

  void OnUIShowArgs(std::vector<HeroPtr> infos);

 private:
  void OnIconClick(GetHeroItem& item);

  // In templates: "template". Its parent has its origin where the parent of `selectBg` has.
  Ref<GetHeroItem> itemTemplate;
  Ref<SceneObject> selectBg;
};

}  // namespace barricade
