/*
 * Carries one owned hero from its creation or saved record through upgrades, team changes and
 * battle. Level, stars, kills and skills are the saved progress, while rank, stats, quality and
 * prices are derived from it. Taking a team place sends the hero to fight through the park
 * service, and a fighting hero runs a coroutine that fires its active skill again and again. New
 * stats reach the soldier on the field through RefreshData.
 */
#include "model/heroes/HeroInfo.h"

#include "client/host/EventManage.h"
#include "core/util/Timer.h"
#include "model/Ports.h"
#include "model/economy/CommonService.h"
#include "model/heroes/HeroService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/ParkService.h"
#include "model/heroes/TeamPlaceInfo.h"
#include "model/progress/TaskService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/upgrades/EquipService.h"

namespace barricade {
namespace {

constexpr int GuideLevel = 50;
// Leaving R costs this many chips, and leaving SR twice as many.
constexpr int QualityStepChips = 100;

BigInt CostOfLevel(int level) {
  // The price rises every four levels with the square of the step. Levels 1 to 4 are step 1 and
  // levels 5 to 8 are step 2, so before the gain they cost 1000 and 4000.
  const int step = (level - 1) / 4 + 1;
  const float gain = Services::Equip().GetGainValue(EquipGainType::UpgradeHeroCost, true);
  return Utils::ToBigInt(step * step * 0.1 * 10000 * gain);
}

}  // namespace

HeroInfo::HeroInfo(int index, RoleType roleType, DrawCardType drawType)
    : Index(index),
      HeroID(Services::Hero().RandomHeroByRole(roleType)),
      StarLevel(Services::Hero().RandomStarLevel(drawType)),
      ActionSkill(roleType) {
  // Each slot keeps a pointer to this hero, so the hero must stay at one address for as long as
  // the slots live.
  for (int slot = 1; slot <= PassiveSlots; ++slot) PassiveSkill.emplace_back(roleType, *this, slot);
  DeriveFromProgress();
}

HeroInfo::HeroInfo(const JToken& info)
    : Index(info["Index"].AsInt()),
      HeroID(info["HeroID"].AsInt()),
      Level(info["Level"].AsInt()),
      StarLevel(info["StarLevel"].AsInt()),
      ActionSkill(info["ActionSkill"].AsObject()),
      _killEnemy(SavedInt(info, "KillEnemy", 0, 0, NoLimit)) {
  const RoleType role = Services::Hero().GetRoleByHeroID(HeroID);
  int slot = 0;
  for (const JToken& passive : info["PassiveSkill"].AsArray()) PassiveSkill.emplace_back(passive, role, *this, ++slot);
  DeriveFromProgress();
}

HeroInfo::~HeroInfo() { StopSkill(); }

JObject HeroInfo::ToJson() const {
  return {{"Index", Index},
          {"HeroID", HeroID},
          {"Level", Level},
          {"KillEnemy", _killEnemy},
          {"StarLevel", StarLevel},
          {"ActionSkill", ActionSkill.ToJson()},
          {"PassiveSkill", JArray::From(PassiveSkill)}};
}

void HeroInfo::DeriveFromProgress() {
  // The order counts: the stats need the rank for its gain, and the quality's price needs the role
  // that SetData puts into Data. The passive slots must be filled before this too, since the stats
  // read them.
  SetRankLevel();
  SetData();
  SetQuality();
}

bool HeroInfo::SetRankLevel() {
  const int earned = Services::Hero().GetRankLevel(_killEnemy);
  // Stores the new rank and compares the old one with it, so the result is true just when the rank
  // changed.
  return std::exchange(Rank, earned) != earned;
}

void HeroInfo::SetQuality() {
  Quality = QualityOfStar(StarLevel);
  UpStarCost = Item(ItemType::IntensifyStone, Services::Hero().GetUpStarCost(StarLevel));
  // An SSR hero has no higher quality to buy, and UpQualityCost then keeps what it held before.
  if (Quality != HeroQuality::SSR) UpQualityCost = Item(Data.RoleType, QualityStepChips * static_cast<int>(Quality));
}

void HeroInfo::SetData() {
  Data = Services::Hero().GetHeroData(*this);
  UpgradeCost = CostOfLevel(Level);
}

void HeroInfo::RefreshData() {
  SetData();
  if (IsFight()) ModelPorts::Get().RefreshSolider(_solider, Data);
}

bool HeroInfo::CanUpgrade() const { return Services::Common().CoinIsEnough(UpgradeCost); }

void HeroInfo::Upgrade() {
  ++Level;
  RefreshData();
  CountProgress(TaskType::UpgradeHero);
}

bool HeroInfo::IsMaxStarLevel() const { return StarLevel >= Services::Hero().MaxStarLevel(); }

void HeroInfo::UpStar() {
  ++StarLevel;
  // This may run before the stats are rebuilt, because the role that it reads from Data does not
  // depend on the star.
  SetQuality();
  RefreshData();
}

bool HeroInfo::KillEnemy() {
  // The count stops at the most it can hold, where the highest rank was earned long before.
  _killEnemy = Saturate(static_cast<double>(_killEnemy) + 1);
  if (!SetRankLevel()) return false;
  RefreshData();
  return true;
}

float HeroInfo::RankGain() const { return Services::Hero().GetRankGain(Rank); }

void HeroInfo::ToGuide(int skillId) {
  Level = GuideLevel;
  SetData();
  // SetData replaces the whole of Data, so the faster shooting has to be applied after it.
  Data.ToGuide();
  ActionSkill.ToGuide(skillId);
}

void HeroInfo::SetFight(bool fight, bool checkFail) {
  if (fight == IsFight() || (_placeInfo && !_placeInfo->IsCurrent())) return;
  // A defeat can send this very hero in again before the withdrawal returns, so the old loop has to end first.
  StopSkill();
  ParkService::SetFight(fight, shared_from_this(), _solider, checkFail);
  // The hero may not have reached the field, so the loop starts only if there is a soldier now.
  if (fight && IsFight()) StartSkill();
}

void HeroInfo::StartSkill() {
  StopSkill();
  _skillCoroutine = Timer::StartCoroutineByThis(DoStartSkill());
}

void HeroInfo::StopSkill() { _skillCoroutine.Stop(); }

Routine HeroInfo::DoStartSkill() {
  while (true) {
    co_await NextFrame();
    // The cooldown is worked out anew each round, so a changed skill or passive counts from the
    // next wait on. A ColdTime of 20 with a ReduceCD of 0.25 gives 15.
    SkillCd = Saturate(ActionSkill.Data.ColdTime * (1 - Data.ReduceCD));
    SkillEndStamp = TimeUtil::Timestamp() + SkillCd;
    co_await Seconds(SkillCd);
    while (!ModelPorts::Get().IsPlaying()) co_await RealSeconds(1);
    // The soldier may have gone during the waits, hence the check right before the skill fires.
    if (IsFight()) ModelPorts::Get().ReleaseSkill(_solider, ActionSkill.Data);
  }
}

void HeroInfo::HeroDead(bool isDead) {
  if (isDead) {
    IsDead = true;
    EventManage::HeroDeadOrRevival().Trigger({Index, true});
  }
  // A plain withdrawal comes here as well, without the mark of death or the event.
  SetFight(false, true);
}

void HeroInfo::Revival() {
  IsDead = false;
  if (AtTeam()) SetFight(true, true);
  EventManage::HeroDeadOrRevival().Trigger({Index, false});
}

int HeroInfo::TeamId() const { return _placeInfo ? _placeInfo->Data.TeamId : 0; }

void HeroInfo::SetTeam(TeamPlaceInfo& placeInfo, bool init) {
  // The place is set before SetFight, which asks it whether its team is the current one.
  _placeInfo = &placeInfo;
  placeInfo.SetHero(shared_from_this());
  if (!init && !IsDead) SetFight(true, true);
  EventManage::HeroTeamOrRemove().Trigger({Data.RoleType});
}

void HeroInfo::RemoveTeam() {
  if (!AtTeam()) return;
  // Giving up the place may release another owner's pointer, so this one keeps the hero alive to
  // the end of the call.
  const HeroPtr self = shared_from_this();
  // The place is given up first: a defeat that reloads the team must not find the hero still in it.
  std::exchange(_placeInfo, nullptr)->SetHero(nullptr);
  // With no place left, SetFight skips its question about the current team and withdraws any
  // soldier still on the field.
  SetFight(false, true);
  EventManage::HeroTeamOrRemove().Trigger({Data.RoleType});
}

void HeroInfo::Remove() {
  RemoveTeam();
  Services::Package().RemoveHero(*this);
}

}  // namespace barricade
