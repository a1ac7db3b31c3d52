/*
 * Manages the offers, the refresh charges and the free draws. The charges are stored as a count
 * and the moment at which the next one is due; a coroutine checks once a second whether that
 * moment has passed, and ends when the count is full. `RefreshCard` starts it again when a charge
 * is spent while none is being counted down. `Load` has to run before `Start`, which relies on the
 * loaded count and times.
 */
#include "model/heroes/ShopService.h"

#include "client/host/Defines.h"
#include "core/util/Timer.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"

namespace barricade {
namespace {

constexpr const char* ShopAdTimeKey = "ShopAdTime";

}  // namespace

DrawCardData::DrawCardData(const JToken& row)
    : Type(row["Type"].AsEnum<DrawCardType>()), Weight(row["Weight"].AsInt()) {}

// Looks its row up in the shop's table, which must be loaded by then. The random fallbacks are
// arguments, so they are drawn even when the save holds both values.
DrawCardInfo::DrawCardInfo(const JToken& info)
    : RoleType(info["RoleType"].OptEnum(RandomRoleType())),
      Data(Services::Shop().GetDrawCardData(info["DrawCardType"].OptEnum(RandomDrawCardType().Type))) {}

RoleType DrawCardInfo::RandomRoleType() { return HeroRoles[Random::Range(0, static_cast<int>(std::size(HeroRoles)))]; }

const DrawCardData& DrawCardInfo::RandomDrawCardType() { return Services::Shop().RandomDrawType(); }

void DrawCardInfo::RefreshRoleType() {
  RoleType = RandomRoleType();
  Data = RandomDrawCardType();
}

JObject DrawCardInfo::ToJson() const {
  return {{"RoleType", static_cast<int>(RoleType)}, {"DrawCardType", static_cast<int>(Data.Type)}};
}

void ShopService::Load() {
  // Comes first because the offers built below look up their rows in this table.
  _drawCardData.Load(&DrawCardData::Type);
  ReadSave(Defines::ShopInfo, [this](const JToken& saved) {
    RefreshCount = saved[Defines::ShopRefreshCount].OptInt(MiscConfig::Get().ShopRefreshMaxCount);
    _lastRefreshTime = saved[Defines::LastRefreshTime].OptLong();
    RandomAllCount = saved[Defines::RandomAllCount].OptInt();
    const JObject offers = saved[Defines::DrawCardInfos].OptObject();
    // Runs for every slot even if the save holds no offers, since `Save` expects `OfferCount` of
    // them and `at` would throw.
    for (int i = 0; i < OfferCount; ++i) DrawCardInfos.emplace_back(offers[i].OptObject());
  });
  randomAllTime_ = ReadSavedLong(Defines::RandomAllTime, 0);
  ShopAdTime = ReadSavedLong(ShopAdTimeKey, 0);
}

void ShopService::Start() {
  StartTimeCheck();
  CheckRandomAllCount();
}

void ShopService::Save() const {
  const JObject offers;
  for (int i = 0; i < OfferCount; ++i) offers.Add(std::to_string(i), DrawCardInfos.at(i).ToJson());
  Utils::SaveLong(ShopAdTimeKey, ShopAdTime);
  Utils::SaveLong(Defines::RandomAllTime, randomAllTime_);
  Utils::SaveJson(Defines::ShopInfo, JObject{{Defines::ShopRefreshCount, RefreshCount},
                                             {Defines::LastRefreshTime, _lastRefreshTime},
                                             {Defines::RandomAllCount, RandomAllCount},
                                             {Defines::DrawCardInfos, offers}});
}

void ShopService::RefreshCard() {
  --RefreshCount;
  // A running countdown keeps its due time: spending another charge 600 seconds into the period
  // still leaves 1200 to wait. Otherwise a new period must begin here, or the old due time,
  // perhaps long past, would give the charge straight back.
  if (!_isCountingDown) {
    SetGetCardTime();
    StartTimeCheck();
  }
  RefreshCountChange.Raise();
  for (DrawCardInfo& offer : DrawCardInfos) offer.RefreshRoleType();
}

int64_t ShopService::GetSurplusTime() const { return _lastRefreshTime - TimeUtil::Timestamp(); }

void ShopService::SetGetCardTime() { _lastRefreshTime = TimeUtil::Timestamp() + CardDuration; }

void ShopService::CheckRandomAllCount() {
  // A last refill later than today's stamp means that today's draws were already given. The time
  // falls back on 0 when it was not saved, which leads to a refill.
  if (randomAllTime_ > TimeUtil::TodayStamp()) return;
  RandomAllCount = MiscConfig::Get().ShopRandomAllCount;
  randomAllTime_ = TimeUtil::Timestamp();
  Services::SaveWithFrame();
}

const DrawCardData& ShopService::RandomDrawType() const { return *Utils::RandomOne(_drawCardData.All()); }

bool ShopService::IsFull() const { return RefreshCount >= MiscConfig::Get().ShopRefreshMaxCount; }

bool ShopService::GrantDueCharges() {
  const int64_t overdue = -GetSurplusTime();
  if (overdue < 0) return false;
  // One charge for the due moment itself and one for each full period since: 4000 seconds overdue
  // gives 1 + 4000 / 1800 = 3. The sum stays in 64 bits until it is capped, so a long absence
  // cannot overflow the count.
  const int64_t charges = RefreshCount + 1 + overdue / CardDuration;
  RefreshCount = static_cast<int>(std::min<int64_t>(charges, MiscConfig::Get().ShopRefreshMaxCount));
  SetGetCardTime();
  return true;
}

void ShopService::StartTimeCheck() {
  // Stops the earlier coroutine first, or two of them would count down side by side.
  timeCheck_.Stop();
  timeCheck_ = Timer::StartCoroutineByThis(TimeCheck());
}

Routine ShopService::TimeCheck() {
  co_await NextFrame();
  // Grants what came due while the game was not running, before deciding whether a countdown is
  // needed at all.
  if (!IsFull()) GrantDueCharges();
  // Leaves `_isCountingDown` false, so that the next `RefreshCard` begins a new period.
  if (IsFull()) co_return;
  _isCountingDown = true;
  while (!IsFull()) {
    CountDownTime.Raise(GetSurplusTime());
    co_await RealSeconds(1);
    if (GrantDueCharges()) RefreshCountChange.Raise();
  }
  _isCountingDown = false;
  CountDownTime.Raise(-1);
}

}  // namespace barricade
