// Sells the next level of a team skill, or of its cooldown, for stones.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class Item;
class SkillInfo;

class SkillItem : public Component {
 public:
  static void Describe(Type<SkillItem>& type);

  void SetItem(SkillInfo& info, bool isCdItem);
  void UpClick();

 private:
  const Item& Price() const;
  void Draw();

  Ref<Text> skillName;
  Ref<Text> skillDesc;
  Ref<Text> costAmount;
  Ref<Image> skillIcon;
  Ref<SceneObject> maxObj;
  Ref<SceneObject> costObj;
  Ref<SceneObject> buyBtn;
  // Tells the cooldown's row from the level's, which has the same picture.
  Ref<SceneObject> cdMark;
  SkillInfo* _info = nullptr;
  bool _isCdItem = false;
  bool _isMax = false;
};

}  // namespace barricade
