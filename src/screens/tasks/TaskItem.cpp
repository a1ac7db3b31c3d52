/*
 * Draws the daily task and achievement rows and carries out their claims. Both kinds check
 * CanReceive, lock the button, give the reward and then animate, so a claim is complete before
 * anything moves. A task row slides out and hides for good, while an achievement row slides and
 * comes back with its next tier. The animations can outlive the dialog, so their callbacks look it
 * up again and skip it when it is gone.
 */
#include "screens/tasks/TaskItem.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/Tween.h"
#include "generated/text/Shell.h"
#include "model/progress/AchievementService.h"
#include "model/progress/PassportService.h"
#include "model/progress/TaskService.h"
#include "model/services/AdService.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "screens/common/RowSlide.h"
#include "screens/tasks/TaskDialog.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/CommonTip.h"
#include "shell/mainboard/CurrentDiamond.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {
namespace {

SpritePtr IconOf(TaskType type) {
  static const std::map<TaskType, std::string> Sprites = {
      {TaskType::KillEnemy, "skull"}, {TaskType::KillBoss, "boss"},        {TaskType::PassLevel, "trophy"},
      {TaskType::WatchAd, "video"},   {TaskType::UpgradeHero, "i_icon_1"}, {TaskType::BreakThrough, "breakthrough"}};
  // Every task type needs an entry in the map: at throws std::out_of_range for one that is
  // missing.
  return Utils::GetSpriteByAtlas("UI", Sprites.at(type));
}

}  // namespace

REGISTER_COMPONENT(TaskItem);
REGISTER_COMPONENT(AchievementItem);

void TaskItem::Describe(Type<TaskItem>& type) {
  type.Field("body", &TaskItem::body)
      .Field("icon", &TaskItem::icon)
      .Field("progressImg", &TaskItem::progressImg)
      .Field("descText", &TaskItem::descText)
      .Field("amountText", &TaskItem::amountText)
      .Field("getBtn", &TaskItem::getBtn)
      .Field("notGetBtn", &TaskItem::notGetBtn)
      .Method("GetClick", &TaskItem::GetClick);
}

void TaskItem::SetInfo(TaskInfo& info) {
  // The row keeps a pointer and not a copy, so the task has to outlive the row.
  _taskInfo = &info;
  icon->SetSprite(IconOf(info.Data.Type));
  progressImg->SetFillAmount(info.ProgressRate());
  descText->SetText(info.Detail());
  amountText->SetText(ToText(info.Data.KeyCount));
  SetGrey(info.IsComplete());
}

void TaskItem::GetClick() {
  if (!_taskInfo->CanReceive()) return;
  // The claim button goes at once and not at the end of the slide, which leaves nothing to tap
  // during those 0.4 seconds.
  SetGrey(false);
  Services::Passport().AddKeysCount(_taskInfo->Data.KeyCount);
  _taskInfo->Receive();
  // The keys are saved with this frame, and the claim with them.
  StatEvent::Task.Trigger({{"Receive", _taskInfo->Data.Type}});
  PlaySfx("Audio/Reward");
  // The row is hidden before the dialog is told, so the dialog counts it as gone only when it has
  // left the view.
  tween::LocalMoveX(body, -800, 0.4f).WithEase(Ease::InBack).OnComplete([this] {
    Object().SetActive(false);
    if (const Ref<TaskDialog> dialog = TaskDialog::Ins()) dialog->ReceiveTask();
  });
}

// True means the task can be claimed: the claim button shows and its counterpart hides.
void TaskItem::SetGrey(bool enable) {
  getBtn->SetActive(enable);
  notGetBtn->SetActive(!enable);
}

void AchievementItem::Describe(Type<AchievementItem>& type) {
  type.Field("body", &AchievementItem::body)
      .Field("icon", &AchievementItem::icon)
      .Field("progressImg", &AchievementItem::progressImg)
      .Field("descText", &AchievementItem::descText)
      .Field("amountText", &AchievementItem::amountText)
      .Field("getBtn", &AchievementItem::getBtn)
      .Field("allComplete", &AchievementItem::allComplete)
      .Method("GetClick", &AchievementItem::GetClick);
}

// The row can be handed another achievement later, so whatever it draws is read through _info and
// not kept from the last one.
void AchievementItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
  _info = std::any_cast<AchievementInfo*>(data);
  ShowTier();
}

void AchievementItem::GetClick() {
  if (!_info->CanReceive()) return;
  // Read before Finish, because ShowTier reads Data() again afterwards to draw the tier that
  // follows.
  const int diamonds = _info->Data().Diamond;
  SetGrey(false);
  Toast(LString::UI_ACHIEVEMENTITEM_GETCLICK, diamonds);
  CurrentDiamond::AddDiamondByTween(diamonds);
  _info->Finish();
  // Comes after Finish, so the red point no longer counts the tier just claimed.
  TaskDialog::Ins()->CheckAchievementRedPoint();
  Services::Ad().ShowInter("Achievement");
  SlideToNextTier();
}

void AchievementItem::ShowTier() {
  icon->SetSprite(IconOf(_info->Data().Type));
  progressImg->SetFillAmount(_info->ProgressRate());
  descText->SetText(_info->Detail());
  amountText->SetText(ToText(_info->Data().Diamond));
  CheckAllComplete();
}

void AchievementItem::CheckAllComplete() {
  allComplete->SetActive(_info->IsMaxLevel());
  getBtn->Object().SetActive(!_info->IsMaxLevel());
  // The button is hidden at the top level, so its state matters just for the tiers below.
  if (!_info->IsMaxLevel()) SetGrey(_info->IsComplete());
}

// Takes true for a button that can be used. With false the image also stops being a raycast
// target, so taps do not land on it.
void AchievementItem::SetGrey(bool enable) {
  QuibGrey::SetBtnDisableGrey(*getBtn, enable);
  getBtn->Object().Get<Image>()->raycastTarget = enable;
}

void AchievementItem::SlideToNextTier() {
  // A slide still running on this row is brought to its end first, so two slides never move the
  // body together.
  tween::Complete(this);
  // ShowTier is handed to the slide and not called here, so the claimed tier stays on view until
  // the slide asks for the new one. The list refresh is appended to run after it.
  SlideRow(this, body, 0.25f, [this] { ShowTier(); }).AppendCall([] {
    if (const Ref<TaskDialog> dialog = TaskDialog::Ins()) dialog->RefreshAchievements();
  });
}

}  // namespace barricade
