// The card shop: three offers of heroes, the charges that replace them, and the day's free draws.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "model/Types.h"
#include "model/services/IService.h"
#include "model/services/Loading.h"

namespace barricade {

// A row of the table "DrawTypeData".
struct DrawCardData {
  explicit DrawCardData(const JToken& row);

  DrawCardType Type;
  int Weight;
};

class DrawCardInfo : public IToJson {
 public:
  // What the save lacks is drawn at random.
  explicit DrawCardInfo(const JToken& info);

  static barricade::RoleType RandomRoleType();
  static const DrawCardData& RandomDrawCardType();

  // Draws both the role and the type anew.
  void RefreshRoleType();
  JObject ToJson() const override;

  barricade::RoleType RoleType;
  DrawCardData Data;
};

class ShopService : public IService {
 public:
  static constexpr int OfferCount = 3;
  // The seconds in which a charge comes back, whether the game runs or not.
  static constexpr int64_t CardDuration = 1800;

  void Load() override;
  void Start() override;
  void Save() const override;

  bool CanRefresh() const { return RefreshCount > 0; }
  // Spends a charge, unchecked, and replaces every offer.
  void RefreshCard();
  // The seconds until the next charge; negative when it is overdue.
  int64_t GetSurplusTime() const;
  void SetGetCardTime();

  void DecreaseRandomAllCount() { --RandomAllCount; }
  // Refills the free draws if a new day has begun.
  void CheckRandomAllCount();

  const DrawCardData& GetDrawCardData(DrawCardType type) const { return _drawCardData.At(type); }
  const DrawCardData& RandomDrawType() const;

  // Always three, at addresses that last.
  std::vector<DrawCardInfo> DrawCardInfos;
  int RefreshCount = 0;
  // The free draws left today.
  int RandomAllCount = 0;
  // From when the diamond shop's free video can be watched again.
  int64_t ShopAdTime = 0;

  Event<> RefreshCountChange;
  // Every real second with the seconds until the next charge, and with -1 when the charges are full.
  Event<int64_t> CountDownTime;

 private:
  bool IsFull() const;
  // True if any was due. What is left of an overdue period is dropped.
  bool GrantDueCharges();
  void StartTimeCheck();
  Routine TimeCheck();

  KeyedRows<DrawCardType, DrawCardData> _drawCardData{"DrawTypeData"};
  // When the next charge is due.
  int64_t _lastRefreshTime = 0;
  bool _isCountingDown = false;
  int64_t randomAllTime_ = 0;
  RoutineHandle timeCheck_;
};

}  // namespace barricade
