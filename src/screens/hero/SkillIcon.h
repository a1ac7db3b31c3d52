// The medallion of a hero's active skill, with its quality and stars. Heroes/Skill is its template.
#pragma once

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "model/heroes/HeroInfo.h"

namespace barricade {

class UILightFlow;

// Keeps the hero alive that the skill lives in.
using ActionSkillPtr = std::shared_ptr<ActionSkillInfo>;
inline ActionSkillPtr ActionSkillOf(const HeroPtr& hero) { return {hero, &hero->ActionSkill}; }

class SkillIcon : public Component {
 public:
  static void Describe(Type<SkillIcon>& type);

  void SetIcon(ActionSkillPtr info);
  // As it will look with one more star.
  void SetNextIcon(ActionSkillPtr info);
  void RefreshIcon();
  void OnClick();

 private:
  void OnStart() override;

  // Whether a click opens the skill's upgrade.
  bool canClick = false;
  Ref<Image> qualityImg;
  Ref<Image> iconImg;
  Ref<Text> starCountText;
  // For a view that also spells the skill out; either may be absent.
  Ref<Text> nameText;
  Ref<Text> descText;

  ActionSkillPtr _info;
  Ref<UILightFlow> _fx;
};

}  // namespace barricade
