// Shows the picks of a draw, which the player has already, and offers the bonus picks for a video.
#pragma once

#include "core/Prelude.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class EquipIcon;
class EquipInfo;

class EquipGetDialog : public UIBehaviour {
 public:
  using Picks = std::vector<EquipInfo*>;

  static void Describe(Type<EquipGetDialog>& type);
  // Over the equipment dialog.
  static void Show(const Picks& list, const Picks& extraList, bool isAdvanceDraw);

  void OnUIShowArgs(const Picks& list, const Picks& extraList, bool isAdvanceDraw);
  void OnUIClose() override;

  // `index` counts through the icons of the picks, and on through those of the bonus picks.
  void SetCurrent(int index);
  void BaseClick();
  void ExtraClick();

 private:
  void TakeExtras();
  void Finish(std::string_view rewardKey, std::string_view how);

  Ref<Text> nameText;
  Ref<Text> descText;
  std::vector<Ref<EquipIcon>> equipIcons;
  std::vector<Ref<EquipIcon>> extraEquipIcons;
  Picks _list;
  Picks _extraList;
  bool _isAdvanceDraw = false;
};

}  // namespace barricade
