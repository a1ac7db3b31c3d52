/*
 * Draws the level display each time the component is enabled, then redraws the affected half when
 * the player level or the challenge level changes. Disabling drops both registrations, so events
 * reach it only while it is enabled. The points are collected once at creation, and SetLevelPoint
 * divides by their number, so the parent must hold at least one.
 */
#include "screens/rewards/LevelItem.h"

#include "client/host/EventManage.h"
#include "engine/reflect/Type.h"
#include "engine/text/Format.h"
#include "engine/toolkit/Text.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "shell/widgets/MapPoints.h"

namespace barricade {

REGISTER_COMPONENT(LevelItem);

void LevelItem::Describe(Type<LevelItem>& type) {
  type.Field("playerLevelText", &LevelItem::playerLevelText)
      .Field("levelProgressText", &LevelItem::levelProgressText)
      .Field("pointParent", &LevelItem::pointParent);
}

void LevelItem::OnCreate() { _allPoints = pointParent->GetAllInChildren<LevelPoint>(); }

void LevelItem::OnEnable() {
  SetPlayerLevel();
  SetLevelPoint();
  Services::Common().PlayerLevelChange.Subscribe(this, &LevelItem::SetPlayerLevel);
  EventManage::ChallengeLevelChange().Register(this, &LevelItem::SetLevelPoint);
}

void LevelItem::OnDisable() {
  // The services may already be unloaded when this is disabled, so they are not asked for without
  // the test.
  if (Services::IsLoaded()) Services::Common().PlayerLevelChange.Unsubscribe(this);
  EventManage::ChallengeLevelChange().Remove(this);
}

void LevelItem::SetPlayerLevel() { playerLevelText->SetText(ToText(Services::Common().PlayerLevel)); }

void LevelItem::SetLevelPoint() {
  const CommonService& common = Services::Common();
  levelProgressText->SetText(Format("{0}/{1}", common.ChallengeLevel(), common.MaxLevel()));
  // Levels count from 1 and points from 0. With ten points, level 37 gives 36 % 10 = 6, so points
  // 0 to 6 are bright and 6 is current. Level 40 gives 9, a full row, where leaving out the
  // subtraction would give 0.
  const size_t current = static_cast<size_t>(common.ChallengeLevel() - 1) % _allPoints.size();
  for (size_t i = 0; i < _allPoints.size(); ++i) {
    _allPoints[i]->SetBright(i <= current);
    _allPoints[i]->SetCurrent(i == current);
  }
}

}  // namespace barricade
