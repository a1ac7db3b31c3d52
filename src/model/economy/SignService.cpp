/*
 * Keeps the time of the last sign-in and the count within the cycle, and decides from them whether
 * today can be signed. Loading restores both values, and starting ties the dialog check to the end
 * of loading. CheckSign has to run before SignIn, because it is what begins a new cycle, while
 * SignIn just stamps the time, counts up and asks for a save.
 */
#include "model/economy/SignService.h"

#include "client/host/Defines.h"
#include "core/util/Timer.h"
#include "model/Ports.h"
#include "model/progress/PlotService.h"
#include "model/progress/TaskService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"

namespace barricade {
namespace {

constexpr float DialogWait = 0.2f;

}  // namespace

SignData::SignData(const JToken& row) : Day(row["Day"].AsInt()) {
  const std::vector<int> kinds = ParseIntList(row["ItemIds"].AsString());
  const std::vector<int> amounts = ParseIntList(row["Amounts"].AsString());
  // Surplus amounts are ignored, but a missing one throws before any item is made.
  if (amounts.size() < kinds.size()) throw std::invalid_argument("an item has no amount");
  for (size_t i = 0; i < kinds.size(); ++i) Items.emplace_back(kinds[i], amounts[i]);
}

void SignService::Load() {
  _lastSignTime = ReadSavedLong(Defines::LastSignTime, 0);
  SignedCount = ReadSavedInt(Defines::SignedCount, 0, 0, CycleDays);
}

void SignService::Start() { ModelPorts::Get().OnLoadingFinish().Subscribe(this, &SignService::CheckSignDialog); }

bool SignService::CheckSign() {
  if (_lastSignTime == 0) return true;
  const int64_t today = TimeUtil::TodayStamp();
  if (today < _lastSignTime) return false;
  // A day skipped by the calendar, which may be 23 or 25 hours long.
  if (_lastSignTime < TimeUtil::MidnightInDays(-1) || SignedCount == CycleDays) SignedCount = 0;
  return true;
}

void SignService::SignIn() {
  _lastSignTime = TimeUtil::Timestamp();
  ++SignedCount;
  SaveStatus();
}

void SignService::SaveStatus() { Services::SaveWithFrame(); }

void SignService::Save() const {
  Utils::SaveLong(Defines::LastSignTime, _lastSignTime);
  Utils::SaveInt(Defines::SignedCount, SignedCount);
}

void SignService::CheckSignDialog() {
  if (Services::Plot().CurrentGuide < GuideType::Complete) return;
  // This can reset SignedCount even if the player then closes the dialog without signing.
  if (CheckSign()) Timer::WaitDialog([] { ModelPorts::Get().ShowSignDialog(); }, DialogWait);
  if (Services::Task().CanReceive()) Timer::WaitDialog([] { ModelPorts::Get().ShowTaskDialog(); }, DialogWait);
}

}  // namespace barricade
