/*
 * Shows one passive slot and rerolls its skill. A click opens RefreshSkillDialog with the price;
 * its confirmation calls RefreshSkill, which changes the slot, takes the price and starts the
 * slide, and the slide ends by calling RefreshData. The hero thus has the new skill before the row
 * shows it.
 */
#include "screens/hero/PassiveSkillList.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/text/Format.h"
#include "engine/toolkit/Text.h"
#include "model/heroes/HeroService.h"
#include "model/services/AdService.h"
#include "model/services/Services.h"
#include "screens/common/RowSlide.h"
#include "screens/hero/RefreshSkillDialog.h"
#include "shell/widgets/ItemIcon.h"

namespace barricade {
namespace {

constexpr float SlideSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(PassiveSkillList);

void PassiveSkillList::Describe(Type<PassiveSkillList>& type) {
  type.Field("unlockObj", &PassiveSkillList::unlockObj)
      .Field("lockObj", &PassiveSkillList::lockObj)
      .Field("nameText", &PassiveSkillList::nameText)
      .Field("descText", &PassiveSkillList::descText)
      .Field("lockText", &PassiveSkillList::lockText)
      .Field("costItem", &PassiveSkillList::costItem)
      .Field("iconImg", &PassiveSkillList::iconImg)
      .Field("qualityImg", &PassiveSkillList::qualityImg)
      .Field("face", &PassiveSkillList::face)
      .Method("RefreshClick", &PassiveSkillList::RefreshClick);
}

void PassiveSkillList::SetData(const std::any& data, int /*index*/) {
  // The cast throws unless the list was given exactly a PassiveSkillPtr.
  _info = std::any_cast<PassiveSkillPtr>(data);
  costItem->SetItem(_info->RefreshCost);
  RefreshData();
}

void PassiveSkillList::RefreshData() {
  iconImg->SetSprite(HeroService::GetPassiveSkillIcon(_info->SkillID));
  // The skill's rank is read as a hero quality, so both share the same frames.
  qualityImg->SetSprite(HeroService::GetQualityIcon(static_cast<HeroQuality>(_info->Rank)));
  nameText->SetText(_info->Data.Name());
  descText->SetText(_info->Data.Desc());
  unlockObj->SetActive(_info->IsUnlock());
  lockObj->SetActive(!_info->IsUnlock());
  lockText->SetText(_info->UnlockDesc());
}

void PassiveSkillList::RefreshClick() {
  // The row may be gone when the dialog is confirmed, so the callback checks its reference first;
  // nothing is rerolled or paid then.
  RefreshSkillDialog::Show(_info->RefreshCost, [self = Ref<PassiveSkillList>(this)] {
    if (self) self->RefreshSkill();
  });
}

void PassiveSkillList::RefreshSkill() {
  _info->RefreshSkill(true);
  _info->RefreshCost.ConsumeThis();
  SlideToNewSkill();
  StatEvent::HeroSkill.Trigger({{"RefreshPassiveSkill", Format("ID:{0}", _info->Data.ID)}});
  Services::Ad().ShowInter("RefreshSkill");
}

void PassiveSkillList::SlideToNewSkill() {
  // A slide still running is finished first, so that two don't move the face at once.
  slide_.Complete();
  slide_ = SlideRow(this, face, SlideSeconds, nullptr).AppendCall([this] { RefreshData(); });
  slide_.InRealTime();
}

}  // namespace barricade
