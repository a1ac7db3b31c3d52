// A kind of equipment on the tile of its grade. The template Equipment/EquipIcon is a ready one.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class EquipInfo;

// Whose value a description states: one piece's, that of those owned, or a complete set's.
enum class EquipDescType { One = 0, Total = 1, Max = 2 };

class EquipIcon : public Component {
 public:
  static void Describe(Type<EquipIcon>& type);

  void SetEquip(const EquipInfo& info, EquipDescType descType);
  void SetNameAndDesc(const EquipInfo& info, EquipDescType descType);
  void SetSelect(bool selected) { selectBg->SetActive(selected); }
  void SetIconGrey(bool grey);

  // Either may be empty.
  Ref<Text> nameText;
  Ref<Text> descText;
  // The name takes the grade's colour.
  bool titleColor = false;

 private:
  void ShowName(const EquipInfo& info);

  Ref<SceneObject> selectBg;
  Ref<Image> qualityBg;
  Ref<Image> qualityIcon;
  Ref<Image> icon;
  // May be empty.
  Ref<Text> amountText;
  Ref<SceneObject> maxObj;
};

}  // namespace barricade
