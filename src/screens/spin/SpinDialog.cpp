/*
 * Turns the lucky wheel and pays for where it stops. OfferVideo's callback reaches TurnWheel,
 * which draws a weighted row and fixes the final angle; OnUpdate eases the circle towards it, and
 * StopWheel grants the reward. One row index serves _luckyItems, _items and the sector angle, so
 * the three must keep the same order. Since the row is chosen before the wheel moves, a close or a
 * save can end the turn early and still pay that row. _isStarted marks a turn that has not been
 * paid yet.
 */
#include "screens/spin/SpinDialog.h"

#include "engine/base/Time.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Daily.h"
#include "generated/text/Progress.h"
#include "model/economy/CommonService.h"
#include "model/economy/DoubleAttackService.h"
#include "model/services/BeforeSave.h"
#include "model/services/Loading.h"
#include "model/services/PendingRow.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "screens/spin/LuckyRewardItem.h"
#include "screens/spin/UpSpinRate.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"

namespace barricade {
namespace {

// Bought with diamonds, so it is saved with them.
struct RateRow : PendingRow<float> {
  RateRow() : PendingRow("SpinRate", 1) {}
};

// The angle points at the middle of a sector 36 degrees wide: sector 0 gives 18 and sector 3 gives
// 126.
float SectorAngle(int sector) { return 18 + 36 * static_cast<float>(sector); }

// Starts and ends at rest.
float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

void Grant(ItemType type, int amount, std::string_view toast) {
  Services::Common().ChangeItemAmount(type, amount);
  Toast(toast, amount);
}

}  // namespace

REGISTER_COMPONENT(SpinDialog);

void SpinDialog::Describe(Type<SpinDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("circle", &SpinDialog::circle)
      .Field("rewardParent", &SpinDialog::rewardParent)
      .Field("rateText", &SpinDialog::rateText)
      .Method("OnAdClick", &SpinDialog::OnAdClick)
      .Method("OnUpRateClick", &SpinDialog::OnUpRateClick)
      .Method("OnCloseClick", &SpinDialog::OnCloseClick);
}

void SpinDialog::Show() { OpenDialog<SpinDialog>(); }

void SpinDialog::OnUIShow(const Arguments& /*args*/) {
  _luckyItems = ReadTable<LuckyItem>("SpinData");
  _items = rewardParent->GetAllInChildren<LuckyRewardItem>();
  std::ranges::reverse(_items);
  // There must be a row for each sector, as at throws std::out_of_range when the table is shorter.
  for (size_t i = 0; i < _items.size(); ++i) _items[i]->SetItem(_luckyItems.at(i));
  _rate = Global<RateRow>().Get();
  SetRateText();
  // A turn under way is paid out before the save, so the reward is not left hanging on an
  // animation.
  BeforeSave().Subscribe(this, [this] {
    if (_isStarted) StopWheel();
  });
}

void SpinDialog::OnUIClose() {
  if (_isStarted) StopWheel();
}

void SpinDialog::OnAdClick() {
  if (!_isStarted) OfferVideo(this, {.click = "SpinClick"}, [this] { TurnWheel(); });
}

void SpinDialog::OnUpRateClick() {
  if (_rate >= MaxRate) return Toast(LString::UI_SPINDIALOG_ONUPRATECLICK);
  // The callbacks run after this method has returned, so they hold the dialog by a Ref of their
  // own.
  const Ref<SpinDialog> self = this;
  UpSpinRate::Show(
      _rate, [self] { self->SetRateText(); }, [self](float rate) { self->SetRate(rate); });
}

void SpinDialog::OnCloseClick() {
  if (!_isStarted) CloseThis();
}

// Progress follows elapsed time, not frames. At 2 of the 4 seconds SmootherStep gives 0.5, and the
// circle is halfway between its two angles.
void SpinDialog::OnUpdate() {
  if (!_isStarted) return;
  _currentTurnTime += Time::Delta();
  if (_currentTurnTime >= TurnTime) return StopWheel();
  circle->SetLocalEuler({0, 0, Lerp(_startAngle, _finalAngle, SmootherStep(_currentTurnTime / TurnTime))});
}

// Leaves the labels alone; the callers follow it with SetRateText.
void SpinDialog::SetRate(float rate) {
  _rate = rate;
  Global<RateRow>().Set(rate);
  // A higher rate is paid for in diamonds.
  Services::SaveWithFrame();
}

void SpinDialog::SetRateText() {
  rateText->SetText(Format("x{0}", _rate));
  for (size_t i = 0; i < _items.size(); ++i) _items[i]->SetAmount(AmountOf(i));
}

int SpinDialog::AmountOf(size_t row) const {
  return Saturate<int>(_rate * static_cast<float>(_luckyItems.at(row).Amount));
}

int SpinDialog::GetLuckyIndex() const {
  if (std::ranges::none_of(_luckyItems, [](const LuckyItem& row) { return row.Weight > 0; })) return -1;
  // RandomOne yields a reference into _luckyItems itself, so the distance from the first element
  // is the row's index.
  return static_cast<int>(&Utils::RandomOne(_luckyItems) - _luckyItems.data());
}

void SpinDialog::TurnWheel() {
  // A callback that arrives during a turn is dropped; otherwise it would replace the row that is
  // still to be paid.
  if (_isStarted) return;
  _currentTurnTime = 0;
  _luckyIndex = GetLuckyIndex();
  if (_luckyIndex < 0) return;
  _isStarted = true;
  // Row 3 ends at -(126 + 5 * 360) = -1926 degrees, which is five full turns and then the sector.
  _finalAngle = -(SectorAngle(_luckyIndex) + TurnNum * 360);
  ReportVideo("SpinGet");
}

void SpinDialog::StopWheel() {
  // Cleared first, so a save triggered further down finds no open turn and cannot pay it twice.
  _isStarted = false;
  // fmod drops the full turns and keeps the sign: -1926 becomes -126. The circle looks the same,
  // and the next turn starts from there.
  _startAngle = std::fmod(_finalAngle, 360.0f);
  circle->SetLocalEuler({0, 0, _startAngle});
  // The reward is worked out with _rate, so it has to be paid before the rate goes back to 1.
  GetReward();
  PlaySfx("Audio/Reward");
  if (_rate == 1) return;
  SetRate(1);
  SetRateText();
}

void SpinDialog::GetReward() const {
  const int amount = AmountOf(_luckyIndex);
  switch (_luckyItems.at(_luckyIndex).Type) {
    case LuckyRewardType::Diamond:
      return Grant(ItemType::Diamond, amount, LString::LUCKYSPINDIALOG_GETREWARD);
    case LuckyRewardType::LowSpar:
      return Grant(ItemType::LowSpar, amount, LString::LUCKYSPINDIALOG_GETREWARD_LowSpar);
    case LuckyRewardType::AdvanceSpar:
      return Grant(ItemType::AdvanceSpar, amount, LString::LUCKYSPINDIALOG_GETREWARD_AdvanceSpar);
    case LuckyRewardType::Double:
      Services::DoubleAttack().AddDoubleAttackTime(amount);
      return Toast(LString::LUCKYSPINDIALOG_GETREWARD_1, amount);
    case LuckyRewardType::Coin: {
      // The rate has already multiplied the minutes: 30 at rate 2 pays the income of 60 minutes.
      const BigInt coins = LuckyRewardItem::CoinsFor(amount);
      Services::Common().ChangeCoin(coins);
      return Toast(LString::LUCKYSPINDIALOG_GETREWARD_2, Utils::FormatBigInt(coins));
    }
    case LuckyRewardType::Auto:
      return;
  }
}

}  // namespace barricade
