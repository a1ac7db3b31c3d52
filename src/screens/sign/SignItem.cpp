/*
 * Draws one day of the sign-in week and pays its reward. SetItem stores the day's data and
 * GetReward reads it back, so a cell must be filled before it can pay. The tick has a separate
 * animated path for the moment of signing, while SetItem places it without movement.
 */
#include "screens/sign/SignItem.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/Tween.h"
#include "generated/text/Daily.h"
#include "model/heroes/PackageService.h"
#include "model/services/Services.h"
#include "screens/draw/GetAdvanceHeroDialog.h"
#include "shell/rewards/GetItemDialog.h"
#include "shell/widgets/ItemIcon.h"

namespace barricade {

REGISTER_COMPONENT(SignItem);

void SignItem::Describe(Type<SignItem>& type) {
  type.Field("alreadyGetObj", &SignItem::alreadyGetObj)
      .Field("todayBg", &SignItem::todayBg)
      .Field("dayText", &SignItem::dayText)
      .Field("items", &SignItem::items);
}

void SignItem::SetItem(const SignData& data, bool alreadyGet, bool today) {
  _data = data;
  dayText->SetText(LocalizedUtil::T(LString::UI_Sign_days, data.Day));
  alreadyGetObj->SetActive(alreadyGet);
  todayBg->SetActive(today);
  for (size_t i = 0; i < items.size(); ++i) {
    // The cell's slots set the count, so a day with fewer items than slots makes `at` throw. Items
    // beyond the slots are not drawn, yet GetReward still pays them.
    const Item& item = data.Items.at(i);
    if (item.Type == ItemType::Diamond) {
      // The template's own picture is a heap of diamonds.
      items[i]->OnlySetAmount(item);
    } else {
      items[i]->SetItem(item);
    }
  }
}

void SignItem::SetTick() {
  todayBg->SetActive(false);
  alreadyGetObj->SetActive(true);
  // From makes 300 the starting height, so the tick moves from there to its own place.
  tween::LocalMoveY(alreadyGetObj, 300, 0.3f).WithEase(Ease::OutCirc).From();
}

void SignItem::GetReward(bool isDouble) const {
  // Each item opens its own dialog; doubling turns an amount of 50 into 100.
  for (const Item& item : _data->Items) GetItemDialog::Show({Item(item.Type, item.Amount * (isDouble ? 2 : 1))});
  // Only the last day of the cycle goes on to add a hero, and `isDouble` has no effect on that: it
  // is one hero either way.
  if (_data->Day != SignService::CycleDays) return;
  GetAdvanceHeroDialog::Show(Services::Package().AddHeroByRandom(DrawCardType::SSR));
}

}  // namespace barricade
