/*
 * Shows the next gift, the level it needs and how near the player is. `SetUp` fetches the gift
 * into `_data` and fills the button from it; `ShowProgress` redraws the bar, at the end of that
 * and on its own when the max level changes. A claim has the service send the gift and runs
 * `SetUp` again, which moves on to the next one or hides the button after the last.
 */
#include "shell/mainboard/NewbieGiftBtn.h"

#include "client/host/EventManage.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/WidgetTweens.h"
#include "generated/text/Hud.h"
#include "model/economy/CommonService.h"
#include "model/economy/NewbieGiftService.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "shell/common/CommonTip.h"

namespace barricade {

void NewbieGiftBtn::Describe(Type<NewbieGiftBtn>& type) {
  type.Field("newbieGiftObj", &NewbieGiftBtn::newbieGiftObj)
      .Field("coinBg", &NewbieGiftBtn::coinBg)
      .Field("tickBg", &NewbieGiftBtn::tickBg)
      .Field("itemIcon", &NewbieGiftBtn::itemIcon)
      .Field("x5Obj", &NewbieGiftBtn::x5Obj)
      .Field("x10Obj", &NewbieGiftBtn::x10Obj)
      .Field("progressObj", &NewbieGiftBtn::progressObj)
      .Field("targetLabel", &NewbieGiftBtn::targetLabel)
      .Field("progressLabel", &NewbieGiftBtn::progressLabel)
      .Field("progressSlider", &NewbieGiftBtn::progressSlider)
      .Field("getObj", &NewbieGiftBtn::getObj)
      .Field("giftBtn", &NewbieGiftBtn::giftBtn)
      .Field("fx", &NewbieGiftBtn::fx)
      .Method("OnClick", &NewbieGiftBtn::OnClick);
}
REGISTER_COMPONENT(NewbieGiftBtn);

void NewbieGiftBtn::OnCreate() {
  Singleton::OnCreate();
  EventManage::MaxLevelChange().Register(this, &NewbieGiftBtn::ShowProgress);
  // While the button is held back here `_data` stays null, so `ShowProgress` ignores level changes
  // until `ShowBtn` is called.
  if (Services::NewbieGiftService().GetAllAward || Services::Plot().CurrentGuide <= GuideType::ClickShoot) {
    newbieGiftObj->SetActive(false);
  } else {
    ShowBtn(false);
  }
}

void NewbieGiftBtn::ShowBtn(bool tween) {
  SetUp();
  if (tween) FlyIn();
}

void NewbieGiftBtn::SetUp() {
  _data = Services::NewbieGiftService().GetCurAwardBoxData();
  newbieGiftObj->SetActive(_data != nullptr);
  if (!_data) return;

  const bool coins = _data->ItemType == ItemType::Coin;
  const bool tickets = _data->ItemType == ItemType::DrawTicket;
  coinBg->SetActive(coins);
  tickBg->SetActive(tickets);
  // Only 5 and 10 tickets have a tag of their own; another amount would show neither.
  x5Obj->SetActive(tickets && _data->Val == 5);
  x10Obj->SetActive(tickets && _data->Val == 10);
  itemIcon->Object().SetActive(!coins && !tickets);
  itemIcon->SetSprite(Item::GetIcon(_data->ItemType));
  targetLabel->SetText(LocalizedUtil::T(LString::LEVELDIALOG_SETPLAYERLEVEL, _data->ID));
  ShowProgress();
}

void NewbieGiftBtn::ShowProgress() {
  if (!_data) return;
  const int level = Services::Common().MaxLevel();
  progressLabel->SetText(fmt::format("{}/{}", level, _data->ID));
  tween::Kill(progressSlider);
  // The gift's `ID` doubles as the level it needs. At level 8 of 20 the label reads 8/20 and the
  // bar fills to 0.4; at 20 the progress gives way to `getObj`.
  tween::Fill(progressSlider, static_cast<float>(level) / static_cast<float>(_data->ID), 0.2f);
  progressObj->SetActive(level < _data->ID);
  getObj->SetActive(level >= _data->ID);
}

// The button cannot be tapped until it has landed, after 0.3 + 1 + 0.8 = 2.1 seconds. It starts at
// the world's origin but keeps this object's depth, and local zero is its resting place.
void NewbieGiftBtn::FlyIn() {
  giftBtn->SetInteractable(false);
  newbieGiftObj->SetPosition({0, 0, Object().Position().z});
  newbieGiftObj->SetLocalScale(Vec3(0));
  fx->SetActive(true);
  Sequence(this)
      .Append(tween::Scale(newbieGiftObj, 1.0f, 0.3f).WithEase(Ease::OutBack))
      .AppendWait(1)
      .Append(tween::LocalMove(newbieGiftObj, Vec3(0), 0.8f))
      .OnComplete([this] {
        giftBtn->SetInteractable(true);
        fx->SetActive(false);
      });
}

void NewbieGiftBtn::OnClick() {
  if (Services::Common().MaxLevel() < _data->ID) return Toast(LString::LEVELPROGRESSBOX_ONGETAWARDCLICK);
  Services::NewbieGiftService().SendCurReward();
  SetUp();
}

}  // namespace barricade
