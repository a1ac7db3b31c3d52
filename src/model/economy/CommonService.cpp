// Coins, items, levels and the save. CommonIncome.cpp has the formulas, the bonuses and the time away.
#include "model/economy/CommonService.h"

#include "client/host/Defines.h"
#include "client/host/EventManage.h"
#include "client/platform/StatEvent.h"
#include "core/localization/LocalizedUtil.h"
#include "core/util/Timer.h"
#include "generated/text/Progress.h"
#include "model/Ports.h"
#include "model/heroes/TeamService.h"
#include "model/progress/AchievementService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"

namespace barricade {
namespace {

// Text rather than a number, because the save holds coins as text and a missing entry then goes
// through the same parse as a saved one.
constexpr const char* StartingCoins = "500";

FunctionInfo DoubleAttackFunction() {
  return {Utils::GetSpriteByAtlas("UI", "i_double"),
          LocalizedUtil::T(LString::DoubleAttackTip, MiscConfig::DoubleAttackTime()),
          LocalizedUtil::T(LString::LUCKSPINDIALOG_DOUBLE), LocalizedUtil::T(LString::Click_Double_Attack),
          ModelPorts::Get().ButtonPosition(FunctionButton::DoubleAttack)};
}

FunctionInfo WorldFunction() {
  return {Utils::GetSpriteByAtlas("UI", "i_icon_5"), LocalizedUtil::T(LString::World_Desc),
          LocalizedUtil::T(LString::MainBoard_Bottom_ExploreBtn_Text), LocalizedUtil::T(LString::Click_World),
          ModelPorts::Get().ButtonPosition(FunctionButton::World)};
}

// It is described only when its turn comes: the offline fight can reach a level before the main board is there.
void Announce(FunctionInfo (*describe)()) {
  Timer::WaitDialog([describe] { ModelPorts::Get().ShowUnlockFunctionDialog(describe()); });
}

// Finds an entry without creating one, as `operator[]` would: a stray entry in `_itemAmount` would
// be written by Save. LoadProgress makes none for Coin, so asking for Coin throws.
template <class Map>
auto& EntryOf(Map& byKind, ItemType type) {
  const auto found = byKind.find(type);
  if (found == byKind.end()) throw std::invalid_argument(EnumName(type) + " is not held as an item");
  return found->second;
}

}  // namespace

// The buff table comes first because LoadProgress checks the saved indexes against it.
// SetPlayerLevel and SetBuffState come last because they work from the loaded level and indexes.
void CommonService::Load() {
  LoadBuffs();
  ReadSave(Defines::CommonInfo, [this](const JToken& saved) { LoadProgress(saved.AsObject()); });
  ReadSave(Defines::GrantedOrders, [this](const JToken& saved) { PaidOrders.Read(saved); });
  SetPlayerLevel(true);
  SetBuffState();
}

void CommonService::LoadProgress(const JToken& saved) {
  const std::optional<BigInt> coins = ParseBigInt(saved[Defines::Coin].OptString(StartingCoins));
  // Checked before the first field is set, so a bad sum throws with the progress untouched.
  if (!coins || *coins < 0) throw std::invalid_argument("the coins are not a number that play keeps");
  Coin = *coins;
  _maxLevel = SavedInt(saved, Defines::MaxLevel, 1, 1, NoLimit);
  // Bounded by the highest level, which therefore has to be read first.
  _challengeLevel = SavedInt(saved, Defines::ChallengeLevel, 1, 1, _maxLevel);
  BloodyMode = saved[Defines::BloodyMode].OptBool(false);
  SharkMode = saved[Defines::SharkMode].OptBool(true);
  _onlineBuffIndex = LoadBuffIndex(saved, Defines::OnlineBuffIndex, true);
  _offlineBuffIndex = LoadBuffIndex(saved, Defines::OfflineBuffIndex, false);
  _quitTime = saved[Defines::QuitTime].OptLong();
  // QuitMoment measures the time played from this reading once the state is Paid, which for a new
  // player is at once.
  quitTimeSeen_ = Time::RealNow();
  // A new player has been away from nothing.
  timeAway_ = _quitTime == 0 ? TimeAway::Paid : TimeAway::Uncounted;
  for (const ItemType type : EnumValues<ItemType>()) {
    if (type == ItemType::Coin) continue;
    _itemAmount[type] = SavedInt(saved, EnumName(type), 0, 0, NoLimit);
    // Each kind gets its event along with its amount, so the two maps hold the same kinds. An
    // event that already exists keeps its subscribers if this runs again.
    _itemChange.try_emplace(type);
  }
}

// None, or a buff of the shop's table.
int CommonService::LoadBuffIndex(const JToken& saved, const char* member, bool isOnline) const {
  const int index = SavedInt(saved, member, 0, 0, NoLimit);
  // A missing row fails here, during the load, and not later in BuffRate, which throws for it in
  // the middle of a coin formula. Index 3 of the online buffs is looked up as "3True".
  if (index != 0 && !_shopBuffDict.contains(BuffKey(index, isOnline))) ThrowMissingRow("ShopBuff", index);
  return index;
}

// The time away is not counted yet: OnFirstLoad does that when loading has finished.
void CommonService::Start() {
  Services::ApplicationPause().Subscribe(this, &CommonService::OnApplicationPause);
  ModelPorts::Get().OnLoadingFinish().Subscribe(this, &CommonService::OnFirstLoad);
}

// Coins are written as text, which holds a sum of any size. The moment of leaving comes from
// QuitMoment, not from the field, so that it moves on with play once the time away is paid.
void CommonService::Save() const {
  const JObject saved{{Defines::Coin, ToString(Coin)},
                      {Defines::MaxLevel, _maxLevel},
                      {Defines::ChallengeLevel, _challengeLevel},
                      {Defines::BloodyMode, BloodyMode},
                      {Defines::SharkMode, SharkMode},
                      {Defines::OnlineBuffIndex, _onlineBuffIndex},
                      {Defines::OfflineBuffIndex, _offlineBuffIndex},
                      {Defines::QuitTime, QuitMoment()}};
  for (const auto& [type, amount] : _itemAmount) saved.Add(EnumName(type), amount);
  Utils::SaveJson(Defines::CommonInfo, saved);
  Utils::SaveJson(Defines::GrantedOrders, PaidOrders.ToJson());
}

void CommonService::ChangeCoin(const BigInt& value) {
  Coin += value;
  CoinChange.Raise();
}

int CommonService::GetItemAmount(ItemType type) const { return EntryOf(_itemAmount, type); }

void CommonService::ChangeItemAmount(ItemType type, int amount) {
  int& held = EntryOf(_itemAmount, type);
  // Added as doubles, since two ints could overflow: 2,147,483,000 held plus 1,000 is already more
  // than an int can hold.
  held = Saturate(static_cast<double>(held) + amount);
  _itemChange.at(type).Raise();
}

void CommonService::ConsumeItem(ItemType type, int amount, const std::function<void(bool)>& onDone) {
  const bool isEnough = GetItemAmount(type) >= amount;
  // The amount is taken before `onDone` runs, so the callback sees what is left. Holding exactly
  // the price is enough and leaves 0.
  if (isEnough) ChangeItemAmount(type, -amount);
  onDone(isEnough);
}

void CommonService::AddItemChange(ItemType type, Owner owner, std::function<void()> cb) {
  EntryOf(_itemChange, type).Subscribe(std::move(owner), std::move(cb));
}

void CommonService::RemoveItemChange(ItemType type, const Owner& owner) {
  EntryOf(_itemChange, type).Unsubscribe(owner);
}

void CommonService::SetChallengeLevel(int level) {
  // Set before SetMaxLevel, so that whatever a new highest level triggers already reads the new
  // challenge level. Going back from 40 to 30 leaves the highest level at 40 but still triggers
  // the event below.
  _challengeLevel = level;
  SetMaxLevel(level);
  EventManage::ChallengeLevelChange().Trigger();
}

void CommonService::SetMaxLevel(int level) {
  if (level <= _maxLevel) return;
  // Comes before the steps below, since the unlock check and SetPlayerLevel read it.
  _maxLevel = level;
  CheckFunctionUnlock();
  SetPlayerLevel(false);
  Services::Team().CheckUnlock();
  // The level just passed, not the one reached: arriving at 51 announces the star for 50, in step
  // with GetUpPropByStar, where (51 - 1) / 50 gives 1.
  SendLevelStars(level - 1);
  EventManage::MaxLevelChange().Trigger();
  Services::Achievement().AddProgress(TaskType::PassLevel, AchievementService::NoParam);
  StatEvent::Level.Trigger({{"MaxLevel", std::to_string(level)}});
}

void CommonService::SetPlayerLevel(bool init) {
  // Rounds up, so levels 1 to 10 are area 1 and 11 is the first of area 2.
  // GetEnemyDropCoinsByLevel counts differently: there level 10 already belongs to area 2.
  const int area = _maxLevel / 10 + (_maxLevel % 10 != 0 ? 1 : 0);
  if (PlayerLevel >= area) return;
  PlayerLevel = area;
  // Silent during the load, where the level is restored and not gained.
  if (!init) PlayerLevelChange.Raise();
}

void CommonService::CheckFunctionUnlock() const {
  // The world opens when its level has been passed, the double attack when its level is reached.
  // Testing for equality keeps later rises from announcing them again.
  if (_maxLevel - 1 == MiscConfig::Get().WorldUnlock) {
    Announce(WorldFunction);
  } else if (_maxLevel == MiscConfig::Get().DoubleAttackUnlock) {
    Announce(DoubleAttackFunction);
  }
}

void CommonService::SendLevelStars(int level) const {
  // From SetMaxLevel the level is at least 1, so 0, which would also divide evenly, does not come
  // up.
  if (level % OneStarLevel == 0) Timer::WaitDialog([] { ModelPorts::Get().ShowGetStarDialog(); });
}

}  // namespace barricade
