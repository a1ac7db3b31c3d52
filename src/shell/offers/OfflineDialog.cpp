/*
 * Turns the time away into coins and, on request, into skipped levels. Showing the dialog first
 * starts the battle at the level that OfflineFight simulates, then prices the coins at the
 * challenge level read afterwards. The amount stays fixed from then on, and the video, the close,
 * the save hook and the destruction all pay through PayOut, which tracks the shares already handed
 * over.
 */
#include "shell/offers/OfflineDialog.h"

#include "battle/flow/GameManager.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Offers.h"
#include "model/economy/CommonService.h"
#include "model/heroes/HeroInfo.h"
#include "model/heroes/TeamService.h"
#include "model/services/BeforeSave.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"
#include "model/tables/GameService.h"
#include "model/upgrades/EquipService.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"

namespace barricade {
namespace {

constexpr float LongestCreditedTime = 7200;
constexpr double PaidShare = 0.5;
constexpr int VideoFactor = 5;
constexpr int64_t SecondsPerLevel = 60;
constexpr int MostLevels = 20;

// The gain stretches the cap and not the time itself. At a gain of 1.5 the cap is 10800 seconds,
// so 9000 seconds away count in full, and 20000 count as 10800.
int64_t CreditedTime(int64_t offlineTime) {
  const float gain = Services::Equip().GetGainValue(EquipGainType::OfflineReward, true);
  return std::min(offlineTime, Saturate<int64_t>(gain * LongestCreditedTime));
}

// Takes the mean attack interval and the summed attack: intervals of 1 and 2 with attacks of 10
// and 20 give 60 / 1.5 * 30 = 1200. The list must not be empty, since its size is a divisor.
float DamagePerMinute(const std::vector<HeroPtr>& heroes) {
  float intervals = 0;
  int64_t attack = 0;
  for (const HeroPtr& hero : heroes) {
    intervals += hero->Data.AttackSpeed;
    attack += hero->Data.Attack;
  }
  return 60 / (intervals / static_cast<float>(heroes.size())) * static_cast<float>(attack);
}

// One minute of damage has to cover the life and defense of the whole wave, counted as its first
// enemy kind; an exact match wins. Ten enemies with 50 life and 10 defense need 600.
bool Wins(float damage, int level) {
  const LevelData wave = Services::Game().GetLevelData(level);
  const EnemyData enemy = Services::Game().GetEnemyData(wave.EnemyIds.at(0), level);
  const int64_t life = int64_t{wave.Count} * enemy.Life;
  const int64_t defense = int64_t{wave.Count} * enemy.Defense;
  const bool won = damage >= static_cast<float>(life + defense);
  Log::Info("{}关离线战斗：{}, 我方总攻击：{}, 敌方总生命：{}, 敌方总防御：{}", level, won ? "True" : "False", damage,
            life, defense);
  return won;
}

}  // namespace

REGISTER_COMPONENT(OfflineDialog);

void OfflineDialog::Describe(Type<OfflineDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("amountText", &OfflineDialog::amountText)
      .Field("nowLevelText", &OfflineDialog::nowLevelText)
      .Field("toLevelText", &OfflineDialog::toLevelText)
      .Field("timeText", &OfflineDialog::timeText)
      .Method("OnUIShowArgs", &OfflineDialog::OnUIShowArgs)
      .Method("AdClick", &OfflineDialog::AdClick);
}

void OfflineDialog::Show(int64_t offlineTime, bool offlineFight) {
  OpenDialog<OfflineDialog>(offlineTime, offlineFight);
}

void OfflineDialog::OnUIShowArgs(int64_t offlineTime, bool offlineFight) {
  const CommonService& common = Services::Common();
  const int64_t credited = CreditedTime(offlineTime);
  timeText->SetText(TimeUtil::FormatTime(credited));
  // Written before StartGame, so that this label keeps the level from before the skipping.
  nowLevelText->SetText(fmt::format("LV.{}", common.ChallengeLevel()));
  if (offlineFight) GameManager::Ins()->StartGame(OfflineFight(offlineTime));
  toLevelText->SetText(std::to_string(common.ChallengeLevel()));
  // Half of the credited seconds are paid: 7200 credited seconds earn 3600 seconds of coins.
  _amount = common.GetPerSecondCoinsByLevel(common.ChallengeLevel(), false, 1.0) *
            Utils::ToBigInt(static_cast<double>(credited) * PaidShare);
  amountText->SetText(Utils::FormatBigInt(_amount));
  sharesPaid_ = 0;
  BeforeSave().Subscribe(this, [this] { PayOut(1); });
}

// Each won level uses up 60 seconds, and the last full minute is not spent: 180 seconds allow two
// levels at most. An empty squad stays where it is.
int OfflineDialog::OfflineFight(int64_t offlineTime) {
  const int first = Services::Common().ChallengeLevel();
  const std::vector<HeroPtr> heroes = Services::Team().CurPlaceHero();
  if (heroes.empty()) return first;
  const float damage = DamagePerMinute(heroes);
  int level = first;
  // The squad does not change, so a level that is lost once stays lost.
  for (int64_t left = offlineTime; left > SecondsPerLevel && level - first < MostLevels && Wins(damage, level);
       left -= SecondsPerLevel)
    ++level;
  return level;
}

void OfflineDialog::AdClick() {
  OfferVideo(this, {"OfflineRewardClick", "OfflineRewardGet"}, [this] {
    // Paid before closing, so the single share that OnUIClose asks for is already covered.
    PayOut(VideoFactor);
    CloseThis();
    Toast(LString::UI_OFFLINEDIALOG_ADCLICK);
  });
}

// A restart for a patch destroys the views without closing them.
void OfflineDialog::OnDestroy() {
  // After an ordinary close nothing is owed and this does nothing. Without loaded services there
  // is nobody to pay.
  if (Services::IsLoaded()) PayOut(1);
}

// If a save has paid one share and a video then asks for five, four are owed; a later request for
// one returns at once. sharesPaid_ is raised before the payment, so a nested call finds nothing
// left to pay.
void OfflineDialog::PayOut(int shares) {
  if (shares <= sharesPaid_) return;
  const int owed = shares - std::exchange(sharesPaid_, shares);
  Services::Common().PayTimeAway(_amount * owed);
}

}  // namespace barricade
