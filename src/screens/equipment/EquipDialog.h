// The collection of equipment: every kind in a grid, the selected one in detail, and the way to the two pools.
#pragma once

#include "engine/base/Color.h"
#include "model/Types.h"
#include "ui/stack/UIBehaviour.h"
#include "ui/widgets/SimpleScroller.h"

namespace engine {
class Text;
}

namespace barricade {

class EquipIcon;
class EquipInfo;

class EquipDialog : public SingleUiBehaviour<EquipDialog> {
 public:
  static void Describe(Type<EquipDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;

  // Sorts the grid anew. With `setCurrent` its first kind becomes the selected one.
  void ResetScroll(bool setCurrent);
  void RefreshScroll() { equipScroll->Refresh(); }
  void SetCurrentEquip(const EquipInfo& info);
  void SetCapacityAndUpProb();
  // After pieces were added.
  void ShowNewPieces();
  Color ColorOf(EquipLevel grade) const { return qualityColor.at(static_cast<size_t>(grade)); }

  void LowBtnClick();
  void AdvanceBtnClick();

  int SelectId = 0;

 private:
  std::vector<Color> qualityColor;
  Ref<SimpleScroller> equipScroll;
  Ref<EquipIcon> currentEquip;
  Ref<Text> capacityAmount;
  Ref<Text> lowEquipCost;
  Ref<Text> advanceEquipCost;
  Ref<Text> upProbText;
};

// A cell of that grid.
class EquipItem : public SimpleCellView {
 public:
  static void Describe(Type<EquipItem>& type);

  void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
  void OnClick();

 private:
  Ref<EquipIcon> equipIcon;
  const EquipInfo* _info = nullptr;
};

}  // namespace barricade
