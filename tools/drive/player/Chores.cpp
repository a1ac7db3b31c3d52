/*
 * Decides from the model what is worth doing, then does it by pressing buttons in the views. A
 * chore first checks its condition where it has one, and then chains its presses, each opening the
 * view that holds the next button. Press returns false when a button cannot be reached, which ends
 * the chain, so a chore gives up quietly and waits for its next turn. The table at the end gives
 * the order and the intervals by which the player's loop runs them.
 */
#include "drive/player/Chores.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/ZombieSpawnManager.h"
#include "drive/player/Pressing.h"
#include "engine/scene/World.h"
#include "model/economy/CommonService.h"
#include "model/economy/LevelService.h"
#include "model/economy/OnlineBoxService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/ShopService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/AchievementService.h"
#include "model/progress/DungeonsService.h"
#include "model/progress/TaskService.h"
#include "model/progress/TimeBreak.h"
#include "model/services/Services.h"
#include "model/upgrades/ResearchService.h"
#include "model/upgrades/SkillService.h"
#include "screens/equipment/EquipDrawDialog.h"
#include "screens/team/TeamPlaceItem.h"
#include "shell/common/Payment.h"

namespace barricade {
namespace {

constexpr double Minute = 60;
// Six an hour at most.
constexpr double VideoInterval = 10 * Minute;
// The video, and the wheel that may turn after it.
constexpr double VideoSeconds = 10;
// The list of research lines must hold at least this many, since `first` does not check its
// length.
constexpr size_t ResearchLinesInView = 4;
// Bounds the loops that press one button repeatedly, in case the model never reports that the work
// is done.
constexpr int MostPresses = 30;
constexpr size_t CrowdWorthASkill = 8;
constexpr int DiamondsWorthAVisit = 100;
constexpr int DiamondsToSpare = 150;
constexpr int TicketTab = 2;
constexpr int HeroesToKeep = 10;
constexpr int LevelsWorthABreakthrough = 20;

int Held(ItemType type) { return Services::Common().GetItemAmount(type); }

// For variety, without drawing from the game's randomness.
bool Alternating() { return Time::FrameCount() % 2 == 0; }

// The condition is asked again before each press, so nothing is pressed once it fails. The result
// of closing the item dialog is ignored, because not every press has to bring one up.
void PressWhile(std::string_view handler, const std::function<bool()>& condition) {
  for (int presses = 0; presses < MostPresses && condition() && Press(handler); ++presses) {
    Press("GetItemDialog.CloseThis");
  }
}

// Tasks and the wheel lie in the board's folded menu.
bool OpenFromMenu(std::string_view handler) {
  // The menu button is pressed only when the wanted one is out of reach, so a menu that is already
  // unfolded does not get a second press.
  return (CanPress(handler) || Press("MenuController.OnMenuClick")) && Press(handler);
}

// In the team dialog's row of that hero.
bool PressFor(const HeroPtr& hero, std::string_view handler) {
  // The hero's position among the places serves as the row number, so the dialog's rows must come
  // in the same order as the places. A hero without a place gets the number just past the last
  // one, which the size test refuses as long as there are no more rows than places.
  const auto places = Services::Team().GetPlacesByTeam(Services::Team().CurrentActiveTeam);
  const size_t row = std::ranges::find(places, hero, &TeamPlaceInfo::HeroInfo) - places.begin();
  const std::vector<Ref<TeamPlaceItem>> rows = World::Current().FindAll<TeamPlaceItem>();
  return row < rows.size() &&
         PressWhere(handler, [&](const SceneObject& button) { return button.IsInside(rows[row]->Object()); });
}

// The living fighter for whom `rank` is least.
HeroPtr FighterWithLeast(int HeroInfo::*rank) {
  // The dead are dropped first, and the empty case is caught because `min` needs at least one
  // element. Among equals the first wins: of levels 12, 9 and 9 it is the second fighter.
  std::vector<HeroPtr> fighters = Services::Team().CurPlaceHero();
  std::erase_if(fighters, [](const HeroPtr& hero) { return hero->IsDead; });
  return fighters.empty() ? nullptr : std::ranges::min(fighters, {}, rank);
}

void RebirthIfLost() {
  if (GameManager::Ins()->GameState == GameState::Lose) Press("MainBoard.OnRebirthBtnClick");
}

void UseSkills() {
  if (ZombieSpawnManager::Ins()->GetAllCanShootZombie().size() < CrowdWorthASkill) return;
  // The index also counts skills that are locked or cooling down, as it has to match the button's
  // position: if only the third skill is ready, index 2 is pressed.
  int index = 0;
  for (const SkillInfo* skill : Services::Skill().SkillInfos()) {
    if (skill->IsUnlock() && !skill->IsCoolDown()) Press("SkillButton.OpenClick", index);
    ++index;
  }
}

void UpgradeHeroes() {
  // Looks only at the living fighter of the lowest level, and gives null if that one cannot be
  // upgraded, even when another could. Being asked anew for every press, it moves on as levels
  // rise, which keeps the team even: from 3 and 5 the first is raised to 5 before the second gets
  // a turn.
  const auto affordable = [] {
    const HeroPtr hero = FighterWithLeast(&HeroInfo::Level);
    return hero && hero->CanUpgrade() && !hero->IsMaxLevel() ? hero : nullptr;
  };
  if (!affordable() || !Press("MainBoard.OnTeamClick")) return;
  for (int presses = 0; presses < MostPresses && affordable(); ++presses) {
    if (!PressFor(affordable(), "TeamPlaceItem.UpgradeClick")) return;
  }
}

void RaiseStars() {
  const std::vector<HeroPtr> fighters = Services::Team().CurPlaceHero();
  const auto found = std::ranges::find_if(fighters, [](const HeroPtr& hero) {
    // A hero due for a quality step pays another price than one due for a star. The last press
    // makes the same distinction, so the button matches the cost that was checked.
    return !hero->IsMaxStarLevel() && CanAfford(hero->NeedUpQuality() ? hero->UpQualityCost : hero->UpStarCost);
  });
  if (found == fighters.end() || !Press("MainBoard.OnTeamClick") || !PressFor(*found, "HeroIcon.IconClick")) return;
  Press((*found)->NeedUpQuality() ? "HeroDetailDialog.UpQualityClick" : "HeroDetailDialog.UpStarClick");
}

// For their chips. The bag lists those who hold a place first.
void DismissSpareHero() {
  const PackageService& bag = Services::Package();
  // Counts the heroes of a role that hold no place. The role with the most of them is chosen, and
  // its position in HeroRoles is also the number of its tab.
  const auto spare = [&](RoleType role) { return std::ssize(bag.GetInfoByRole(role)) - bag.GetInTeamCount(role); };
  const RoleType* role = std::ranges::max_element(HeroRoles, {}, spare);
  if (bag.NowHeroCount() <= HeroesToKeep || !Press("MainBoard.OnPackageClick")) return;
  Press("PackageTabItem.OnClick", static_cast<int>(role - HeroRoles));
  // Skipping as many entries as are in the team lands on the first spare one: with two in the
  // team, index 2 is the third entry. If nobody is spare, there is no such button and nothing is
  // dismissed.
  if (Press("PackageItem.RemoveHeroClick", bag.GetInTeamCount(*role))) Press("RemoveHeroDialog.RemoveClick");
}

void TrainSkills() {
  const HeroPtr hero = FighterWithLeast(&HeroInfo::Rank);
  if (!hero || !Press("MainBoard.OnTeamClick") || !PressFor(hero, "HeroIcon.IconClick")) return;
  const bool mayReroll = CanAfford(hero->PassiveSkill.front().RefreshCost);
  if (mayReroll && Press("PassiveSkillList.RefreshClick")) Press("RefreshSkillDialog.OnClick");
  // Worked out after the reroll, so that the cost is held against what is left by then.
  const bool mayUpgrade = !hero->ActionSkill.IsMaxRank() && CanAfford(hero->ActionSkill.UpCost);
  if (mayUpgrade && Press("HeroDetailDialog.UpSkillClick") && Press("UpSkillDialog.OnClick")) hands::Wait(3);
}

void PlaceHeroes() {
  if (!Services::Team().HaveEmptyPlace() || !Press("MainBoard.OnTeamClick")) return;
  // An empty place is told by its object's path, so renaming that object in the template would
  // stop this chore.
  const auto isEmptyPlace = [](const SceneObject& button) { return button.Path().find("/Empty") != std::string::npos; };
  if (!PressWhere("TeamPlaceItem.ChangeClick", isEmptyPlace)) return;
  // Tries to send a hero from the tab in view, and otherwise opens tab 0, 1, 2 and so on. It ends
  // with the first hero sent, or when there is no further tab to press.
  for (int tab = 0; !Press("PackageItem.FightClick") && Press("PackageTabItem.OnClick", tab);) ++tab;
}

void DrawHeroes() {
  if (Held(ItemType::DrawTicket) == 0 || !Services::Package().CanAddHero()) return;
  if (Press("MainBoard.OnResearchClick")) Press("DrawCardItem.OnOneClick", Alternating() ? 1 : 0);
}

bool OfferHeroVideo() {
  return Services::Shop().RandomAllCount > 0 && Services::Package().CanAddHero() &&
         Press("MainBoard.OnResearchClick") && Press("ResearchDialog.RandomByAll");
}

bool OfferResearchVideo() {
  const auto isLocked = [](const ResearchInfo* line) { return !line->IsUnlock && !line->IsMax(); };
  const auto firstLines = std::span(Services::Research().ResearchInfoList()).first(ResearchLinesInView);
  return std::ranges::any_of(firstLines, isLocked) && Press("MainBoard.OnResearchClick") &&
         Press("ResearchDialog.StudyTabClick") && Press("ResearchItem.UnlockClick");
}

bool OfferSpinOrBoostVideo() {
  // The frame's parity settles which of the two is tried; if that one is not on offer, the other
  // is not tried in its place.
  if (Alternating()) return OpenFromMenu("MainBoard.ShowLuckySpinDialog") && Press("SpinDialog.OnAdClick");
  return Press("MainBoard.OnDoubleAttackClick") && Press("DoubleAttackDialog.AdClick");
}

void WatchAVideo() {
  // The offers are tried in this order and the first that succeeds ends the search, so there is
  // one video at most in a visit. Without one, there is no wait.
  if (OfferHeroVideo() || OfferResearchVideo() || OfferSpinOrBoostVideo()) hands::Wait(VideoSeconds);
}

void ClaimFromBoard() {
  for (const char* handler : {"LevelProgressBox.OnGetAwardClick", "NewbieGiftBtn.OnClick"}) {
    if (Press(handler)) Press("GetItemDialog.CloseThis");
  }
}

void ClaimOnlineBox() {
  if (Services::OnlineBox().NextBoxRemainTime() <= 0 && Press("OnlineBox.OnClick")) Press("OnlineBoxDialog.OnGetClick");
}

void ClaimLevelRewards() {
  const auto due = [] { return Services::Level().CheckReward(); };
  if (due() && Press("MainBoard.ShowLevelDialog")) PressWhile("LevelDialog.ReceiveClick", due);
}

void ClaimFreePassRewards() {
  const auto isFreeAndDue = [](const SceneObject& button) {
    // The name is tested first, so only buttons named Free are asked for their Ready mark, and
    // each of those must have one. The loop below looks through the buttons again after each claim
    // and ends when none is ready or no item dialog follows.
    return button.name == "Free" && button.FindDescendant("Ready")->IsActive();
  };
  while (PressWhere("PassportIcon.OnIconClick", isFreeAndDue) && Press("GetItemDialog.CloseThis")) continue;
}

void ClaimTasks() {
  const auto taskDue = [] { return Services::Task().CanReceive(); };
  const auto achievementDue = [] { return Services::Achievement().ShowRedPoint(); };
  if ((!taskDue() && !achievementDue()) || !OpenFromMenu("MainBoard.ShowTaskDialog")) return;
  PressWhile("TaskItem.GetClick", taskDue);
  ClaimFreePassRewards();
  if (Press("TaskDialog.AchievementClick")) PressWhile("AchievementItem.GetClick", achievementDue);
}

// The views refuse what it cannot afford, so it simply tries one thing of each kind.
void Research() {
  if (Held(ItemType::Diamond) < DiamondsWorthAVisit || !Press("MainBoard.OnResearchClick")) return;
  if (Press("ResearchDialog.BuffTabClick")) Press("ShopBuffItem.BuyClick");
  if (Press("ResearchDialog.StudyTabClick")) Press("ResearchItem.UpgradeClick", Alternating() ? 1 : 0);
  if (Services::Skill().HaveOneUnlock() && Press("ResearchDialog.SkillTabClick")) Press("SkillItem.UpClick");
}

void Shop() {
  if (Held(ItemType::Diamond) < DiamondsToSpare || !Press("MainBoard.ShowShopDialog")) return;
  if (Press("BaseTabItem.OnClick", TicketTab)) Press("BaseShopItem.OnBuyClick");
}

void OpenCrates() {
  // The advanced crate is preferred, and the low one is opened only when the advanced price is out
  // of reach.
  const bool advanced = CanAfford(EquipDrawDialog::Price(true, true));
  if ((!advanced && !CanAfford(EquipDrawDialog::Price(false, true))) || !Press("MainBoard.OnEquipClick")) return;
  if (!Press(advanced ? "EquipDialog.AdvanceBtnClick" : "EquipDialog.LowBtnClick")) return;
  if (Press("EquipDrawDialog.OnDrawClick")) hands::Wait(2);
}

void RunDungeon() {
  if (Services::Dungeons().CurRemainTimes() == 0 || !Press("MainBoard.OnExploreClick")) return;
  const auto isOpen = [](const DungeonsData& data) { return Services::Common().MaxLevel() > data.UnLockLevel; };
  // The count less one is the last open dungeon, provided the table is sorted by unlock level.
  // With unlock levels 10, 30 and 50 and a highest level of 40, two are open and index 1 is
  // pressed. A highest level of exactly 30 does not open the second. With none open the index is
  // -1, which matches no button.
  const auto open = static_cast<int>(std::ranges::count_if(DungeonsService::dungeonsDatas, isOpen));
  Press("DungeonsItem.OnClick", open - 1);
  if (!Press("DungeonsDialog.OnChallengeBtnClick")) return;
  // At most 180 turns, each of which either closes an item dialog or waits a second, so a run that
  // never leaves the dungeon mode cannot hold the player for good.
  for (int seconds = 0; seconds < 3 * Minute && GameManager::Ins()->GameMode == GameMode::Dungeons; ++seconds) {
    if (!Press("GetItemDialog.CloseThis")) hands::Wait(1);
  }
}

void BreakThrough() {
  const CommonService& common = Services::Common();
  // From level 41 with a highest of 60 the gap is 19, so it stays; from 40 it goes, once no time
  // remains on the break.
  if (common.MaxLevel() - common.ChallengeLevel() < LevelsWorthABreakthrough || TimeBreak::Remaining() > 0) return;
  if (Press("MainBoard.OnBreakThroughClick") && Press("CrossDialog.NormalBreakThroughBtnClick")) hands::Wait(8);
}

// The loop walks this table from the top and may run out of time on the way, so the order is the
// priority. It also remembers when each chore is due by the address of its entry, so the table
// must stay in one place for the whole run.
constexpr Chore All[] = {
    {RebirthIfLost, 10},
    {UseSkills, 4},
    {PlaceHeroes, 10},
    {UpgradeHeroes, 20},
    {DrawHeroes, 30},
    {ClaimFromBoard, Minute},
    {ClaimOnlineBox, Minute},
    {ClaimLevelRewards, Minute},
    {ClaimTasks, 2 * Minute},
    {RaiseStars, Minute},
    {Research, 3 * Minute},
    {OpenCrates, 2 * Minute},
    {TrainSkills, 20 * Minute},
    {Shop, 20 * Minute},
    {DismissSpareHero, 3 * Minute},
    {BreakThrough, Minute},
    {RunDungeon, 15 * Minute},
    {WatchAVideo, VideoInterval},
};

}  // namespace

std::span<const Chore> Chores() { return All; }

}  // namespace barricade
