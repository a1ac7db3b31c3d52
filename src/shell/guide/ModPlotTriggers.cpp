// What sets a guide off: the load, a new highest level and a rebirth.
#include <array>

#include "battle/stage/BarrierManager.h"
#include "client/host/EventManage.h"
#include "core/util/Timer.h"
#include "model/economy/CommonService.h"
#include "model/heroes/HeroInfo.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "model/upgrades/ResearchService.h"
#include "shell/Ports.h"
#include "shell/guide/ChooseMode.h"
#include "shell/guide/CrossPlot.h"
#include "shell/guide/ModPlot.h"
#include "shell/layers/LoadingBoard.h"
#include "shell/rewards/GetItemDialog.h"

namespace barricade {
namespace {

constexpr std::array GuideHeroSkill{10001, 10005, 10003, 10007, 10008, 10009};
constexpr int OpeningBarrierLevel = 17;
constexpr int BarrierGuideLevel = 3;
constexpr int RebirthsPerTip = 10;
// After a load, these let zombies come into view first.
constexpr float ShootGuideWait = 6;
constexpr float BarrierGuideWait = 3;

bool HasBarrier() { return Services::Research().GetValue(ResearchType::Obstacle) != 0; }

// Forward when the guide's work is done already, back to the start when it cannot be taken up.
GuideType Resumable(GuideType saved) {
  const int heroes = Services::Package().NowHeroCount();
  switch (saved) {
    case GuideType::ClickSkill:
      return GuideType::AllHeroFight;
    case GuideType::HeroInit:
      return heroes >= 1 ? GuideType::DrawGuide : GuideType::AllHeroFight;
    case GuideType::DrawGuide:
      return heroes >= 2 ? GuideType::DeployGuide : saved;
    case GuideType::DeployGuide:
      return Services::Team().CurPlaceHero().size() >= 2 ? GuideType::UpgradeGuide : saved;
    case GuideType::UpgradeGuide:
      return GuideType::ClickShoot;
    case GuideType::UnlockBarrier:
      return HasBarrier() ? GuideType::Complete : saved;
    default:
      return saved;
  }
}

}  // namespace

void ModPlot::SetGuideType() {
  _guideType = Services::Plot().CurrentGuide;
  _guideStep = 1;
  // A restart for a patch may have come while a guide had the clock.
  Time::SetScale(1);
  RegisterEvent();
  ResetStepOnload();
}

void ModPlot::RegisterEvent() {
  RemoveEvent();
  LoadingBoard::OnFinish().Subscribe(this, &ModPlot::CheckGuideOnLoad);
  EventManage::MaxLevelChange().Register(this, &ModPlot::MaxLevelChange);
  EventManage::RebirthDone().Register(this, &ModPlot::RebirthDone);
}

void ModPlot::RemoveEvent() {
  LoadingBoard::OnFinish().Unsubscribe(this);
  EventManage::MaxLevelChange().Remove(this);
  EventManage::RebirthDone().Remove(this);
}

void ModPlot::ResetStepOnload() {
  _guideType = Resumable(_guideType);
  Services::Plot().SetGuide(_guideType);
  // The levels that the show heroes won must not add up over several tries at the opening.
  if (_guideType == GuideType::AllHeroFight) Services::Common().SetChallengeLevel(1);
}

void ModPlot::CheckGuideOnLoad() {
  switch (_guideType) {
    case GuideType::AllHeroFight:
      return StartOpeningBattle();
    case GuideType::UpgradeGuide:
      // Its first step points into the team dialog.
      Timer::EndOfFrame([] { ShellPorts::Get().ShowTeamDialog(); });
      return StartGuide();
    case GuideType::ClickShoot:
      return StartGuide(ShootGuideWait);
    case GuideType::UnlockBarrier:
      return StartBarrierGuideIfDue(BarrierGuideWait);
    case GuideType::Complete:
      return;
    default:
      return StartGuide();
  }
}

std::vector<HeroPtr> ModPlot::GetGuideHero() {
  std::vector<HeroPtr> heroes;
  for (size_t i = 0; i < GuideHeroSkill.size(); ++i) {
    const RoleType role = HeroRoles[i % std::size(HeroRoles)];
    heroes.push_back(std::make_shared<HeroInfo>(static_cast<int>(i), role, DrawCardType::S));
    heroes.back()->ToGuide(GuideHeroSkill[i]);
  }
  return heroes;
}

void ModPlot::StartOpeningBattle() {
  _heroInfos = GetGuideHero();
  for (const HeroPtr& hero : _heroInfos) hero->SetFight(true, true);
  BarrierManager::Ins()->InitBarrier(OpeningBarrierLevel);
  Timer::EndOfFrame(ChooseMode::Show);
}

void ModPlot::DestroyGuideHero() {
  for (const HeroPtr& hero : _heroInfos) hero->StopSkill();
}

void ModPlot::StartBarrierGuideIfDue(float wait) {
  if (Services::Common().MaxLevel() >= BarrierGuideLevel && !HasBarrier())
    CheckGuide(UnlockBarrierStep::TapResearch, wait);
}

// Work that is done already has left no button to point at. A guide that finds its work done as it begins is passed,
// as at a load; one that finds it done on the way goes on to the step after the work.
void ModPlot::PassDoneWork(bool beginning) {
  if (_guideType != GuideType::UnlockBarrier || !HasBarrier()) return;
  if (beginning) {
    _guideType = Services::Plot().NextGuide();
  } else if (_guideStep < UnlockBarrierStep::Built.number) {
    _guideStep = UnlockBarrierStep::Built.number;
  }
}

void ModPlot::StartLevelReward(GuideType type) {
  if (type <= GuideType::Complete) return;
  // The story can be cut short by a quit, and the guide is not saved: the reward is credited and saved first.
  LevelReward(type).GetThis();
  Services::SaveWithFrame();
  _guideType = type;
  _guideStep = 1;
  StartGuide();
}

void ModPlot::MaxLevelChange() {
  switch (Services::Common().MaxLevel()) {
    case BarrierGuideLevel:
      return StartBarrierGuideIfDue(GuideWait);
    case 1000:
      return StartLevelReward(GuideType::Level1000Reward);
    case 2000:
      return StartLevelReward(GuideType::Level2000Reward);
    case 3000:
      return StartLevelReward(GuideType::Level3000Reward);
    case 4000:
      return GetItemDialog::Show({Item(ItemType::Diamond, 4000)});
    default:
      return;
  }
}

void ModPlot::RebirthDone() {
  const int rebirths = Services::Plot().AddCross();
  if (rebirths % RebirthsPerTip == 1) CrossPlot::Show(rebirths == 1);
}

}  // namespace barricade
