// The player's coins, items and levels, the coin formulas and bonuses, and the clock of the time spent away.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/economy/GrantedOrders.h"
#include "model/economy/Item.h"
#include "model/economy/ShopBuffData.h"
#include "model/services/IService.h"

namespace barricade {

class CommonService : public IService {
 public:
  static constexpr int OneStarLevel = 50;
  // What estimates of income take a level to last.
  static constexpr int averLevelSeconds = 20;

  void Load() override;
  void Start() override;
  void Save() const override;

  // Coins. A negative change spends, unchecked.

  void ChangeCoin(const BigInt& value);
  bool CoinIsEnough(const BigInt& val) const { return Coin >= val; }

  // Items of every kind but Coin, which throws.

  int GetItemAmount(ItemType type) const;
  // A negative amount spends, unchecked.
  void ChangeItemAmount(ItemType type, int amount);
  // Spends only if enough is held, and tells `onDone` at once whether it did.
  void ConsumeItem(ItemType type, int amount, const std::function<void(bool)>& onDone);
  void AddItemChange(ItemType type, Owner owner, std::function<void()> cb);
  void RemoveItemChange(ItemType type, const Owner& owner);

  // Levels

  int MaxLevel() const { return _maxLevel; }
  // It only rises. A rise unlocks what is due and raises `EventManage::MaxLevelChange`.
  void SetMaxLevel(int level);
  int ChallengeLevel() const { return _challengeLevel; }
  // Takes the highest level along, then raises `EventManage::ChallengeLevelChange`.
  void SetChallengeLevel(int level);
  // Brings `PlayerLevel` up to the highest level's area.
  void SetPlayerLevel(bool init);
  void CheckFunctionUnlock() const;
  void SendLevelStars(int level) const;

  // Formulas

  BigInt GetEnemyDropCoinsByLevel(CharacterType type, int level, bool isOnline, double gain) const;
  BigInt GetPerSecondCoinsByLevel(int level, bool isOnline, double gain) const;
  // What that many monsters drop at the highest level: the worth of a box of coins.
  BigInt CoinsForKills(int kills) const;
  int GetWorldDropAdvanceSparByLevel(int level, float gain) const;
  // The share that the stars, one for 50 levels, add to attack and life.
  float GetUpPropByStar() const;

  // Coin bonuses

  static std::string BuffKey(int index, bool isOnline);
  // 0 is the online icon and 1 the offline one.
  static SpritePtr GetBuffIcon(int n);
  // From 1.
  double BuffRate(bool isOnline) const;
  // Takes no payment.
  void UnlockShopBuff(const ShopBuffData& data);
  void SetBuffState();
  const std::vector<ShopBuffData*>& ShopBuffList() const { return shopBuffs_; }

  // Time away

  BigInt GetOfflineAwardByTime(double baseAmount) const;
  // Queues the offline dialog, if the tutorial is over and the last session ended at least a minute ago, and no dialog
  // is already on its way for that time.
  bool CheckOffline(bool offlineFight);
  // What the offline dialog pays, once or in shares. With the first share the time away has been paid, and from then on
  // the moment of leaving that is saved moves on. Until then every save keeps it where the last session left it, so a
  // game that is killed first pays that time at its next start.
  void PayTimeAway(const BigInt& coins);
  void OnApplicationPause(bool pause);

  // Assigning to it raises no event.
  BigInt Coin;
  int PlayerLevel = 0;
  bool BloodyMode = false;
  // Whether the camera shakes.
  bool SharkMode = true;

  // Paid orders whose goods reached the wallet.
  GrantedOrders PaidOrders;

  Event<> CoinChange;
  Event<> PlayerLevelChange;

 private:
  void LoadProgress(const JToken& saved);
  int LoadBuffIndex(const JToken& saved, const char* member, bool isOnline) const;
  void LoadBuffs();
  void OnFirstLoad();

  int _maxLevel = 1;
  int _challengeLevel = 1;
  std::map<ItemType, int> _itemAmount;
  std::map<ItemType, Event<>> _itemChange;
  std::map<std::string, ShopBuffData> _shopBuffDict;
  std::vector<ShopBuffData*> shopBuffs_;
  int _onlineBuffIndex = 0;
  int _offlineBuffIndex = 0;
  // The end of the last session, or of the last stay in the background; 0 before the first save.
  int64_t _quitTime = 0;
  // The real time of the run at which `_quitTime` was taken.
  double quitTimeSeen_ = 0;
  // Whether the time away since `_quitTime` has been counted and paid: until it has, saves keep `_quitTime`.
  enum class TimeAway { Uncounted, Owed, Paid };
  TimeAway timeAway_ = TimeAway::Uncounted;
  // The moment of leaving as it stands now: `_quitTime` until the time away is paid, then carried on by the time
  // played.
  int64_t QuitMoment() const;
  void TakeQuitMoment();
};

}  // namespace barricade
