// The button of the box that fills with the levels gained.
#pragma once

#include <vector>
#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "model/Types.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class UITweener;

// The picture for one kind of reward.
struct BoxIcon {
  static void Describe(Type<BoxIcon>& type);

  barricade::ItemType ItemType = barricade::ItemType::Coin;
  Ref<SceneObject> IconObj;
};

class LevelProgressBox : public Component {
 public:
  static void Describe(Type<LevelProgressBox>& type);

  void OnGetAwardClick();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnChangeLevelChanged();
  void Refresh();
  void ShowAward();

  Ref<Image> levelProgressSlider;
  Ref<Text> awardLabel;
  Ref<Text> levelProgressLabel;
  Ref<SceneObject> awardLightObj;
  std::vector<BoxIcon> BoxIcons;
  // Rocks the box while it is full.
  Ref<UITweener> _tw;
  int lastChallengeLevel = -1;
};

}  // namespace barricade
