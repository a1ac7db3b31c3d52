/*
 * Keeps values that last for one calendar day, together with the moment they were last cleared.
 * `Start` runs the day check once every service has loaded, and later calls of `CheckRefresh` do
 * nothing until the next local midnight.
 */
#include "model/services/TodayService.h"

#include "client/host/Defines.h"
#include "model/services/Loading.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"

namespace barricade {

void TodayService::Load() {
  // A day with nothing done yet is saved as an empty object.
  ReadSave(Defines::TodayInfo, [this](const JToken& saved) {
    for (const auto& [name, value] : saved.AsObject()) {
      _todayValues[ParseEnum<TodayType>(name).value_or(TodayType::None)] = value.AsValue();
    }
  });
  refreshTime_ = ReadSavedLong(Defines::TodayRefreshTime, 0);
}

void TodayService::Start() { CheckRefresh(); }

void TodayService::Save() const {
  const JObject saved;
  for (const auto& [type, value] : _todayValues) saved.Add(EnumName(type), JToken::FromValue(value));
  Utils::SaveJson(Defines::TodayInfo, saved);
  Utils::SaveLong(Defines::TodayRefreshTime, refreshTime_);
}

void TodayService::CheckRefresh() {
  // Cleared at 10:00, the stamp is past today's midnight and this returns; tomorrow's midnight
  // exceeds it. A new game has 0 and refreshes at once.
  if (TimeUtil::TodayStamp() < refreshTime_) return;
  refreshTime_ = TimeUtil::Timestamp();
  _todayValues.clear();
  Services::SaveWithFrame();
  // Raised last, so handlers find the values already cleared.
  OnTodayChange.Raise();
  Log::Info("[Today] 今日数值刷新");
}

}  // namespace barricade
