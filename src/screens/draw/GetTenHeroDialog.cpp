/*
 * Lays out a batch of drawn heroes as small cards and shows one of them in detail. The portraits
 * are cloned from a template, turn over in sequence and report taps to OnIconClick, which moves
 * the selection frame and swaps the details. The first hero gets the full reveal at the start.
 */
#include "screens/draw/GetTenHeroDialog.h"

#include "engine/tween/Tween.h"
#include "screens/draw/CardFlip.h"
#include "screens/hero/HeroLooks.h"
#include "shell/common/Views.h"

namespace barricade {
namespace {

// The cards turn over one after another, this far apart.
constexpr float TurnInterval = 0.11f;

}  // namespace

REGISTER_COMPONENT(GetHeroItem);
REGISTER_COMPONENT(GetTenHeroDialog);

void GetHeroItem::Describe(Type<GetHeroItem>& type) {
  type.Field("heroIcon", &GetHeroItem::heroIcon).Field("fx", &GetHeroItem::fx).Method("OnClick", &GetHeroItem::OnClick);
}

// Must run before the first tap: OnClick calls `_onClick` without a check, and the dialog reads
// `Info` from the tapped item.
void GetHeroItem::Init(HeroPtr info, Callback onClick) {
  Info = std::move(info);
  _onClick = std::move(onClick);
  heroIcon->SetIcon(Info);
  fx->SetActive(IsRare(Info->Quality));
}

void GetTenHeroDialog::Describe(Type<GetTenHeroDialog>& type) {
  type.Base<DrawResultDialog>()
      .Field("template", &GetTenHeroDialog::itemTemplate)
      .Field("selectBg", &GetTenHeroDialog::selectBg)
      .Method("OnUIShowArgs", &GetTenHeroDialog::OnUIShowArgs);
}

void GetTenHeroDialog::Show(std::vector<HeroPtr> infos) { OpenDialog<GetTenHeroDialog>(std::move(infos)); }

void GetTenHeroDialog::OnUIShowArgs(std::vector<HeroPtr> infos) {
  SceneObject& pattern = itemTemplate->Object();
  float delay = 0;
  for (const HeroPtr& info : infos) {
    const Ref<SceneObject> item = pattern.Clone(pattern.Parent());
    item->Get<GetHeroItem>()->Init(info, [this](GetHeroItem& picked) { OnIconClick(picked); });
    // The delay grows before it is used: the first card turns after 0.11 seconds, the tenth after
    // 1.1.
    item->Get<CardFlip>()->TurnAfter(delay += TurnInterval);
  }
  // Switched off only after the loop, so that the clones are copied from an active object.
  pattern.SetActive(false);
  // `at` throws on an empty batch, hence the need for at least one hero.
  Reveal(infos.at(0), false);
}

void GetTenHeroDialog::OnIconClick(GetHeroItem& item) {
  // Drops a move still under way, so that quick taps do not leave two tweens pulling the frame to
  // different places.
  tween::Kill(selectBg);
  tween::LocalMove(selectBg, item.Object().LocalPosition(), 0.3f).WithEase(Ease::OutCubic).InRealTime();
  ShowDetails(item.Info);
}

}  // namespace barricade
