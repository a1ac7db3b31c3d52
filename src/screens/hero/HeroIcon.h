// A hero's portrait with its quality, stars and rank. Heroes/Portrait and Heroes/Card are its templates.
#pragma once

#include <vector>

#include "engine/toolkit/Image.h"
#include "model/heroes/HeroInfo.h"

namespace barricade {

class UILightFlow;

class HeroIcon : public Component {
 public:
  static void Describe(Type<HeroIcon>& type);

  void SetIcon(HeroPtr info);
  void SetStarAndQuality();
  void LevelUpEffect();
  void IconClick();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void MakeParts();
  void ShowDead();

  // Whether a click opens the hero's details.
  bool canClick = false;
  Ref<Image> qualityImg;
  Ref<Image> iconImg;
  Ref<Image> rankImg;
  Ref<SceneObject> deadIcon;
  Ref<SceneObject> starTemplate;
  // What the portrait stands on, and its picture for each quality.
  Ref<Image> groundImg;
  std::vector<SpritePtr> grounds;
  // These take the quality's colour and keep their own alpha.
  std::vector<Ref<Graphic>> tinted;

  std::vector<Ref<SceneObject>> _stars;
  Ref<UILightFlow> _fx;
  HeroPtr _info;
  Ref<SceneObject> _effect;
};

}  // namespace barricade
