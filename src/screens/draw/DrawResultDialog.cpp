/*
 * Reveals a drawn hero in steps for the dialogs built on it. Reveal fills in the texts and icons,
 * starts the card's turn and schedules the stamp; ShowDetails alone swaps the hero without
 * repeating the motion. On closing, the main board's red points are checked again, because the new
 * heroes may have changed them.
 */
#include "screens/draw/DrawResultDialog.h"

#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tween.h"
#include "screens/draw/CardFlip.h"
#include "screens/hero/HeroLooks.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

constexpr float TurnDelay = 0.2f;
// The card's back is gone 0.3 seconds in (0.2 of delay, 0.1 of narrowing), so the stamp falls
// while the face is opening.
constexpr float StampDelay = 0.35f;

void DropStamp(const Ref<SceneObject>& stamp, bool inRealTime) {
  if (!stamp) return;
  stamp->SetActive(true);
  tween::ScaleFrom(stamp, 2, 0.3f).WithEase(Ease::OutCubic).InRealTime(inRealTime);
}

}  // namespace

void DrawResultDialog::Describe(Type<DrawResultDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("heroIcon", &DrawResultDialog::heroIcon)
      .Field("skillIcon", &DrawResultDialog::skillIcon)
      .Field("nameText", &DrawResultDialog::nameText)
      .Field("attackText", &DrawResultDialog::attackText)
      .Field("defenseText", &DrawResultDialog::defenseText)
      .Field("getImg", &DrawResultDialog::getImg)
      .Field("card", &DrawResultDialog::card);
}

void DrawResultDialog::Reveal(const HeroPtr& info, bool stampInRealTime) {
  // Filled in before the turn, so that the face already shows this hero when it opens.
  ShowDetails(info);
  card->TurnAfter(TurnDelay);
  getImg->SetActive(false);
  // Captures the stamp and not the dialog, which may be closed before the timer fires; DropStamp
  // checks that the stamp still exists.
  Timer::Schedule([stamp = getImg, stampInRealTime] { DropStamp(stamp, stampInRealTime); }, StampDelay, true);
}

void DrawResultDialog::ShowDetails(const HeroPtr& info) {
  heroIcon->SetIcon(info);
  skillIcon->SetIcon(ActionSkillOf(info));
  nameText->SetText(RoleTag(info->Data.RoleType) + info->Data.Name());
  attackText->SetText(std::to_string(info->Data.Attack));
  defenseText->SetText(std::to_string(info->Data.Defense));
}

void DrawResultDialog::OnUIClose() {
  const Ref<MainBoard> board = MainBoard::Ins();
  // Without a main board there are no red points to update.
  if (!board) return;
  board->CheckTeamRedPoint();
  board->CheckPackageRedPoint();
}

}  // namespace barricade
