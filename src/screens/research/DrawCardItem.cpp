/*
 * Shows one offer of random heroes and sells draws from it. The row keeps a pointer to its
 * DrawCardInfo, which drawing and recruiting both read, so SetData must come before any click. A
 * click checks the bag, takes the tickets, and only then creates the heroes and shows them.
 */
#include "screens/research/DrawCardItem.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Research.h"
#include "model/heroes/HeroService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/ShopService.h"
#include "model/services/Services.h"
#include "screens/common/RowSlide.h"
#include "screens/draw/GetAdvanceHeroDialog.h"
#include "screens/draw/GetTenHeroDialog.h"
#include "screens/equipment/NotEnoughDialogs.h"
#include "screens/hero/HeroLooks.h"
#include "screens/research/ResearchDialog.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Looks.h"
#include "shell/common/Payment.h"

namespace barricade {
namespace {

constexpr float SlideSeconds = 0.25f;
constexpr int BatchSize = 10;

// Tells the player why not.
bool PayTickets(int count, bool bagHasRoom) {
  // Checked before paying, so a full bag costs no tickets.
  if (!bagHasRoom) {
    Toast(LString::UI_HEROIDLE_ONMOUSEUP);
    return false;
  }
  const bool paid = Pay({ItemType::DrawTicket, count});
  if (!paid) TicketNotEnough::Show();
  return paid;
}

}  // namespace

REGISTER_COMPONENT(DrawCardItem);

void DrawCardItem::Describe(Type<DrawCardItem>& type) {
  type.Field("content", &DrawCardItem::content)
      .Field("roleIcon", &DrawCardItem::roleIcon)
      .Field("tipText", &DrawCardItem::tipText)
      .Field("qualityR", &DrawCardItem::qualityR)
      .Field("qualitySR", &DrawCardItem::qualitySR)
      .Field("qualityR_SR", &DrawCardItem::qualityR_SR)
      .Field("QualityR_SSR", &DrawCardItem::QualityR_SSR)
      .Method("OnOneClick", &DrawCardItem::OnOneClick)
      .Method("OnTenClick", &DrawCardItem::OnTenClick);
}

void DrawCardItem::SetData(const std::any& data, int /*index*/) {
  // The cast must name the stored pointer type exactly, const included, or std::any_cast throws.
  _info = std::any_cast<const DrawCardInfo*>(data);
  RefreshData();
}

void DrawCardItem::RefreshData() {
  if (ResearchDialog::Ins()->ItemDontTween) return Draw();
  // Ends a slide that is still running, so that two never move the same content at once.
  slide_.Complete();
  slide_ = SlideRow(this, content, SlideSeconds, [this] { Draw(); });
}

void DrawCardItem::Draw() {
  ShowAtOwnSize(*roleIcon, HeroService::GetDrawCardIcon(_info->RoleType));
  tipText->SetText(RoleName(_info->RoleType));
  const DrawCardType type = _info->Data.Type;
  qualityR->SetActive(type == DrawCardType::S);
  qualitySR->SetActive(type == DrawCardType::SR);
  qualityR_SR->SetActive(type == DrawCardType::S_SR);
  QualityR_SSR->SetActive(type == DrawCardType::S_SSR);
}

HeroPtr DrawCardItem::Recruit() const { return Services::Package().AddHeroByRandom(_info->RoleType, _info->Data.Type); }

void DrawCardItem::OnOneClick() {
  if (!PayTickets(1, Services::Package().CanAddHero())) return;
  GetAdvanceHeroDialog::Show(Recruit());
  StatEvent::HeroDraw.Trigger({{"DrawType", "ByTicket"}});
}

void DrawCardItem::OnTenClick() {
  // Room for the whole batch is checked up front, so a paid batch isn't cut short by a full bag.
  // The check takes no count, so changing BatchSize means changing the check as well.
  if (!PayTickets(BatchSize, Services::Package().CanAdd10Hero())) return;
  std::vector<HeroPtr> heroes(BatchSize);
  // Each hero is a random draw of its own.
  for (HeroPtr& hero : heroes) hero = Recruit();
  GetTenHeroDialog::Show(heroes);
  StatEvent::HeroDraw.Trigger({{"DrawType", "By10Ticket"}});
}

}  // namespace barricade
