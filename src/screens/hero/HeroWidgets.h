// The blocks that several screens show a hero with.
#pragma once

#include "screens/hero/HeroIcon.h"
#include "screens/hero/SkillIcon.h"

namespace barricade {

class PivotImage;

// All eight values.
class HeroValues : public Component {
 public:
  static void Describe(Type<HeroValues>& type);

  void SetValues(const HeroData& data);

 private:
  Ref<Text> attackText, attackSpeedText, critText, hitText;
  Ref<Text> lifeText, defenseText, resistCritText, dodgeText;
};

// A hero in one row. Heroes/Row is its template.
class HeroItem : public Component {
 public:
  static void Describe(Type<HeroItem>& type);

  void SetHero(const HeroPtr& info);
  void SetAtTeam(const HeroPtr& info);

  Ref<HeroIcon> heroIcon;

 private:
  Ref<SkillIcon> skillIcon;
  Ref<Text> nameText, attackText, defenseText;
  // The mark of a fighting hero; may be absent.
  Ref<SceneObject> atTeamObj;
};

// A bare portrait and the number that names it.
class SimpleHero : public Component {
 public:
  static void Describe(Type<SimpleHero>& type);

  void SetHero(int level);

 private:
  Ref<PivotImage> heroIcon;
  Ref<Text> levelText;
};

}  // namespace barricade
