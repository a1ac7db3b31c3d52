// Opening and closing the steps. ModPlotTriggers.cpp has what sets a guide off.
#include "shell/guide/ModPlot.h"

#include <algorithm>

#include "battle/flow/ZombieSpawnManager.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "shell/guide/FollowButton.h"
#include "shell/layers/UIHUD.h"
#include "shell/mainboard/MainBoard.h"
#include "shell/mainboard/NewbieGiftBtn.h"
#include "shell/rewards/GetItemDialog.h"
#include "ui/mesh/DarkHole.h"

namespace barricade {
namespace {

// The tutorial's battle runs fast until the player first shoots.
constexpr float TutorialSpeed = 2;
// Real seconds that the battle runs on while a step waits for the player.
constexpr float Patience = 3;
// Long enough to watch the newcomer's gift fly in.
constexpr float AfterShootGuide = 2;
constexpr int DiamondsPerRewardGuide = 1000;

// As during a boss's entrance.
bool UiIsHidden() { return !UIHUD::Ins()->UiCamera->Enabled(); }

// Another view has come over the step's button, and may need the clock to end: a rebirth does.
bool PointsAtNothing(const SceneObject& layer) {
  const Ref<FollowButton> pointer = layer.GetInChildren<FollowButton>();
  return pointer && !pointer->Followed();
}

void Freeze() { Time::SetScale(0); }

void ShutGroup(std::shared_ptr<UIGroup>& group) {
  if (const auto open = std::exchange(group, nullptr)) open->BackThis();
}

}  // namespace

REGISTER_COMPONENT(ModPlot);

void ModPlot::Describe(Type<ModPlot>& type) { type.Base<UIMod>().Field("darkHole", &ModPlot::darkHole); }

int ModPlot::GuideStepCount(GuideType type) { return StepCount(type); }

Item ModPlot::LevelReward(GuideType type) {
  const int milestone = static_cast<int>(type) - static_cast<int>(GuideType::Complete);
  return {ItemType::Diamond, milestone * DiamondsPerRewardGuide};
}

void ModPlot::OnCreate() {
  Singleton::OnCreate();
  Timer::SetPlotTest([self = Ref<ModPlot>(this)] { return self && self->TopGroup(); });
}

void ModPlot::OnDestroy() {
  RemoveEvent();
  Singleton::OnDestroy();
}

bool ModPlot::InGuide(GuideStep step) const {
  return step.type == _guideType && (step.number == AnyStep || step.number == _guideStep);
}

bool ModPlot::InGuides(std::initializer_list<GuideType> types) const {
  return std::ranges::count(types, _guideType) > 0;
}

bool ModPlot::CheckGuide(GuideStep step, float wait) {
  if (!InGuide(step)) return false;
  StartGuide(wait);
  return true;
}

void ModPlot::StartGuide(float wait) {
  if (_guideStep == 1) PrepareType();
  CloseStep();
  if (wait <= 0) return OpenWhenDue();
  ShowBlock([this] { OpenWhenDue(); }, wait);
}

void ModPlot::PrepareType() {
  switch (_guideType) {
    case GuideType::ClickSkill:
      MainBoard::Ins()->ChangeGuideSkill(true);
      [[fallthrough]];
    case GuideType::AllHeroFight:
    case GuideType::HeroInit:
      _beforeAction = Freeze;
      _afterAction = [] { Time::SetScale(TutorialSpeed); };
      break;
    case GuideType::ClickShoot:
      _afterAction = [] { NewbieGiftBtn::Ins()->ShowBtn(true); };
      break;
    case GuideType::UnlockBarrier:
      _needWaitDialog = true;
      break;
    case GuideType::Level1000Reward:
    case GuideType::Level2000Reward:
    case GuideType::Level3000Reward:
      _beforeAction = Freeze;
      _afterAction = [reward = LevelReward(_guideType)] {
        Time::SetScale(1);
        GetItemDialog::ShowCredited({reward});
      };
      break;
    default:
      break;
  }
}

void ModPlot::OpenWhenDue() {
  // On a free screen the guide goes ahead of the announcements that it has held back.
  if (!std::exchange(_needWaitDialog, false) || !(Timer::IsDialogShow() || Timer::IsPlotShow())) return OpenStep();
  // The player may find the button on their own before the screen is free.
  Timer::WaitDialog([self = Ref<ModPlot>(this), step = GuideStep{_guideType, _guideStep}] {
    if (self && self->InGuide(step)) self->OpenStep();
  });
}

void ModPlot::OpenStep() {
  CloseStep();
  PassDoneWork(false);
  if (const Action before = std::exchange(_beforeAction, nullptr)) before();
  stepView_ = Overlay({fmt::format("Plot/{}{}", EnumName(_guideType), _guideStep)});
  patience_ = StartRoutine(HoldBattleLater());
}

void ModPlot::CloseStep() {
  HideBlock();
  ShutGroup(stepView_);
  ReleaseBattle();
}

bool ModPlot::HideGuide(GuideStep step) {
  if (!InGuide(step)) return false;
  CloseStep();
  _needWaitDialog = false;
  if (_guideStep >= GuideStepCount(step.type)) {
    EndType();
    return true;
  }
  ++_guideStep;
  // A dialog may come between two steps.
  patience_ = StartRoutine(HoldBattleLater());
  return true;
}

void ModPlot::AdvanceGuide(GuideStep step) {
  if (HideGuide(step)) StartGuide();
}

void ModPlot::Rewind(GuideStep last) {
  if (!InGuide(last.type) || _guideStep == 1 || _guideStep > last.number) return;
  _guideStep = 1;
  StartGuide(GuideWait);
}

void ModPlot::EndType() {
  _guideStep = 1;
  if (const Action after = std::exchange(_afterAction, nullptr)) after();
  if (_guideType < GuideType::Complete) {
    _guideType = Services::Plot().NextGuide();
    PassDoneWork(true);
  } else {
    const bool last = _guideType == GuideType::Level3000Reward;
    _guideType = last ? GuideType::Complete : static_cast<GuideType>(static_cast<int>(_guideType) + 1);
  }
  StartBarrierGuideIfDue(AfterShootGuide);
}

void ModPlot::ShowBlock() {
  if (!block_) block_ = Overlay({"Plot/Block"});
}

void ModPlot::ShowBlock(Action onDone, float duration) {
  ShowBlock();
  blocking_.Stop();
  blocking_ = StartRoutine(BlockFor(std::move(onDone), duration));
}

void ModPlot::HideBlock() {
  blocking_.Stop();
  ShutGroup(block_);
}

Routine ModPlot::BlockFor(Action onDone, float duration) {
  co_await RealSeconds(duration);
  while (UiIsHidden()) co_await NextFrame();
  HideBlock();
  if (onDone) onDone();
}

// The squad cannot be helped while the guide has the screen, so it must not fight on into a defeat. The battle stops
// with a zombie in range, which the shoot guide needs.
Routine ModPlot::HoldBattleLater() {
  co_await RealSeconds(Patience);
  for (;; co_await NextFrame()) {
    if (PointsAtNothing(Object())) {
      if (heldScale_) Time::SetScale(*std::exchange(heldScale_, std::nullopt));
    } else if (!heldScale_ && Time::Scale() != 0 && !UiIsHidden() && ZombieSpawnManager::Ins()->GetCanShootZombie()) {
      heldScale_ = Time::Scale();
      Freeze();
    }
  }
}

void ModPlot::ReleaseBattle() {
  patience_.Stop();
  if (const std::optional<float> scale = std::exchange(heldScale_, std::nullopt)) Time::SetScale(*scale);
}

}  // namespace barricade
