/*
 * Runs a daily chain of boxes, each of which opens after a countdown in real seconds. Start begins
 * a new chain on a later day or resumes the saved countdown. SendCurReward pays the current box
 * and moves on, which starts the next countdown or, after the last box, hides the box. The index,
 * the seconds left and the day of the chain are saved together, so a restart picks up at the same
 * point.
 */
#include "model/economy/OnlineBoxService.h"

#include "core/localization/LocalizedUtil.h"
#include "core/util/Timer.h"
#include "generated/text/Progress.h"
#include "model/Ports.h"
#include "model/economy/BoxReward.h"
#include "model/economy/DoubleAttackService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"
#include "model/upgrades/EquipService.h"

namespace barricade {
namespace {

constexpr const char* Table = "OnlineBoxData";
constexpr int64_t BaseBoxTime = 300;

void Grant(OnlineBoxAwardType type, int amount) {
  switch (type) {
    case OnlineBoxAwardType::Coin:
      return GrantBoxReward(ItemType::Coin, amount);
    case OnlineBoxAwardType::Diamond:
      return GrantBoxReward(ItemType::Diamond, amount);
    case OnlineBoxAwardType::AutoMerge:
      return;
    case OnlineBoxAwardType::DoublePower:
      // For this kind the amount is in seconds, which are added to whatever boost is left.
      Services::DoubleAttack().AddDoubleAttackTime(amount);
      return ModelPorts::Get().ShowTip(LocalizedUtil::T(LString::LUCKYSPINDIALOG_GETREWARD_1, amount));
    case OnlineBoxAwardType::LowSpar:
      return GrantBoxReward(ItemType::LowSpar, amount);
    case OnlineBoxAwardType::AdvanceSpar:
      return GrantBoxReward(ItemType::AdvanceSpar, amount);
    case OnlineBoxAwardType::SkillStone:
      return GrantBoxReward(ItemType::IntensifyStone, amount);
  }
}

}  // namespace

OnlineBoxData::OnlineBoxData(const JToken& row)
    : ID(row["ID"].AsInt()), ItemType(row["AwardType"].AsEnum<OnlineBoxAwardType>()), Val(row["Val"].AsInt()) {}

void OnlineBoxService::Load() {
  for (const OnlineBoxData& box : ReadTable<OnlineBoxData>(Table)) onlineBoxDataDic.insert_or_assign(box.ID, box);
  chainDate_ = ReadSavedLong(Award_Box_Date, 0);
  // An index equal to the number of boxes is valid: it marks a chain that is finished, as
  // CheckRewardIsOver tests.
  AwardIndex = ReadSavedInt(Award_Box_Index, 0, 0, static_cast<int>(onlineBoxDataDic.size()));
  nextBoxRemainTime = ReadSavedLong(Next_Box_Time, OneBoxTime());
}

void OnlineBoxService::Start() {
  // Only a later day starts the chain over: a clock set back keeps the chain it had.
  if (chainDate_ < TimeUtil::TodayStamp()) {
    ResetOnlineBoxState();
    chainDate_ = TimeUtil::TodayStamp();
    Services::SaveWithFrame();
  } else if (!CheckRewardIsOver() && nextBoxRemainTime > 0) {
    countdown_ = Timer::StartCoroutineByThis(BoxTimeChange());
  }
}

void OnlineBoxService::Save() const {
  Utils::SaveInt(Award_Box_Index, AwardIndex);
  Utils::SaveLong(Next_Box_Time, nextBoxRemainTime);
  Utils::SaveLong(Award_Box_Date, chainDate_);
}

int64_t OnlineBoxService::OneBoxTime() {
  // In seconds. A gain of -60 shortens the wait from 300 to 240.
  return BaseBoxTime + Saturate(Services::Equip().GetGainValue(EquipGainType::OnlineRewardTime, false));
}

bool OnlineBoxService::CheckRewardIsOver() const { return AwardIndex >= std::ssize(onlineBoxDataDic); }

const OnlineBoxData& OnlineBoxService::GetCurAwardBoxData() const { return RowAt(onlineBoxDataDic, AwardIndex, Table); }

void OnlineBoxService::SendCurReward(bool isDouble) {
  const OnlineBoxData& box = GetCurAwardBoxData();
  // Doubled before the equipment gain is applied, so a double box of 10 goes into ApplyGain as 20.
  Grant(box.ItemType, Services::Equip().ApplyGain(EquipGainType::OnlineReward, box.Val * (isDouble ? 2 : 1)));
  UpgradeAwardIndex();
}

void OnlineBoxService::UpgradeAwardIndex() {
  ++AwardIndex;
  if (CheckRewardIsOver()) return ModelPorts::Get().HideOnlineBox();
  StartNextBox();
}

void OnlineBoxService::ResetOnlineBoxState() {
  AwardIndex = 0;
  StartNextBox();
}

void OnlineBoxService::StartNextBox() {
  nextBoxRemainTime = OneBoxTime();
  // The old countdown has to end first, or two would lower the same counter and the box would open
  // in half the time.
  countdown_.Stop();
  countdown_ = Timer::StartCoroutineByThis(BoxTimeChange());
}

Routine OnlineBoxService::BoxTimeChange() {
  do {
    co_await RealSeconds(1);
    // Listeners get the lowered value, and the last one they get is 0, when the box is ready.
    OnNextBoxTimeChanged.Raise(--nextBoxRemainTime);
  } while (nextBoxRemainTime > 0);
}

}  // namespace barricade
