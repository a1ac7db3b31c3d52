// The part of CommonService that decides what play and absence pay.
#include "core/util/Timer.h"
#include "model/Ports.h"
#include "model/economy/CommonService.h"
#include "model/progress/PlotService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/tables/GameService.h"

namespace barricade {
namespace {

constexpr float OfflineDialogWait = 0.5f;

}  // namespace

// The factors stay apart and in this order: folding them changes how the product rounds, and so the coins.
BigInt CommonService::GetEnemyDropCoinsByLevel(CharacterType type, int level, bool isOnline, double gain) const {
  const auto area = static_cast<float>(level / 10 + 1);
  const double square = area * area;
  const double rate = BuffRate(isOnline);
  if (type == CharacterType::Monster) return Utils::ToBigInt(square * 0.01 * 10000 * rate * gain * 0.2);
  return Utils::ToBigInt(square * 0.05 * 10000 * rate * gain);
}

BigInt CommonService::GetPerSecondCoinsByLevel(int level, bool isOnline, double gain) const {
  const int monsters = Services::Game().GetLevelData(level).Count;
  return GetEnemyDropCoinsByLevel(CharacterType::Monster, level, isOnline, gain) * monsters / averLevelSeconds;
}

BigInt CommonService::CoinsForKills(int kills) const {
  return GetEnemyDropCoinsByLevel(CharacterType::Monster, _maxLevel, true, 1) * kills;
}

int CommonService::GetWorldDropAdvanceSparByLevel(int level, float gain) const {
  return Saturate(static_cast<float>(level / 4 * 8 + 60) * gain);
}

float CommonService::GetUpPropByStar() const {
  return MiscConfig::Get().UpPropByPass50Level * static_cast<float>((_maxLevel - 1) / OneStarLevel);
}

void CommonService::LoadBuffs() {
  ForEachRow("ShopBuff", [this](const JToken& row) {
    const ShopBuffData buff(row);
    const auto [entry, isNew] = _shopBuffDict.emplace(BuffKey(buff.Index, buff.IsOnlineBuff), buff);
    if (!isNew) ThrowDuplicateKey(buff.Index);
    shopBuffs_.push_back(&entry->second);
  });
}

std::string CommonService::BuffKey(int index, bool isOnline) {
  return std::to_string(index) + (isOnline ? "True" : "False");
}

SpritePtr CommonService::GetBuffIcon(int n) { return Utils::GetSpriteByAtlas("UI", Utils::Numbered("i_buff_", n)); }

double CommonService::BuffRate(bool isOnline) const {
  const int index = isOnline ? _onlineBuffIndex : _offlineBuffIndex;
  if (index == 0) return 1;
  const auto buff = _shopBuffDict.find(BuffKey(index, isOnline));
  if (buff == _shopBuffDict.end()) ThrowMissingRow("ShopBuff", index);
  return 1 + buff->second.BuffRate;
}

void CommonService::UnlockShopBuff(const ShopBuffData& data) {
  (data.IsOnlineBuff ? _onlineBuffIndex : _offlineBuffIndex) = data.Index;
  SetBuffState();
}

void CommonService::SetBuffState() {
  const int minIndex = std::min(_onlineBuffIndex, _offlineBuffIndex);
  for (ShopBuffData* buff : shopBuffs_) buff->SetState(_onlineBuffIndex, _offlineBuffIndex, minIndex);
}

BigInt CommonService::GetOfflineAwardByTime(double baseAmount) const {
  const double levelRate = MiscConfig::Get().LevelOfflineRate * (_maxLevel / 10) + 1;
  return Utils::ToBigInt(BuffRate(false) * (levelRate * baseAmount));
}

bool CommonService::CheckOffline(bool offlineFight) {
  if (timeAway_ == TimeAway::Owed) return false;
  // Nothing while the game runs: a start again for a patch has been away from nothing.
  const int64_t away = TimeUtil::SecondsSince(QuitMoment());
  if (_quitTime == 0 || Services::Plot().CurrentGuide != GuideType::Complete || away < TimeUtil::OneM) {
    TakeQuitMoment();
    return false;
  }
  Log::Info("离线：{}", away);
  timeAway_ = TimeAway::Owed;
  // Counted again when it opens: time in the background while it waited its turn belongs to the same time away.
  Timer::WaitDialog(
      [offlineFight] {
        const int64_t owed = TimeUtil::SecondsSince(Services::Common().QuitMoment());
        ModelPorts::Get().ShowOfflineDialog(owed, offlineFight);
      },
      OfflineDialogWait);
  return true;
}

void CommonService::PayTimeAway(const BigInt& coins) {
  if (coins != 0) ChangeCoin(coins);
  if (timeAway_ == TimeAway::Owed) TakeQuitMoment();
  Services::SaveWithFrame();
}

int64_t CommonService::QuitMoment() const {
  if (timeAway_ != TimeAway::Paid) return _quitTime;
  // Carried on by the time played since, as the clock may have been set back: putting it right then pays for no time
  // away but the real one.
  return TimeUtil::MomentSince(_quitTime, static_cast<int64_t>(Time::RealNow() - quitTimeSeen_));
}

// From here on the time away is counted from now, or from later while the clock reads earlier than the saved moment.
void CommonService::TakeQuitMoment() {
  timeAway_ = TimeAway::Paid;
  _quitTime = QuitMoment();
  quitTimeSeen_ = Time::RealNow();
}

// The pause has saved the moment of leaving, and the time in the background is counted from it when the game comes
// back.
void CommonService::OnApplicationPause(bool pause) {
  if (!pause) {
    CheckOffline(false);
  } else if (timeAway_ == TimeAway::Paid) {
    TakeQuitMoment();
    timeAway_ = TimeAway::Uncounted;
  }
}

// Services read again in the run, for a start on new files, count what the save holds as time in the background: the
// game ran meanwhile, and the player fought no offline battle.
void CommonService::OnFirstLoad() {
  if (Services::WereReadAgainInRun()) {
    CheckOffline(false);
    return ModelPorts::Get().StartGame(_challengeLevel);
  }
  if (!CheckOffline(true)) ModelPorts::Get().StartGame(_challengeLevel);
}

}  // namespace barricade
