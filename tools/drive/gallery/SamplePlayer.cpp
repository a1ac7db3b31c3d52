/*
 * Makes an advanced player by calling the services directly, without playing or pressing through
 * the views, and then restarts the game so that the board comes up from that state. The main board
 * has to exist before the first change and again after the restart. Both waits are bounded and end
 * in a CommandError, so a game that hangs cannot hold up the caller for ever.
 */
#include "drive/gallery/SamplePlayer.h"

#include "core/util/Timer.h"
#include "drive/CommandError.h"
#include "drive/Driver.h"
#include "drive/Hands.h"
#include "model/economy/CommonService.h"
#include "model/economy/LevelService.h"
#include "model/economy/SignService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/PassportService.h"
#include "model/progress/PlotService.h"
#include "model/progress/TaskService.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"
#include "model/upgrades/ResearchService.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

constexpr int Level = 64;
constexpr int Fighters = 5;
constexpr int HeroLevel = 40;

void AwaitBoard() {
  constexpr double Step = 0.25;
  constexpr int MostSteps = 120;
  // Up to 120 waits of 0.25 seconds make 30 seconds. The board is looked for before the limit is
  // tested, so one that appears during the last wait still counts.
  for (int step = 0; !MainBoard::Ins(); ++step) {
    if (step == MostSteps) throw CommandError("the main board did not come up");
    hands::Wait(Step);
  }
}

void FillWallet() {
  CommonService& common = Services::Common();
  common.Coin = 12480000;
  const std::pair<ItemType, int> items[] = {{ItemType::Diamond, 2500},
                                            {ItemType::IntensifyStone, 750},
                                            {ItemType::LowSpar, 1800},
                                            {ItemType::AdvanceSpar, 900},
                                            {ItemType::DrawTicket, 24}};
  // ChangeItemAmount is given the difference, so the listed amounts are totals: a player with 100
  // diamonds gets 2,400 more, and one with 3,000 loses 500.
  for (const auto& [type, amount] : items) common.ChangeItemAmount(type, amount - common.GetItemAmount(type));
  for (const RoleType role : HeroRoles) Item(role, 120).GetThis();
}

// Each turn adds three heroes of one role, and the first of them takes the team's place of that
// number. It relies on the active team having at least five places.
void RecruitHeroes() {
  const auto places = Services::Team().GetPlacesByTeam(Services::Team().CurrentActiveTeam);
  for (int i = 0; i < Fighters; ++i) {
    // Even turns ask for SSR and odd ones for SR. The target level grows with the turn, so the
    // five fighters end at 40, 41, 42, 43 and 44 unless drawn higher.
    const HeroPtr hero =
        Services::Package().AddHeroByRandom(HeroRoles[i], i % 2 ? DrawCardType::SR : DrawCardType::SSR);
    while (hero->Level < HeroLevel + i) hero->Upgrade();
    // Whoever holds the place leaves before the new hero is set on it.
    if (places[i]->HaveHero()) places[i]->HeroInfo->RemoveTeam();
    places[i]->Unlock();
    hero->SetTeam(*places[i], true);
    Services::Package().AddHeroByRandom(HeroRoles[i], DrawCardType::S);
    Services::Package().AddHeroByRandom(HeroRoles[i], DrawCardType::S_SSR);
  }
}

void BuyUpgrades() {
  for (const ResearchType type : {ResearchType::AddAttack, ResearchType::Obstacle, ResearchType::BreakThrough}) {
    ResearchInfo& line = Services::Research().GetInfo(type);
    line.Unlock();
    line.Upgrade();
  }
  int surplus = 0;
  Services::Equip().LowDraw(false, surplus);
  Services::Equip().LowDraw(false, surplus);
  Services::Equip().AdvanceDraw(false, surplus);
}

void DoDailyRounds() {
  Services::Sign().SignIn();
  Services::Level().CurrentRewardLevel = Services::Common().PlayerLevel - 1;
  // Adds as many keys as the third pass entry names; `at` throws if there are fewer than three.
  Services::Passport().AddKeysCount(Services::Passport().PassportDatas.at(2).KeyCount);
  for (int i = 0; i < 40; ++i) CountProgress(TaskType::KillEnemy);
  CountProgress(TaskType::KillBoss);
}

}  // namespace

void BecomeSamplePlayer(Driver& driver) {
  AwaitBoard();
  Services::Plot().SetGuide(GuideType::Complete);
  Services::Common().SetChallengeLevel(Level);
  FillWallet();
  RecruitHeroes();
  BuyUpgrades();
  DoDailyRounds();
  driver.Restart();
  AwaitClearBoard();
}

void AwaitClearBoard() {
  constexpr double GreetingSeconds = 0.6;
  constexpr int MostGreetings = 10;
  AwaitBoard();
  for (int i = 0; i < MostGreetings; ++i) {
    hands::Wait(GreetingSeconds);
    // The wait comes before each look, so a dialog that needs a moment to open is not missed.
    if (!Timer::IsDialogShow()) return;
    hands::PressKey(Key::Escape);
  }
  throw CommandError("dialogs keep covering the main board");
}

}  // namespace barricade
