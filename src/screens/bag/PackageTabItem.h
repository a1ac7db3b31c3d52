// The bag's tab of one role, which counts the role's heroes in teams and flags new ones.
#pragma once

#include <vector>

#include "engine/toolkit/Image.h"
#include "model/Types.h"
#include "shell/widgets/BaseTabItem.h"

namespace barricade {

class PackageTabItem : public BaseTabItem {
 public:
  static void Describe(Type<PackageTabItem>& type);

  void InitTab(SwitchCallback onSwitchTab, int index) override;
  void SwitchTab(bool show) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowInTeamCount();

  Ref<SceneObject> selectNum, unselectNum;
  std::vector<Ref<Text>> numText;
  Ref<SceneObject> redPointObj;
  std::vector<Ref<Image>> roleIcons;

  RoleType roleType = RoleType::None;
  bool selected_ = false;
};

}  // namespace barricade
