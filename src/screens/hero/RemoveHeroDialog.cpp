/*
 * Confirms a dismissal and pays its reward in chips. OnUIShowArgs works out the reward once and
 * keeps it, so RemoveClick grants the amount that was shown.
 */
#include "screens/hero/RemoveHeroDialog.h"

#include "engine/toolkit/Text.h"
#include "generated/text/HeroScreens.h"
#include "model/services/AdService.h"
#include "model/services/Services.h"
#include "screens/bag/PackageDialog.h"
#include "screens/hero/HeroLooks.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Looks.h"
#include "shell/common/Views.h"

namespace barricade {

REGISTER_COMPONENT(RemoveHeroDialog);

void RemoveHeroDialog::Describe(Type<RemoveHeroDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("heroIcon", &RemoveHeroDialog::heroIcon)
      .Field("chipImg", &RemoveHeroDialog::chipImg)
      .Field("heroText", &RemoveHeroDialog::heroText)
      .Field("amountText", &RemoveHeroDialog::amountText)
      .Method("OnUIShowArgs", &RemoveHeroDialog::OnUIShowArgs)
      .Method("RemoveClick", &RemoveHeroDialog::RemoveClick);
}

void RemoveHeroDialog::Show(HeroPtr info, bool fromPackageTab) {
  OpenDialog<RemoveHeroDialog>(std::move(info), fromPackageTab);
}

void RemoveHeroDialog::OnUIShowArgs(HeroPtr info, bool fromPackageTab) {
  _info = std::move(info);
  _fromPackageTab = fromPackageTab;
  _item = Item(_info->Data.RoleType, _info->RemoveReward());
  heroIcon->SetIcon(_info);
  heroText->SetText(Format("{0}<color=white>{1}</color>", RoleTag(_info->Data.RoleType), _info->Data.Name()));
  ShowAtOwnSize(*chipImg, _item.Icon());
  amountText->SetText(Format("x{0}", _item.Amount));
}

void RemoveHeroDialog::RemoveClick() {
  // _info still holds the hero after its removal, so its role can be read below.
  _info->Remove();
  // The bag may not be open, in which case there is nothing to refresh.
  if (const Ref<PackageDialog> bag = PackageDialog::Ins()) bag->RefreshByRemoveHero(_info->Data.RoleType);
  _item.GetThis();
  Toast(LString::UI_REMOVEHERODIALOG_REMOVECLICK);
  CloseThis();
  // This dialog has been closed by now, so Back leaves the hero's details beneath, which would
  // otherwise go on showing a dismissed hero.
  if (!_fromPackageTab) ModMenu::Ins()->Back();
  Services::Ad().ShowInter("RemoveHero");
}

}  // namespace barricade
