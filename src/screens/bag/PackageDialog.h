// The bag: the player's heroes by role. Opened for a place in a team it picks heroes, otherwise it dismisses them.
#pragma once

#include "model/heroes/TeamPlaceInfo.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class SimpleScroller;
class TabButton;

class PackageDialog : public SingleUiBehaviour<PackageDialog> {
 public:
  static void Describe(Type<PackageDialog>& type);
  // Null from the main board.
  static void Show(TeamPlaceInfo* teamPlaceInfo);

  void OnUIShowArgs(TeamPlaceInfo* teamPlaceInfo);
  void OnUIResume(bool fromCover) override;
  void OnUIClose() override;

  // Moves on to the first free place of any team.
  void GetPlaceInfo();
  void RefreshScroller();
  void RefreshByRemoveHero(RoleType roleType) { ShowRole(roleType); }
  void ExtendClick();

  bool FromTeamTab = false;
  // Where the next hero picked goes; null when no place is free.
  TeamPlaceInfo* CurrentPlaceInfo = nullptr;

 private:
  RoleType StartingRole(bool guided) const;
  void ShowRole(RoleType role);
  void ShowAmount();

  Ref<SimpleScroller> heroScroller;
  Ref<SceneObject> noHeroTip;
  Ref<Text> amountText;
  Ref<TabButton> tabButton;
};

}  // namespace barricade
