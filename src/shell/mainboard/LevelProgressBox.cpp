/*
 * Keeps the box button in step with the level box service. A change of challenge level may add
 * progress and redraws the bar, the light and the rocking; a change of max level redraws only the
 * reward on offer. A claim has the service send the reward and then redraws both.
 */
#include "shell/mainboard/LevelProgressBox.h"

#include "client/host/EventManage.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/WidgetTweens.h"
#include "generated/text/Hud.h"
#include "model/economy/CommonService.h"
#include "model/economy/LevelBoxService.h"
#include "model/services/Services.h"
#include "shell/common/CommonTip.h"
#include "ui/tween/UITweener.h"

namespace barricade {

namespace {

bool IsFull() { return Services::LevelBoxService().CurLevelProgress() >= LevelBoxService::OneBoxPassLevel(); }

// For coins `Val` is a number of kills, converted each time the label is drawn. Other kinds print
// it as it is, and one that comes after `AdvanceSpar` in the enum throws, so the order of the enum
// matters here.
std::string AmountText(const BoxItemData& box) {
  if (box.ItemType == ItemType::Coin) return Utils::FormatBigInt(Services::Common().CoinsForKills(box.Val));
  if (box.ItemType > ItemType::AdvanceSpar) throw std::out_of_range("A level box cannot hold this kind of item");
  return std::to_string(box.Val);
}

}  // namespace

void BoxIcon::Describe(Type<BoxIcon>& type) {
  type.Field("ItemType", &BoxIcon::ItemType).Field("IconObj", &BoxIcon::IconObj);
}

void LevelProgressBox::Describe(Type<LevelProgressBox>& type) {
  type.Field("levelProgressSlider", &LevelProgressBox::levelProgressSlider)
      .Field("awardLabel", &LevelProgressBox::awardLabel)
      .Field("levelProgressLabel", &LevelProgressBox::levelProgressLabel)
      .Field("awardLightObj", &LevelProgressBox::awardLightObj)
      .Field("BoxIcons", &LevelProgressBox::BoxIcons)
      .Field("_tw", &LevelProgressBox::_tw)
      .Method("OnGetAwardClick", &LevelProgressBox::OnGetAwardClick);
}
REGISTER_COMPONENT(LevelProgressBox);

void LevelProgressBox::OnCreate() {
  // Not left to the start hook: the battle may announce its first level in this very frame.
  lastChallengeLevel = Services::Common().ChallengeLevel();
  EventManage::ChallengeLevelChange().Register(this, &LevelProgressBox::OnChangeLevelChanged);
  EventManage::MaxLevelChange().Register(this, &LevelProgressBox::ShowAward);
}

void LevelProgressBox::OnStart() {
  Refresh();
  ShowAward();
}

void LevelProgressBox::OnChangeLevelChanged() {
  const int level = Services::Common().ChallengeLevel();
  // Only a rise counts, and a jump from 12 to 15 still makes one call. Falling back to 12 just
  // lowers the remembered level, so reaching 13 again counts again.
  if (level > lastChallengeLevel) Services::LevelBoxService().SetLevelProgress();
  lastChallengeLevel = level;
  Refresh();
}

void LevelProgressBox::Refresh() {
  const int progress = Services::LevelBoxService().CurLevelProgress();
  const int target = LevelBoxService::OneBoxPassLevel();
  levelProgressLabel->SetText(fmt::format("{}/{}", progress, target));
  tween::Kill(levelProgressSlider);
  // With 3 of 5 levels the bar fills to 0.6; without the casts the integer division would give 0.
  tween::Fill(levelProgressSlider, static_cast<float>(progress) / static_cast<float>(target), 0.2f);

  const bool full = IsFull();
  awardLightObj->SetActive(full);
  _tw->SetEnabled(full);
  // Switching the tweener off midway would leave the box tilted.
  if (!full) _tw->Object().SetLocalRotation(NoRotation);
}

void LevelProgressBox::ShowAward() {
  const BoxItemData& box = Services::LevelBoxService().GetCurAwardBoxData();
  for (const BoxIcon& icon : BoxIcons) icon.IconObj->SetActive(icon.ItemType == box.ItemType);
  awardLabel->SetText("x" + AmountText(box));
}

void LevelProgressBox::OnGetAwardClick() {
  // The button can be tapped before the box is full, so the claim is checked here.
  if (!IsFull()) return Toast(LString::LEVELPROGRESSBOX_ONGETAWARDCLICK);
  Services::LevelBoxService().SendCurReward();
  Refresh();
  ShowAward();
}

}  // namespace barricade
