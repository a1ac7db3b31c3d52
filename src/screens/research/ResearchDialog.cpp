/*
 * Opening the dialog fills only the card shop; each other page is filled when its tab is tapped,
 * the skills once and the other two on every tap. Offers, countdown and remaining video draws
 * belong to the shop service, and the dialog redraws from it after changing them. The player's
 * guide runs alongside: steps are checked on opening, rewound on closing, and some taps behave
 * differently while a step is active.
 */
#include "screens/research/ResearchDialog.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Research.h"
#include "model/economy/CommonService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/ShopService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/TodayService.h"
#include "model/upgrades/ResearchService.h"
#include "model/upgrades/SkillService.h"
#include "screens/common/Addresses.h"
#include "screens/draw/GetAdvanceHeroDialog.h"
#include "screens/research/SkillItem.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"
#include "shell/guide/ModPlot.h"
#include "shell/mainboard/MainBoard.h"
#include "shell/widgets/SimpleList.h"
#include "ui/widgets/SimpleScroller.h"

namespace barricade {

REGISTER_COMPONENT(ResearchDialog);

void ResearchDialog::Describe(Type<ResearchDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("drawCardList", &ResearchDialog::drawCardList)
      .Field("randomAllBtn", &ResearchDialog::randomAllBtn)
      .Field("noCountObj", &ResearchDialog::noCountObj)
      .Field("randomAllCountText", &ResearchDialog::randomAllCountText)
      .Field("freeRefreshBtn", &ResearchDialog::freeRefreshBtn)
      .Field("adRefreshBtn", &ResearchDialog::adRefreshBtn)
      .Field("timeObj", &ResearchDialog::timeObj)
      .Field("countDownTimeText", &ResearchDialog::countDownTimeText)
      .Field("skillBlock", &ResearchDialog::skillBlock)
      .Field("skillRedPoint", &ResearchDialog::skillRedPoint)
      .Field("skillParent", &ResearchDialog::skillParent)
      .Field("skillTemplate", &ResearchDialog::skillTemplate)
      .Field("researchList", &ResearchDialog::researchList)
      .Field("buffScroller", &ResearchDialog::buffScroller)
      .Method("SkillTabClick", &ResearchDialog::SkillTabClick)
      .Method("StudyTabClick", &ResearchDialog::StudyTabClick)
      .Method("BuffTabClick", &ResearchDialog::BuffTabClick)
      .Method("RefreshCardClick", &ResearchDialog::RefreshCardClick)
      .Method("OnFreeRefresh", &ResearchDialog::OnFreeRefresh)
      .Method("RandomByAll", &ResearchDialog::RandomByAll);
}

void ResearchDialog::Show() {
  if (!Ins()) OpenDialog<ResearchDialog>();
}

void ResearchDialog::OnUIShow(const Arguments& args) {
  SingleUiBehaviour::OnUIShow(args);
  skillBlock->SetActive(!Services::Skill().HaveOneUnlock());
  skillRedPoint->SetActive(Services::Skill().ShowRedPoint);
  drawCardList->SetData(AddressesOf(Services::Shop().DrawCardInfos));
  // Cleared after the first fill, so the offers appear at once on opening and slide on later
  // refreshes.
  ItemDontTween = false;

  ShopService& shop = Services::Shop();
  // Must come before ShowFreeDraws, which shows the count that this call brings up to date.
  shop.CheckRandomAllCount();
  shop.CountDownTime.Subscribe(this, &ResearchDialog::OnCountDownTime);
  OnCountDownTime(shop.GetSurplusTime());
  ShowFreeDraws();
  SetRefreshBtn();

  ModPlot::Ins()->CheckGuide(DrawGuideStep::TapDrawAll);
  ModPlot::Ins()->CheckGuide(UnlockBarrierStep::TapStudyTab);
}

void ResearchDialog::OnUIClose() {
  SingleUiBehaviour::OnUIClose();
  // Pairs with the subscription in OnUIShow, so the countdown stops calling a closed dialog.
  Services::Shop().CountDownTime.Unsubscribe(this);
  ModPlot::Ins()->Rewind(DrawGuideStep::TapDrawAll);
  ModPlot::Ins()->Rewind(UnlockBarrierStep::TapUnlock);
  // The team guide follows only if the closing step was the one to hide; an ordinary closing
  // starts nothing.
  if (ModPlot::Ins()->HideGuide(DrawGuideStep::CloseResearch)) ModPlot::Ins()->CheckGuide(DeployGuideStep::TapTeam);
}

void ResearchDialog::OnCountDownTime(int64_t seconds) {
  timeObj->SetActive(seconds > 0);
  // At zero the old text may stay, because the object around it has just been hidden.
  if (seconds > 0) countDownTimeText->SetText(TimeUtil::FormatTime(seconds));
}

// One of the two refresh buttons shows at a time: the free one until OnFreeRefresh clears today's
// flag, then the one for a video.
void ResearchDialog::SetRefreshBtn() {
  const bool free = Services::Today().GetValue(TodayType::ShopFreeRefresh, true);
  freeRefreshBtn->SetActive(free);
  adRefreshBtn->SetActive(!free);
  timeObj->SetActive(!free && !Services::Shop().CanRefresh());
}

void ResearchDialog::ShowFreeDraws() {
  const int left = Services::Shop().RandomAllCount;
  randomAllCountText->SetText(LocalizedUtil::T(LString::ShopRandomAllTip, left, MiscConfig::Get().ShopRandomAllCount));
  randomAllBtn->SetActive(left > 0);
  noCountObj->SetActive(left <= 0);
}

void ResearchDialog::RefreshCardClick() {
  // Tested before the video, so the player doesn't watch one without a charge to spend.
  if (!Services::Shop().CanRefresh()) return;
  OfferVideo(this, {}, [this] {
    Services::Shop().RefreshCard();
    drawCardList->RefreshData();
    StatEvent::HeroDraw.Trigger({{"RefreshBtn", "ByAd"}});
  });
}

void ResearchDialog::OnFreeRefresh() {
  // The offers change in place. The rows hold pointers to them, so RefreshData is enough, and the
  // offers must not move in memory while the list is showing.
  for (DrawCardInfo& offer : Services::Shop().DrawCardInfos) offer.RefreshRoleType();
  drawCardList->RefreshData();
  Services::Today().SetValue(TodayType::ShopFreeRefresh, false);
  // Reads the flag cleared just above, so it has to come after it.
  SetRefreshBtn();
  StatEvent::HeroDraw.Trigger({{"RefreshBtn", "ByFree"}});
}

void ResearchDialog::RandomByAll() {
  PackageService& bag = Services::Package();
  // The guided draw comes first and skips the rest: no video, no check of the bag, no use of the
  // daily count, and a fixed role instead of any.
  if (ModPlot::Ins()->HideGuide(DrawGuideStep::TapDrawAll)) {
    GetAdvanceHeroDialog::Show(bag.AddHeroByRandom(RoleType::Mage, DrawCardType::S_SSR));
  } else if (!bag.CanAddHero()) {
    Toast(LString::UI_HEROIDLE_ONMOUSEUP);
  } else if (Services::Shop().RandomAllCount > 0) {
    OfferVideo(this, {"DrawHeroClick", "DrawHeroGet"}, [this] { DrawByVideo(); });
  }
}

// Runs once the video has been watched. The count goes down before ShowFreeDraws, so that the last
// draw also swaps the button for the notice.
void ResearchDialog::DrawByVideo() {
  Services::Shop().DecreaseRandomAllCount();
  ShowFreeDraws();
  GetAdvanceHeroDialog::Show(Services::Package().AddHeroByRandom(DrawCardType::S_SSR));
  StatEvent::HeroDraw.Trigger({{"DrawType", "ByAd"}});
}

void ResearchDialog::SkillTabClick() {
  Services::Skill().ShowRedPoint = false;
  MainBoard::Ins()->CheckResearchRedPoint(false);
  skillRedPoint->SetActive(false);
  // The exchange returns the old value: false on the first tap, which builds the rows, and true
  // from then on. The red points above are cleared on every tap.
  if (std::exchange(_skillInit, true)) return;
  AddSkillItems(false);
  AddSkillItems(true);
  // Hidden only after the cloning, so that the copies are taken from a visible row.
  skillTemplate->Object().SetActive(false);
}

void ResearchDialog::AddSkillItems(bool isCdItem) {
  for (SkillInfo* skill : Services::Skill().SkillInfos()) {
    if (skill->IsUnlock()) skillTemplate->Object().Clone(skillParent)->Get<SkillItem>()->SetItem(*skill, isCdItem);
  }
}

void ResearchDialog::StudyTabClick() {
  researchList->SetData(Services::Research().ResearchInfoList());
  // The list is filled first, because the guide's next step needs the cells, which it finds by
  // name.
  ModPlot::Ins()->AdvanceGuide(UnlockBarrierStep::TapStudyTab);
}

void ResearchDialog::BuffTabClick() { buffScroller->SetDatas(Services::Common().ShopBuffList()); }

// Called by a row after a sale, since buying one step can also change the state of others.
void ResearchDialog::RefreshBuffList() { buffScroller->Refresh(); }

void ResearchDialog::RefreshResearchList() { researchList->RefreshData(); }

}  // namespace barricade
