/*
 * Shows one ResearchInfo and sells its unlocking and its levels. SetData fills what stays fixed
 * for a row, and RefreshData what changes with its progress, so a purchase needs only the second.
 * Unlocking redraws this row alone, while an upgrade redraws the whole list through the dialog.
 */
#include "screens/research/ResearchItem.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "model/services/Utils.h"
#include "model/upgrades/ResearchService.h"
#include "screens/research/Purchase.h"
#include "screens/research/ResearchDialog.h"
#include "shell/common/Ads.h"
#include "shell/common/Payment.h"
#include "shell/guide/ModPlot.h"

namespace barricade {

REGISTER_COMPONENT(ResearchItem);

void ResearchItem::Describe(Type<ResearchItem>& type) {
  type.Field("icon", &ResearchItem::icon)
      .Field("levelText", &ResearchItem::levelText)
      .Field("descText", &ResearchItem::descText)
      .Field("leftText", &ResearchItem::leftText)
      .Field("rightText", &ResearchItem::rightText)
      .Field("costText", &ResearchItem::costText)
      .Field("maxBtn", &ResearchItem::maxBtn)
      .Field("unlockBtn", &ResearchItem::unlockBtn)
      .Field("upBtn", &ResearchItem::upBtn)
      .Field("rightArrow", &ResearchItem::rightArrow)
      .Method("UnlockClick", &ResearchItem::UnlockClick)
      .Method("UpgradeClick", &ResearchItem::UpgradeClick);
}

void ResearchItem::SetData(const std::any& data, int /*index*/) {
  _info = std::any_cast<ResearchInfo*>(data);
  Object().name = EnumName(_info->Data.Type);
  // The type's number is part of the sprite's name, so renumbering the enum would change the
  // pictures.
  icon->SetSprite(Utils::GetSpriteByAtlas("ResearchIcon", Utils::Numbered("i_research_", _info->Data.Type)));
  descText->SetText(_info->Data.Desc());
  RefreshData();
}

void ResearchItem::RefreshData() {
  // A line without levels only tells of a fixed value.
  const bool hasLevels = _info->Data.MaxLevel > 0;
  levelText->SetText(hasLevels ? Utils::Numbered("Lv:", _info->Level) : "");
  leftText->SetText(_info->ValueDes());
  rightText->SetText(_info->NextValueDes());
  costText->SetText(std::to_string(_info->Data.UpCost));
  const bool isMax = _info->IsMax();
  // At most one of the three buttons shows. A line without levels that counts as complete shows
  // none of them, and no arrow either.
  maxBtn->SetActive(isMax && hasLevels);
  unlockBtn->SetActive(!isMax && !_info->IsUnlock);
  upBtn->SetActive(!isMax && _info->IsUnlock);
  rightArrow->SetActive(!isMax);
}

void ResearchItem::UnlockClick() {
  // The type is tested first, so tapping another line leaves the guide's step alone. The guided
  // unlock needs no video.
  if (_info->Data.Type == ResearchType::Obstacle && ModPlot::Ins()->HideGuide(UnlockBarrierStep::TapUnlock)) {
    Unlock();
    ModPlot::Ins()->StartGuide();
  } else {
    OfferVideo(this, {}, [this] { Unlock(); });
  }
}

void ResearchItem::Unlock() {
  _info->Unlock();
  RefreshData();
  CelebratePurchase(icon->Object());
}

void ResearchItem::UpgradeClick() {
  // Payment decides: without enough diamonds nothing below runs, and the level stays as it is.
  if (!PayOrToast({ItemType::Diamond, _info->Data.UpCost})) return;
  _info->Upgrade();
  ResearchDialog::Ins()->RefreshResearchList();
  CelebratePurchase(icon->Object());
  // Sent after the upgrade, so it reports the level reached, not the one left: going from 3 to 4
  // reports 4.
  StatEvent::Research.Trigger({{EnumName(_info->Data.Type), std::to_string(_info->Level)}});
}

}  // namespace barricade
