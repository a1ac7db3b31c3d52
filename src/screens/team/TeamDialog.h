// Where the player arranges and strengthens the heroes that fight, one team of six places at a time.
#pragma once

#include <array>

#include "model/heroes/TeamService.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class TabButton;
class TeamPlaceItem;

class TeamDialog : public SingleUiBehaviour<TeamDialog> {
 public:
  static constexpr int TeamCount = 5;

  static void Describe(Type<TeamDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;
  void OnUIResume(bool /*fromCover*/) override { Redraw(); }
  void OnUIClose() override;

  void SetRedPoint();
  void OnDeployClick();
  void OnAllRevivalClick();

  // The levels bought since it opened.
  int UpgradeCount = 0;

 private:
  void MakePlaces();
  void OnTabClick(int index);
  void Redraw();
  void RedrawPlaces();
  void SetRevivalBtn();
  void ReviveAll();
  bool ShowsActiveTeam() const;

  Ref<SceneObject> deployBtn;
  Ref<SceneObject> revivalBtn;
  Ref<TabButton> tabButton;
  Ref<TeamPlaceItem> placeTemplate;

  int _currentTeam = 0;
  std::array<Ref<TeamPlaceItem>, TeamService::TeamPlaceCount> _placeItems;
};

}  // namespace barricade
